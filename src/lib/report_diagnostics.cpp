/*
 * Builds the JSON diagnostics report from the app state's ping results and a snapshot of the
 * diagnostics state. The settings guard stays alive for the whole build, because concurrent_pings
 * is read from it at the end. The diagnostics guard lives only inside a lambda that copies a
 * snapshot. Either lock failing ends the call with its own error text.
 */
#include "lib/report_diagnostics.hpp"

#include <algorithm>

#include "diagnostics/snapshot.hpp"

namespace tarnwell {

// Stable, so results with the same sid keep the order result_list gave them.
void sort_ping_results_by_sid(std::vector<PingResult>& results) {
    std::ranges::stable_sort(results, {}, &PingResult::sid);
}

std::expected<nlohmann::json, std::string> get_report_diagnostics(
    AppState& state, const DiagnosticsState& diagnostics, const shell::AppHandle& app) {
    auto fields = state.lock();
    if (!fields) {
        return std::unexpected(app_settings_unreadable);
    }
    std::vector<PingResult> results = (*fields)->result_list();
    sort_ping_results_by_sid(results);

    // Invoked at once so that the diagnostics guard ends at its closing brace, before the report
    // is built.
    auto snapshot = [&]() -> std::optional<DiagnosticsSnapshot> {
        auto contents = diagnostics.lock();
        if (!contents) {
            return std::nullopt;
        }
        return diagnostics_snapshot(**contents);
    }();
    if (!snapshot) {
        return std::unexpected(diagnostics_unreadable);
    }

    nlohmann::json node_pings = nlohmann::json::array();
    for (const auto& result : results) {
        node_pings.push_back(ping_result_to_value(result));
    }
    // A generic object: the members come out in ascending key order whatever the insertion order.
    nlohmann::json report = nlohmann::json::object();
    report["version"] = app.version();
    report["os"] = build_os;
    report["architecture"] = build_architecture;
    report["concurrent_pings"] = (*fields)->concurrent_pings;
    report["node_pings"] = std::move(node_pings);
    report["runtime"] = std::move(snapshot->runtime);
    report["relay_measurement"] = std::move(snapshot->relay_measurement);
    return report;
}

}  // namespace tarnwell
