#include "relay/recorders.hpp"

#include <type_traits>
#include <utility>

#include "diagnostics/diagnostics_operations.hpp"

namespace tarnwell {
namespace {

// Runs one change under the lock. The change gets the relay record and the state's clocks and
// gives Internal<T>, or nothing when it cannot fail.
template <class Change>
auto under_lock(const DiagnosticsState& state, Change&& change) {
    using Result = std::invoke_result_t<Change, RelayDiagnostics&, const Clocks&>;
    using Answer = std::conditional_t<std::is_void_v<Result>, Internal<>, Result>;
    auto guard = state.lock();
    if (!guard) {
        return Answer(std::unexpected(InternalError{UnusableLock::message}));
    }
    auto& contents = **guard;
    if constexpr (std::is_void_v<Result>) {
        std::forward<Change>(change)(contents.relay, *contents.clocks);
        return Answer{};
    } else {
        return std::forward<Change>(change)(contents.relay, *contents.clocks);
    }
}

template <class Change>
Internal<> on_cycle(const DiagnosticsState& state, Change&& change) {
    return under_lock(state, [&](RelayDiagnostics& relay, const Clocks&) {
        return change_if_present(current_cycle(relay), std::forward<Change>(change));
    });
}

template <class Change>
Internal<> on_fetch(const DiagnosticsState& state, Change&& change) {
    return on_cycle(state, [&](CycleDiagnostics& cycle) { change(cycle.fetch); });
}

template <class Change>
Internal<> on_upload(const DiagnosticsState& state, Change&& change) {
    return under_lock(state, [&](RelayDiagnostics& relay, const Clocks&) {
        return change_if_present(current_upload(relay), std::forward<Change>(change));
    });
}

// The failure text of a probe or upload outcome; none on success.
template <class T>
FailureText failure_of(const std::expected<T, std::string>& outcome) {
    return outcome ? FailureText{} : FailureText{outcome.error()};
}

}  // namespace

Internal<> record_cycle_started(const DiagnosticsState& state, std::uint64_t concurrent_pings) {
    return under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        begin_cycle(relay, concurrent_pings, clocks);
    });
}

Internal<> record_fetch_http_status(const DiagnosticsState& state, std::uint16_t status) {
    return on_fetch(state, [&](RequestDiagnostics& fetch) { fetch.http_status = status; });
}

Internal<> record_http_status_stage(const DiagnosticsState& state) {
    return on_fetch(state,
                    [](RequestDiagnostics& fetch) { fetch.stage = RequestStage::http_status; });
}

Internal<> record_nodes_from_cache(const DiagnosticsState& state) {
    return on_cycle(state, [](CycleDiagnostics& cycle) {
        cycle.nodes_source = NodesSource::cache;
        cycle.fetch.stage = RequestStage::cache_read;
    });
}

Internal<> record_cache_parse_stage(const DiagnosticsState& state) {
    return on_fetch(state,
                    [](RequestDiagnostics& fetch) { fetch.stage = RequestStage::cache_parse; });
}

Internal<> record_nodes_from_network(const DiagnosticsState& state) {
    return on_cycle(state, [](CycleDiagnostics& cycle) {
        cycle.nodes_source = NodesSource::network;
        cycle.fetch.stage = RequestStage::response_read;
    });
}

Internal<> record_response_parse_stage(const DiagnosticsState& state) {
    return on_fetch(state,
                    [](RequestDiagnostics& fetch) { fetch.stage = RequestStage::response_parse; });
}

Internal<> record_fetch_api_status(const DiagnosticsState& state, std::uint32_t status) {
    return on_fetch(state, [&](RequestDiagnostics& fetch) { fetch.api_status = status; });
}

Internal<> record_cache_write_stage(const DiagnosticsState& state) {
    return on_fetch(state,
                    [](RequestDiagnostics& fetch) { fetch.stage = RequestStage::cache_write; });
}

