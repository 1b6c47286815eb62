/*
 * Turns each relay event into one locked update of the diagnostics record. Every recorder hands
 * its change to under_lock, which runs it inside the state's apply with the relay record and the
 * clocks. The narrower helpers first look up the current cycle, its fetch or the current upload
 * inside that same lock, so the lookup and the change form one update. Counts and summaries that
 * need no lock, such as the sample total of a round, are worked out before the lock is taken.
 */
#include "relay/recorders.hpp"

#include <utility>

#include "diagnostics/diagnostics_operations.hpp"

namespace tarnwell {
namespace {

// Runs one change under the lock; the change gets the relay record and the state's clocks. A
// broken precondition is found before anything changes, so it leaves the lock usable.
template <class Change>
decltype(auto) under_lock(const DiagnosticsState& state, Change&& change) {
    // decltype(auto) passes the change's own return type through apply, which is how
    // current_cycle_concurrent_pings can hand a value back out of the lock.
    return state.apply([&](DiagnosticsContents& contents) -> decltype(auto) {
        // Clocks are reached through a pointer held in the contents and passed on as a const
        // reference, so a change can read the time but not change the clocks.
        return std::forward<Change>(change)(contents.relay, *contents.clocks);
    });
}

template <class Change>
void on_cycle(const DiagnosticsState& state, Change&& change) {
    under_lock(state, [&](RelayDiagnostics& relay, const Clocks&) {
        // The current cycle is looked up only once the lock is held; when there is none, the
        // lookup fails before the change runs.
        std::forward<Change>(change)(current_cycle(relay));
    });
}

template <class Change>
void on_fetch(const DiagnosticsState& state, Change&& change) {
    on_cycle(state, [&](CycleDiagnostics& cycle) { change(cycle.fetch); });
}

template <class Change>
void on_upload(const DiagnosticsState& state, Change&& change) {
    under_lock(state, [&](RelayDiagnostics& relay, const Clocks&) {
        std::forward<Change>(change)(current_upload(relay));
    });
}

// The failure text of a probe or upload outcome; none on success.
template <class T>
FailureText failure_of(const std::expected<T, std::string>& outcome) {
    // A failed outcome gives a copy of its error text. A success gives an empty FailureText,
    // whatever value it carries.
    return outcome ? FailureText{} : FailureText{outcome.error()};
}

}  // namespace

void record_cycle_started(const DiagnosticsState& state, std::uint64_t concurrent_pings) {
    under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        // The limit stored here is what current_cycle_concurrent_pings reads back later.
        begin_cycle(relay, concurrent_pings, clocks);
    });
}

void record_fetch_http_status(const DiagnosticsState& state, std::uint16_t status) {
    on_fetch(state, [&](RequestDiagnostics& fetch) { fetch.http_status = status; });
}

void record_fetch_stage(const DiagnosticsState& state, RequestStage stage) {
    on_fetch(state, [&](RequestDiagnostics& fetch) { fetch.stage = stage; });
}

void record_nodes_from_cache(const DiagnosticsState& state) {
    on_cycle(state, [](CycleDiagnostics& cycle) {
        cycle.nodes_source = NodesSource::cache;
        // The source and the stage are set in the same locked update, so a reader under the lock
        // never sees one without the other.
        cycle.fetch.stage = RequestStage::cache_read;
    });
}

void record_nodes_from_network(const DiagnosticsState& state) {
    on_cycle(state, [](CycleDiagnostics& cycle) {
        cycle.nodes_source = NodesSource::network;
        cycle.fetch.stage = RequestStage::response_read;
    });
}

void record_fetch_api_status(const DiagnosticsState& state, std::uint32_t status) {
    on_fetch(state, [&](RequestDiagnostics& fetch) { fetch.api_status = status; });
}

void record_fetch_succeeded(const DiagnosticsState& state, const StaticNodesResponse& nodes) {
    under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        auto& cycle = current_cycle(relay);
        // The node count comes from the fetched response; finish_request is given nullopt, so the
        // fetch ends with no failure.
        cycle.node_count = nodes.staticnodes.size();
        finish_request(cycle.fetch, std::nullopt, clocks);
    });
}

void record_cycle_failed(const DiagnosticsState& state, std::string_view error) {
    under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        finish_cycle(relay, error, clocks);
    });
}

void record_round_started(const DiagnosticsState& state, std::uint32_t index) {
    under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        // A zero-based index of 0 is recorded as round 1.
        begin_round(relay, index + 1, clocks);
    });
}

void record_udp_probe(const DiagnosticsState& state, const StaticNode& node,
                      const ProbeOutcome& outcome) {
    under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        record_probe_result(relay, node.sid, ProbeProtocol::udp, failure_of(outcome), clocks);
    });
}

void record_tcp_probe(const DiagnosticsState& state, const StaticNode& node,
                      const ProbeOutcome& outcome) {
    under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        record_probe_result(relay, node.sid, ProbeProtocol::tcp, failure_of(outcome), clocks);
    });
}

void record_node_completed(const DiagnosticsState& state) {
    under_lock(state, [](RelayDiagnostics& relay, const Clocks&) {
        // Called once per finished node; the count belongs to the current round only.
        ++current_round(relay).completed_nodes;
    });
}

void record_round_finished(const DiagnosticsState& state) {
    under_lock(state, [](RelayDiagnostics& relay, const Clocks& clocks) {
        finish_round_timing(relay, clocks);
    });
}

void record_round_results(const DiagnosticsState& state, const std::vector<PingResult>& results) {
    // Results holding 3 and 5 round-trip times give 2 results and 8 samples.
    std::uint64_t samples = 0;
    for (const auto& result : results) {
        samples += result.rtt_count;
    }
    under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        begin_upload(relay, results.size(), samples, clocks);
    });
}

void record_upload_http_status(const DiagnosticsState& state, std::uint16_t status) {
    on_upload(state, [&](RequestDiagnostics& upload) {
        upload.http_status = status;
        // An HTTP status arriving also moves the upload to the response stage.
        upload.stage = RequestStage::response;
    });
}

void record_upload_api_status(const DiagnosticsState& state, std::optional<std::uint64_t> status) {
    on_upload(state, [&](RequestDiagnostics& upload) { upload.api_status = status; });
}

void record_upload_result(const DiagnosticsState& state,
                          const std::expected<void, std::string>& outcome) {
    under_lock(state, [&](RelayDiagnostics& relay, const Clocks& clocks) {
        finish_upload(relay, failure_of(outcome), clocks);
    });
}

void record_cycle_completed(const DiagnosticsState& state) {
    under_lock(state, [](RelayDiagnostics& relay, const Clocks& clocks) {
        // nullopt ends the cycle with no error, whereas record_cycle_failed passes its error text.
        finish_cycle(relay, std::nullopt, clocks);
    });
}

void record_data_dir_unavailable(const DiagnosticsState& state, std::string_view error) {
    under_lock(state, [&](RelayDiagnostics& relay, const Clocks&) { fail_relay(relay, error); });
}

void record_data_dir_create_failed(const DiagnosticsState& state, std::string_view error) {
    under_lock(state, [&](RelayDiagnostics& relay, const Clocks&) { fail_relay(relay, error); });
}

std::uint64_t current_cycle_concurrent_pings(const DiagnosticsState& state) {
    return under_lock(state, [](RelayDiagnostics& relay, const Clocks&) {
        // The value is copied out while the lock is still held.
        return current_cycle(relay).concurrent_pings;
    });
}

}  // namespace tarnwell
