#include "relay/ping_node.hpp"

#include "ping/relay_probe.hpp"
#include "ping/tcp_ping.hpp"
#include "ping/udp_ping.hpp"
#include "relay/recorders.hpp"

namespace tarnwell {
namespace {

void add_sample(CycleSamples& samples, std::uint32_t sid, double milliseconds) {
    (*samples.lock())[sid].push_back(milliseconds);
}

// Reported under the counter's lock, so the reports carry completed = 1, 2, … in the order they
// are made.
void count_and_report(const NodeProbe& probe) {
    auto counter = probe.counter->lock();
    (*probe.node_done)(++*counter, probe.total);
}

}  // namespace

asio::awaitable<void> ping_node(NodeProbe probe, const bool& stopping) {
    const DiagnosticsState& diagnostics = *probe.diagnostics;
    auto outcome = co_await udp_ping(probe.node.ip, relay_probe_port, probe.allocator);
    if (stopping) {
        co_return;
    }
    record_udp_probe(diagnostics, probe.node, outcome);
    if (!outcome) {
        outcome = co_await tcp_ping(probe.node.ip, relay_probe_port, probe.allocator);
        if (stopping) {
            co_return;
        }
        record_tcp_probe(diagnostics, probe.node, outcome);
    }
    if (outcome) {
        add_sample(*probe.samples, probe.node.sid, sample_milliseconds(*outcome));
    }
    record_node_completed(diagnostics);
    count_and_report(probe);
}

}  // namespace tarnwell
