#pragma once
// One round of the relay measurement: every node of the list probed once, at most `limit` nodes
// in progress at a time (0: no limit), started in list order. The probes interleave at their
// waits inside the calling task and never run in parallel.

#include <asio/awaitable.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "diagnostics/diagnostics_state.hpp"
#include "lib/cycle_samples.hpp"
#include "lib/internal_error.hpp"
#include "lib/static_nodes.hpp"
#include "shell/app_handle.hpp"

namespace tarnwell {

// Completes when every node has been handled. An unusable lock or a recorder's internal error
// ends the round with that error; the probes still in progress are cancelled and have all ended
// before it returns. Cancelling the round stops its probes the same way; it then fails with
// asio's operation_aborted. Without an application handle no event is sent.
asio::awaitable<Internal<>> run_ping_round(std::vector<StaticNode> nodes,
                                           std::shared_ptr<CycleSamples> samples,
                                           const DiagnosticsState& diagnostics, std::uint64_t limit,
                                           std::optional<shell::AppHandle> app, std::uint32_t round,
                                           std::uint32_t total_rounds);

}  // namespace tarnwell
