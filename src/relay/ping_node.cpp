/*
 * Runs one node's probe for a round. UDP goes first and TCP only after a UDP failure, and each
 * attempt is recorded in the diagnostics. A success's time is appended to the cycle's shared
 * samples, and the node is then counted on the round's shared counter. Every step that can fail
 * returns an InternalError, and the task stops at the first one.
 */
#include "relay/ping_node.hpp"

#include "ping/relay_probe.hpp"
#include "ping/tcp_ping.hpp"
#include "ping/udp_ping.hpp"
#include "relay/recorders.hpp"

namespace tarnwell {
namespace {

// operator[] creates the sid's list on its first sample, so later samples for the same sid append
// to it.
Internal<> add_sample(CycleSamples& samples, std::uint32_t sid, double milliseconds) {
    auto map = samples.lock();
    if (!map) {
        return std::unexpected(InternalError{"the cycle's samples are unusable"});
    }
    (**map)[sid].push_back(milliseconds);
    return {};
}

// Reported under the counter's lock, so the reports carry completed = 1, 2, … in the order they
// are made.
Internal<> count_and_report(const NodeProbe& probe) {
    auto counter = probe.counter->lock();
    if (!counter) {
        return std::unexpected(InternalError{"the round's progress counter is unusable"});
    }
    (*probe.node_done)(++**counter, probe.total);
    return {};
}

}  // namespace

// `stopping` is checked after each wait because another node may have ended the round while this
// one was suspended. The task then returns success without recording anything.
asio::awaitable<Internal<>> ping_node(NodeProbe probe, const bool& stopping) {
    const DiagnosticsState& diagnostics = *probe.diagnostics;
    auto outcome = co_await udp_ping(probe.node.ip, relay_probe_port, probe.allocator);
    if (stopping) {
        co_return Internal<>{};
    }
    if (auto recorded = record_udp_probe(diagnostics, probe.node, outcome); !recorded) {
        co_return recorded;
    }
    // outcome is overwritten, so the sample comes from whichever protocol succeeded.
    if (!outcome) {
        outcome = co_await tcp_ping(probe.node.ip, relay_probe_port, probe.allocator);
        if (stopping) {
            co_return Internal<>{};
        }
        if (auto recorded = record_tcp_probe(diagnostics, probe.node, outcome); !recorded) {
            co_return recorded;
        }
    }
    if (outcome) {
        if (auto added = add_sample(*probe.samples, probe.node.sid, sample_milliseconds(*outcome));
            !added) {
            co_return added;
        }
    }
    // A node whose two probes both failed adds no sample but is still counted as completed.
    if (auto recorded = record_node_completed(diagnostics); !recorded) {
        co_return recorded;
    }
    co_return count_and_report(probe);
}

}  // namespace tarnwell
