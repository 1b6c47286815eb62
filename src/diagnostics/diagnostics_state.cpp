/*
 * Builds a fresh DiagnosticsState whose contents sit behind one Guarded lock shared by all copies.
 * The start readings and the clocks are stored together, and the no-argument form uses
 * system_clocks.
 */
#include "diagnostics/diagnostics_state.hpp"

#include <utility>

namespace tarnwell {

DiagnosticsState new_diagnostics_state(std::shared_ptr<const Clocks> clocks) {
    const auto start_instant = clocks->monotonic_now();
    const auto started_at_unix_ms = wall_unix_ms(*clocks);
    return DiagnosticsState(std::make_shared<Guarded<DiagnosticsContents>>(DiagnosticsContents{
        .relay = {},
        .start_instant = start_instant,
        .started_at_unix_ms = started_at_unix_ms,
        .clocks = std::move(clocks),
    }));
}

DiagnosticsState new_diagnostics_state() {
    return new_diagnostics_state(system_clocks());
}

}  // namespace tarnwell
