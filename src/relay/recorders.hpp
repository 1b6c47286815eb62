#pragma once
// What the relay task tells the runtime diagnostics, one locked update per call. Each throws
// InternalFault when the lock is unusable or when what it updates (the current cycle, round or
// upload) does not exist; the relay task ends on either. A missing cycle, round or upload leaves
// the record and its lock as they were.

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

namespace tarnwell {

void record_cycle_started(const DiagnosticsState& state, std::uint64_t concurrent_pings);

// The node list fetch of the current cycle.
void record_fetch_http_status(const DiagnosticsState& state, std::uint16_t status);
// The step the fetch has reached: http_status, cache_parse, response_parse or cache_write.
void record_fetch_stage(const DiagnosticsState& state, RequestStage stage);
void record_nodes_from_cache(const DiagnosticsState& state);
void record_nodes_from_network(const DiagnosticsState& state);
void record_fetch_api_status(const DiagnosticsState& state, std::uint32_t status);
void record_fetch_succeeded(const DiagnosticsState& state, const StaticNodesResponse& nodes);
void record_cycle_failed(const DiagnosticsState& state, std::string_view error);

// index is zero-based; the round is recorded as index + 1.
void record_round_started(const DiagnosticsState& state, std::uint32_t index);
void record_udp_probe(const DiagnosticsState& state, const StaticNode& node,
                      const ProbeOutcome& outcome);
void record_tcp_probe(const DiagnosticsState& state, const StaticNode& node,
                      const ProbeOutcome& outcome);
void record_node_completed(const DiagnosticsState& state);
void record_round_finished(const DiagnosticsState& state);
// Called while the caller holds the AppState lock (AppState before DiagnosticsState).
void record_round_results(const DiagnosticsState& state, const std::vector<PingResult>& results);

// The upload after the current round.
void record_upload_http_status(const DiagnosticsState& state, std::uint16_t status);
void record_upload_api_status(const DiagnosticsState& state, std::optional<std::uint64_t> status);
void record_upload_result(const DiagnosticsState& state,
                          const std::expected<void, std::string>& outcome);

void record_cycle_completed(const DiagnosticsState& state);

// The relay measurement cannot start; the status becomes final.
void record_data_dir_unavailable(const DiagnosticsState& state, std::string_view error);
void record_data_dir_create_failed(const DiagnosticsState& state, std::string_view error);

// The in-flight limit the current cycle was started with.
std::uint64_t current_cycle_concurrent_pings(const DiagnosticsState& state);

}  // namespace tarnwell
