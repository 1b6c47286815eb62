#pragma once
// One round of the relay measurement: every node of the list probed once, at most `limit` nodes
// in progress at a time (0: no limit set), started in list order; never so many that the probe
// sockets would take the descriptors kept for the rest of the program. The probes interleave at
// their waits inside the calling task and never run in parallel. The round's memory goes back to
// the system when it ends.

#include <asio/awaitable.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "diagnostics/diagnostics_state.hpp"
#include "relay/cycle_samples.hpp"
#include "relay/node_list.hpp"
#include "support/internal_error.hpp"

namespace tarnwell {

// Told of each node the round has finished, whether its probe succeeded or not: how many are
// finished now (this one included) and how many the round has. Called while the round's counter
// is locked, so the calls come in the order of `completed`.
using NodeDone = std::function<void(std::uint64_t completed, std::uint64_t total)>;

// Completes when every node has been handled. An unusable lock or a recorder's internal error
// ends the round with that error; the probes still in progress are cancelled and have all ended
// before it returns. Cancelling the round stops its probes the same way; it then fails with
// asio's operation_aborted.
asio::awaitable<Internal<>> run_ping_round(std::vector<StaticNode> nodes,
                                           std::shared_ptr<CycleSamples> samples,
                                           const DiagnosticsState& diagnostics, std::uint64_t limit,
                                           NodeDone node_done);

}  // namespace tarnwell
