#pragma once
// The report's picture of the runtime diagnostics, built on demand from the locked state.

#include <nlohmann/json.hpp>
#include <vector>

#include "diagnostics/diagnostics_state.hpp"
#include "diagnostics/serializers.hpp"

namespace tarnwell {

struct DiagnosticsSnapshot {
    nlohmann::json runtime;            // the process: start, collection time, uptime
    nlohmann::json relay_measurement;  // the relay record with live durations, and the method
};

// The caller holds the state's lock for the whole call; the state is only read. Timings still
// running show their duration so far, computed on a copy: the stored ones keep elapsed_ms 0.
DiagnosticsSnapshot diagnostics_snapshot(const DiagnosticsContents& contents);

// An independent deep copy of a recent_cycles list.
std::vector<CycleDiagnostics> clone_cycle_diagnostics(const std::vector<CycleDiagnostics>& cycles);

}  // namespace tarnwell
