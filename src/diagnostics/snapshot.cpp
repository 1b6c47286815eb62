/*
 * Builds a report from locked diagnostics contents. The runtime object combines the stored start
 * with the clocks read now. The relay record is copied, its running timings are given live
 * durations, and then it is serialized and joined with the method description.
 */
#include "diagnostics/snapshot.hpp"

#include "diagnostics/measurement_method.hpp"
#include "support/clocks.hpp"

namespace tarnwell {
namespace {

// Leaves start_instant in place, so the copy's timing still counts as running and finished_at
// stays null; e.g. started at monotonic 2,000 ms and read at 2,750 ms, it shows 750.
void show_elapsed(Timing& timing, const Clocks& clocks) {
    if (timing.start_instant) {
        timing.elapsed_ms = whole_milliseconds(clocks.monotonic_now() - *timing.start_instant);
    }
}

void show_running_timings(std::vector<CycleDiagnostics>& cycles, const Clocks& clocks) {
    for (auto& cycle : cycles) {
        show_elapsed(cycle.timing, clocks);
        show_elapsed(cycle.fetch.timing, clocks);
        for (auto& round : cycle.rounds) {
            show_elapsed(round.timing, clocks);
            if (round.upload) {
                show_elapsed(round.upload->timing, clocks);
            }
        }
    }
}

}  // namespace

std::vector<CycleDiagnostics> clone_cycle_diagnostics(const std::vector<CycleDiagnostics>& cycles) {
    // Every record holds its parts by value, so a copy shares nothing with the original.
    return cycles;
}

DiagnosticsSnapshot diagnostics_snapshot(const DiagnosticsContents& contents) {
    const Clocks& clocks = *contents.clocks;
    auto runtime = nlohmann::json{
        {"started_at_unix_ms", contents.started_at_unix_ms},
        {"collected_at_unix_ms", wall_unix_ms(clocks)},
        {"uptime_ms", whole_milliseconds(clocks.monotonic_now() - contents.start_instant)},
    };

    // Built field by field so the cycles go through clone_cycle_diagnostics; a field added to
    // RelayDiagnostics must also be added here, or the copy keeps its default.
    RelayDiagnostics copy{
        .status = contents.relay.status,
        .cycles_started = contents.relay.cycles_started,
        .cycles_completed = contents.relay.cycles_completed,
        .next_cycle_at_unix_ms = contents.relay.next_cycle_at_unix_ms,
        .results_cycle_id = contents.relay.results_cycle_id,
        .fatal_error = contents.relay.fatal_error,
        .recent_cycles = clone_cycle_diagnostics(contents.relay.recent_cycles),
    };
    show_running_timings(copy.recent_cycles, clocks);

    auto relay_measurement = serialize_relay_diagnostics(copy);
    relay_measurement["method"] = measurement_method();
    return DiagnosticsSnapshot{.runtime = std::move(runtime),
                               .relay_measurement = std::move(relay_measurement)};
}

}  // namespace tarnwell
