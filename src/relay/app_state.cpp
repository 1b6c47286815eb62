/*
 * Keeps the latest results keyed by sid and lists them on request; replacing them clears the
 * cached sorted report text so the next report rebuilds it.
 */
#include "relay/app_state.hpp"

namespace tarnwell {

void AppStateFields::replace_results(const std::vector<PingResult>& latest) {
    results.clear();
    sorted_results_text.reset();
    for (const auto& result : latest) {
        // If `latest` holds two results with one sid, the later one wins and the map keeps one
        // entry for it.
        results.insert_or_assign(result.sid, result);
    }
}

std::vector<PingResult> AppStateFields::result_list() const {
    std::vector<PingResult> list;
    list.reserve(results.size());
    for (const auto& [sid, result] : results) {
        list.push_back(result);
    }
    return list;
}

}  // namespace tarnwell
