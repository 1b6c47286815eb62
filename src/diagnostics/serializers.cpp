/*
 * Writes the diagnostics records as JSON: the relay nests its cycles, each cycle its fetch request
 * and rounds, and each round its probe errors and optional upload, with a timing object in the
 * cycle, round and request forms. Enums go through text_of, absent optionals become null, and
 * lists keep their stored order. Timing's start_instant is never read, so a running timing shows
 * elapsed_ms as stored unless the caller updates it first, as the snapshot does.
 */
#include "diagnostics/serializers.hpp"

#include <optional>

#include "diagnostics/diagnostics_texts.hpp"

namespace tarnwell {
namespace {

// nlohmann::json(*value) needs a type the library can convert; here that means integers and
// strings.
template <class T>
nlohmann::json optional_value(const std::optional<T>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// A separate helper because the enum must go through text_of, not the library's own conversion.
nlohmann::json optional_text(const std::optional<NodesSource>& source) {
    return source ? nlohmann::json(text_of(*source)) : nlohmann::json(nullptr);
}

// An empty vector gives [] rather than null, since the array is created before the loop.
template <class T, class Serialize>
nlohmann::json array_of(const std::vector<T>& items, Serialize serialize) {
    auto array = nlohmann::json::array();
    for (const auto& item : items) {
        array.push_back(serialize(item));
    }
    return array;
}

}  // namespace

nlohmann::json serialize_relay_diagnostics(const RelayDiagnostics& relay) {
    return nlohmann::json{
        {"status", text_of(relay.status)},
        {"cycles_started", relay.cycles_started},
        {"cycles_completed", relay.cycles_completed},
        {"next_cycle_at_unix_ms", optional_value(relay.next_cycle_at_unix_ms)},
        {"results_cycle_id", optional_value(relay.results_cycle_id)},
        {"fatal_error", optional_value(relay.fatal_error)},
        {"recent_cycles", array_of(relay.recent_cycles, serialize_cycle_diagnostics)},
    };
}

nlohmann::json serialize_cycle_diagnostics(const CycleDiagnostics& cycle) {
    return nlohmann::json{
        {"id", cycle.id},
        {"status", text_of(cycle.status)},
        {"timing", serialize_timing(cycle.timing)},
        {"concurrent_pings", cycle.concurrent_pings},
        {"node_count", cycle.node_count},
        {"nodes_source", optional_text(cycle.nodes_source)},
        {"fetch", serialize_request_diagnostics(cycle.fetch)},
        {"rounds", array_of(cycle.rounds, serialize_round_diagnostics)},
    };
}

// The upload key stays null until begin_upload creates a request, so a skipped upload is also
// null.
nlohmann::json serialize_round_diagnostics(const RoundDiagnostics& round) {
    return nlohmann::json{
        {"round", round.round},
        {"timing", serialize_timing(round.timing)},
        {"completed_nodes", round.completed_nodes},
        {"udp_successes", round.udp_successes},
        {"udp_failures", round.udp_failures},
        {"tcp_successes", round.tcp_successes},
        {"tcp_failures", round.tcp_failures},
        {"recent_errors", array_of(round.recent_errors, serialize_probe_error)},
        {"upload_status", text_of(round.upload_status)},
        {"upload_result_count", round.upload_result_count},
        {"upload_sample_count", round.upload_sample_count},
        {"upload", round.upload ? serialize_request_diagnostics(*round.upload) : nullptr},
    };
}

nlohmann::json serialize_request_diagnostics(const RequestDiagnostics& request) {
    return nlohmann::json{
        {"status", text_of(request.status)},
        {"stage", text_of(request.stage)},
        {"http_status", optional_value(request.http_status)},
        {"api_status", optional_value(request.api_status)},
        {"error", optional_value(request.error)},
        {"timing", serialize_timing(request.timing)},
    };
}

// finished_at is null while the timing runs.
nlohmann::json serialize_timing(const Timing& timing) {
    return nlohmann::json{
        {"started_at_unix_ms", timing.started_at_unix_ms},
        {"finished_at_unix_ms", optional_value(timing.finished_at_unix_ms)},
        {"elapsed_ms", timing.elapsed_ms},
    };
}

// The protocol is written as UDP or TCP.
nlohmann::json serialize_probe_error(const ProbeError& error) {
    return nlohmann::json{
        {"sid", error.sid},
        {"protocol", text_of(error.protocol)},
        {"time_unix_ms", error.time_unix_ms},
        {"message", error.message},
    };
}

}  // namespace tarnwell
