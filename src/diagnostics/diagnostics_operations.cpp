/*
 * Applies the relay lifecycle to a RelayDiagnostics record: begin_cycle appends a cycle,
 * begin_round appends a round to the last cycle, and the probe, upload and finish steps change the
 * last cycle and round. Calls must follow that order, since the current_* lookups throw
 * InternalFault when the cycle, round or upload they need was never begun.
 */
#include "diagnostics/diagnostics_operations.hpp"

#include <string>

#include "diagnostics/truncate_message.hpp"

namespace tarnwell {
namespace {

// The thrown text names the precondition that failed, e.g. "a relay cycle is running".
[[noreturn]] void broken(std::string_view precondition) {
    throw InternalFault(std::string(precondition));
}

// Called before a push_back: with limit 10 and ten entries, the oldest is erased so the list holds
// ten after the push.
void drop_oldest_when_full(auto& list, std::size_t limit) {
    if (list.size() >= limit) {
        list.erase(list.begin());
    }
}

}  // namespace

CycleDiagnostics& current_cycle(RelayDiagnostics& relay) {
    if (relay.recent_cycles.empty()) {
        broken(no_cycle_error);
    }
    return relay.recent_cycles.back();
}

RoundDiagnostics& current_round(RelayDiagnostics& relay) {
    auto& cycle = current_cycle(relay);
    if (cycle.rounds.empty()) {
        broken(no_round_error);
    }
    return cycle.rounds.back();
}

RequestDiagnostics& current_upload(RelayDiagnostics& relay) {
    // current_round throws first when there is no round, so only a round without an upload reaches
    // the check below.
    auto& upload = current_round(relay).upload;
    if (!upload) {
        broken(no_round_error);
    }
    return *upload;
}

Timing start_timing(const Clocks& clocks) {
    return Timing{
        .started_at_unix_ms = wall_unix_ms(clocks),
        .finished_at_unix_ms = std::nullopt,
        .elapsed_ms = 0,
        .start_instant = clocks.monotonic_now(),
    };
}

void finish_timing(Timing& timing, const Clocks& clocks) {
    // Only a running timing gets a duration; a second finish keeps the first elapsed_ms but moves
    // finished_at to the later wall time.
    if (timing.start_instant) {
        timing.elapsed_ms = whole_milliseconds(clocks.monotonic_now() - *timing.start_instant);
        timing.start_instant.reset();
    }
    timing.finished_at_unix_ms = wall_unix_ms(clocks);
}

RequestDiagnostics new_request(const Clocks& clocks) {
    return RequestDiagnostics{
        .status = RequestStatus::in_progress,
        .stage = RequestStage::request,
        .http_status = std::nullopt,
        .api_status = std::nullopt,
        .error = std::nullopt,
        .timing = start_timing(clocks),
    };
}

void finish_request(RequestDiagnostics& request, FailureText failure, const Clocks& clocks) {
    if (failure) {
        request.status = RequestStatus::failed;
        request.error = truncate_message(*failure);
    } else {
        request.status = RequestStatus::succeeded;
        request.error.reset();
    }
    finish_timing(request.timing, clocks);
}

void begin_cycle(RelayDiagnostics& relay, std::uint64_t concurrent_pings, const Clocks& clocks) {
    // Incremented first so it equals the new cycle's id; the fourth begin_cycle gives id 4 and,
    // with three kept, drops cycle 1.
    ++relay.cycles_started;
    relay.status = RelayStatus::fetching_nodes;
    relay.next_cycle_at_unix_ms.reset();
    drop_oldest_when_full(relay.recent_cycles, max_recent_cycles);
    relay.recent_cycles.push_back(CycleDiagnostics{
        .id = relay.cycles_started,
        .status = CycleStatus::fetching_nodes,
        .timing = start_timing(clocks),
        .concurrent_pings = concurrent_pings,
        .node_count = 0,
        .nodes_source = std::nullopt,
        .fetch = new_request(clocks),
        .rounds = {},
    });
}

void finish_cycle(RelayDiagnostics& relay, FailureText failure, const Clocks& clocks) {
    auto& cycle = current_cycle(relay);
    if (failure) {
        // A failure is charged to the node list fetch, which is closed as failed; on success the
        // fetch is left as it is.
        finish_request(cycle.fetch, failure, clocks);
        cycle.status = CycleStatus::failed;
    } else {
        cycle.status = CycleStatus::completed;
        ++relay.cycles_completed;
    }
    finish_timing(cycle.timing, clocks);
    relay.status = RelayStatus::waiting;
    // Set on success and failure alike: finishing at wall time 1,000 ms gives 3,601,000 ms.
    relay.next_cycle_at_unix_ms = wall_unix_ms(clocks) + cycle_delay_ms;
}

void begin_round(RelayDiagnostics& relay, std::uint32_t round, const Clocks& clocks) {
    auto& cycle = current_cycle(relay);
    relay.status = RelayStatus::pinging;
    cycle.status = CycleStatus::pinging;
    cycle.rounds.push_back(RoundDiagnostics{.round = round, .timing = start_timing(clocks)});
}

void finish_round_timing(RelayDiagnostics& relay, const Clocks& clocks) {
    finish_timing(current_round(relay).timing, clocks);
}

void record_probe_result(RelayDiagnostics& relay, std::uint32_t sid, ProbeProtocol protocol,
                         FailureText error, const Clocks& clocks) {
    auto& round = current_round(relay);
    const bool udp = protocol == ProbeProtocol::udp;
    if (!error) {
        // Successes are only counted; no text or time is kept for them.
        ++(udp ? round.udp_successes : round.tcp_successes);
        return;
    }
    ++(udp ? round.udp_failures : round.tcp_failures);
    drop_oldest_when_full(round.recent_errors, max_recent_errors);
    round.recent_errors.push_back(ProbeError{
        .sid = sid,
        .protocol = protocol,
        .time_unix_ms = wall_unix_ms(clocks),
        .message = truncate_message(*error),
    });
}

void begin_upload(RelayDiagnostics& relay, std::uint64_t result_count, std::uint64_t sample_count,
                  const Clocks& clocks) {
    auto& cycle = current_cycle(relay);
    auto& round = current_round(relay);
    relay.results_cycle_id = relay.cycles_started;
    round.upload_result_count = result_count;
    round.upload_sample_count = sample_count;
    // With no results no request is created, so upload stays empty and a later finish_upload on
    // this round throws InternalFault.
    if (result_count == 0) {
        round.upload_status = UploadStatus::skipped_no_results;
        return;
    }
    relay.status = RelayStatus::uploading;
    cycle.status = CycleStatus::uploading;
    round.upload_status = UploadStatus::in_progress;
    round.upload = new_request(clocks);
}

void finish_upload(RelayDiagnostics& relay, FailureText failure, const Clocks& clocks) {
    auto& round = current_round(relay);
    auto& upload = current_upload(relay);
    finish_request(upload, failure, clocks);
    // A failure text gives failed and none gives succeeded, matching the request's own status.
    round.upload_status =
        upload.status == RequestStatus::succeeded ? UploadStatus::succeeded : UploadStatus::failed;
}

void fail_relay(RelayDiagnostics& relay, std::string_view error) {
    // Reads no cycle or round, so it works on an empty record.
    relay.status = RelayStatus::failed;
    relay.fatal_error = truncate_message(error);
}

}  // namespace tarnwell
