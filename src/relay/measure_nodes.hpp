#pragma once
// The three probe rounds of one relay cycle, on a node list that was fetched successfully.

#include <asio/awaitable.hpp>
#include <vector>

#include "diagnostics/diagnostics_state.hpp"
#include "http/client.hpp"
#include "relay/app_state.hpp"
#include "relay/node_list.hpp"
#include "relay/relay_settings.hpp"
#include "shell/app_handle.hpp"

namespace tarnwell {

// Probes every node once per round; after each round publishes the cycle's cumulative results in
// AppState and uploads them when there are any; after the third sends "ping-complete". Fails
// only with an InternalFault, or with operation_aborted once its task is cancelled.
asio::awaitable<void> measure_nodes(shell::AppHandle app, AppState& app_state,
                                    const DiagnosticsState& diagnostics, http::Client& client,
                                    const std::vector<StaticNode>& nodes,
                                    const RelaySettings& settings);

}  // namespace tarnwell
