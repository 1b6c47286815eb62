#include "relay/ping_node.hpp"

#include "ping/relay_probe.hpp"
#include "ping/tcp_ping.hpp"
#include "ping/udp_ping.hpp"
#include "relay/ping_progress.hpp"
#include "relay/recorders.hpp"

namespace tarnwell {
namespace {

void add_sample(CycleSamples& samples, std::uint32_t sid, double milliseconds) {
    (*samples.lock())[sid].push_back(milliseconds);
}

// The event is sent under the counter's lock, so events carry completed = 1, 2, … in the order
// they are sent. A failed send is ignored: the count has already advanced.
void count_and_announce(const NodeProbe& probe) {
    auto counter = probe.counter->lock();
    const std::uint64_t completed = ++*counter;
    if (probe.app) {
        const auto progress =
            make_ping_progress(completed, probe.total, probe.round, probe.total_rounds);
        [[maybe_unused]] const auto sent =
            probe.app->emit(ping_progress_event, write_ping_progress(progress));
    }
}

}  // namespace

asio::awaitable<void> ping_node(NodeProbe probe, const bool& stopping) {
    const DiagnosticsState& diagnostics = *probe.diagnostics;
    auto outcome = co_await udp_ping(probe.node.ip, relay_probe_port);
    if (stopping) {
        co_return;
    }
    record_udp_probe(diagnostics, probe.node, outcome);
    if (!outcome) {
        outcome = co_await tcp_ping(probe.node.ip, relay_probe_port);
        if (stopping) {
            co_return;
        }
        record_tcp_probe(diagnostics, probe.node, outcome);
    }
    if (outcome) {
        add_sample(*probe.samples, probe.node.sid, sample_milliseconds(*outcome));
    }
    record_node_completed(diagnostics);
    count_and_announce(probe);
}

}  // namespace tarnwell
