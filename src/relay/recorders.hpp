#pragma once
// What the relay task tells the runtime diagnostics, one locked update per call. Each fails with
// an internal error when the lock is unusable or when what it updates (the current cycle, round
// or upload) does not exist; the relay task ends on either.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostics_state.hpp"
#include "ping/probe_outcome.hpp"
#include "relay/node_list.hpp"
#include "relay/ping_result.hpp"
#include "support/internal_error.hpp"

namespace tarnwell {

Internal<> record_cycle_started(const DiagnosticsState& state, std::uint64_t concurrent_pings);

// The node list fetch of the current cycle.
Internal<> record_fetch_http_status(const DiagnosticsState& state, std::uint16_t status);
Internal<> record_http_status_stage(const DiagnosticsState& state);
Internal<> record_nodes_from_cache(const DiagnosticsState& state);
Internal<> record_cache_parse_stage(const DiagnosticsState& state);
Internal<> record_nodes_from_network(const DiagnosticsState& state);
Internal<> record_response_parse_stage(const DiagnosticsState& state);
Internal<> record_fetch_api_status(const DiagnosticsState& state, std::uint32_t status);
Internal<> record_cache_write_stage(const DiagnosticsState& state);
Internal<> record_fetch_succeeded(const DiagnosticsState& state, const StaticNodesResponse& nodes);
Internal<> record_cycle_failed(const DiagnosticsState& state, std::string_view error);

// index is zero-based; the round is recorded as index + 1.
Internal<> record_round_started(const DiagnosticsState& state, std::uint32_t index);
Internal<> record_udp_probe(const DiagnosticsState& state, const StaticNode& node,
                            const ProbeOutcome& outcome);
Internal<> record_tcp_probe(const DiagnosticsState& state, const StaticNode& node,
                            const ProbeOutcome& outcome);
Internal<> record_node_completed(const DiagnosticsState& state);
Internal<> record_round_finished(const DiagnosticsState& state);
// Called while the caller holds the AppState lock (AppState before DiagnosticsState).
Internal<> record_round_results(const DiagnosticsState& state,
                                const std::vector<PingResult>& results);

// The upload after the current round.
Internal<> record_upload_http_status(const DiagnosticsState& state, std::uint16_t status);
Internal<> record_upload_api_status(const DiagnosticsState& state,
                                    std::optional<std::uint64_t> status);
Internal<> record_upload_result(const DiagnosticsState& state,
                                const std::expected<void, std::string>& outcome);

Internal<> record_cycle_completed(const DiagnosticsState& state);

// The relay measurement cannot start; the status becomes final.
Internal<> record_data_dir_unavailable(const DiagnosticsState& state, std::string_view error);
Internal<> record_data_dir_create_failed(const DiagnosticsState& state, std::string_view error);

// The in-flight limit the current cycle was started with.
Internal<std::uint64_t> current_cycle_concurrent_pings(const DiagnosticsState& state);

}  // namespace tarnwell