Internal<> record_fetch_succeeded(const DiagnosticsState& state, const StaticNodesResponse& nodes) {
    return under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        return change_if_present(current_cycle(relay), [&](CycleDiagnostics& cycle) {
            cycle.node_count = nodes.staticnodes.size();
            finish_request(cycle.fetch, std::nullopt, clocks);
        });
    });
}

Internal<> record_cycle_failed(const DiagnosticsState& state, std::string_view error) {
    return under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        return finish_cycle(relay, error, clocks);
    });
}

Internal<> record_round_started(const DiagnosticsState& state, std::uint32_t index) {
    return under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        return begin_round(relay, index + 1, clocks);
    });
}

Internal<> record_udp_probe(const DiagnosticsState& state, const StaticNode& node,
                            const ProbeOutcome& outcome) {
    return under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        return record_probe_result(relay, node.sid, ProbeProtocol::udp, failure_of(outcome),
                                   clocks);
    });
}

Internal<> record_tcp_probe(const DiagnosticsState& state, const StaticNode& node,
                            const ProbeOutcome& outcome) {
    return under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        return record_probe_result(relay, node.sid, ProbeProtocol::tcp, failure_of(outcome),
                                   clocks);
    });
}

Internal<> record_node_completed(const DiagnosticsState& state) {
    return under_lock(state, [](RelayDiagnostics& relay, const Clocks&) {
        return change_if_present(current_round(relay),
                                 [](RoundDiagnostics& round) { ++round.completed_nodes; });
    });
}

Internal<> record_round_finished(const DiagnosticsState& state) {
    return under_lock(state, [](RelayDiagnostics& relay, const Clocks& clocks) {
        return finish_round_timing(relay, clocks);
    });
}

Internal<> record_round_results(const DiagnosticsState& state,
                                const std::vector<PingResult>& results) {
    std::uint64_t samples = 0;
    for (const auto& result : results) {
        samples += result.rtt_count;
    }
    return under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) -> Internal<> {
        if (auto round = current_round(relay); !round) {
            return std::unexpected(round.error());
        }
        relay.results_cycle_id = relay.cycles_started;
        return begin_upload(relay, results.size(), samples, clocks);
    });
}

Internal<> record_upload_http_status(const DiagnosticsState& state, std::uint16_t status) {
    return on_upload(state, [&](RequestDiagnostics& upload) {
        upload.http_status = status;
        upload.stage = RequestStage::response;
    });
}

Internal<> record_upload_api_status(const DiagnosticsState& state,
                                    std::optional<std::uint64_t> status) {
    return on_upload(state, [&](RequestDiagnostics& upload) { upload.api_status = status; });
}

Internal<> record_upload_result(const DiagnosticsState& state,
                                const std::expected<void, std::string>& outcome) {
    return under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        return finish_upload(relay, failure_of(outcome), clocks);
    });
}

Internal<> record_cycle_completed(const DiagnosticsState& state) {
    return under_lock(state, [](RelayDiagnostics& relay, const Clocks& clocks) {
        return finish_cycle(relay, std::nullopt, clocks);
    });
}

Internal<> record_data_dir_unavailable(const DiagnosticsState& state, std::string_view error) {
    return under_lock(state,
                      [&](RelayDiagnostics& relay, const Clocks&) { fail_relay(relay, error); });
}

Internal<> record_data_dir_create_failed(const DiagnosticsState& state, std::string_view error) {
    return under_lock(state,
                      [&](RelayDiagnostics& relay, const Clocks&) { fail_relay(relay, error); });
}

Internal<std::uint64_t> current_cycle_concurrent_pings(const DiagnosticsState& state) {
    return under_lock(state, [](RelayDiagnostics& relay, const Clocks&) -> Internal<std::uint64_t> {
        auto cycle = current_cycle(relay);
        if (!cycle) {
            return std::unexpected(cycle.error());
        }
        return (*cycle)->concurrent_pings;
    });
}

}  // namespace tarnwell
