#include "app/report_diagnostics.hpp"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "diagnostics/snapshot.hpp"
#include "support/json_writer.hpp"

namespace tarnwell {
namespace {

// The sorted results as JSON text, made once per published round: with 10,000 nodes sorting and
// writing them costs far more than the rest of the report.
const std::string& sorted_results_text(AppStateFields& fields) {
    if (!fields.sorted_results_text) {
        std::vector<PingResult> results = fields.result_list();
        sort_ping_results_by_sid(results);
        // Each result as a generic object: its keys come out sorted.
        fields.sorted_results_text = json::to_compact_text(json::to_value<nlohmann::json>(results));
    }
    return *fields.sorted_results_text;
}

// A generic object from members already written as JSON text: ascending key order, as the
// generic JSON object writes its members.
std::string object_text(const std::map<std::string, std::string>& members) {
    std::string text = "{";
    for (const auto& [key, value] : members) {
        if (text.size() > 1) {
            text += ',';
        }
        text += json::to_compact_text(nlohmann::json(key));
        text += ':';
        text += value;
    }
    text += '}';
    return text;
}

}  // namespace

void sort_ping_results_by_sid(std::vector<PingResult>& results) {
    std::ranges::stable_sort(results, {}, &PingResult::sid);
}

std::string get_report_diagnostics(AppState& state, const DiagnosticsState& diagnostics,
                                   const shell::AppHandle& app) {
    return state.apply([&](AppStateFields& fields) {
        const std::string& node_pings = sorted_results_text(fields);
        const auto snapshot = diagnostics.apply(
            [](const DiagnosticsContents& contents) { return diagnostics_snapshot(contents); });
        const auto text = [](const nlohmann::json& value) { return json::to_compact_text(value); };
        return object_text({
            {"version", text(app.version())},
            {"os", text(build_os)},
            {"architecture", text(build_architecture)},
            {"concurrent_pings", text(fields.concurrent_pings)},
            {"node_pings", node_pings},
            {"runtime", text(snapshot.runtime)},
            {"relay_measurement", text(snapshot.relay_measurement)},
        });
    });
}

}  // namespace tarnwell
