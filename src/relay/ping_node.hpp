#pragma once
// The probe of one relay node in a round: UDP first and TCP only when UDP failed, each attempt
// recorded, a success's sample added to the cycle, then the node counted and reported as done.

#include <asio/awaitable.hpp>
#include <cstdint>
#include <memory>

#include "diagnostics/diagnostics_state.hpp"
#include "relay/cycle_samples.hpp"
#include "relay/node_list.hpp"
#include "relay/ping_round.hpp"
#include "support/recycling_pool.hpp"

namespace tarnwell {

// What one node's probe task owns, fixed when the task is created.
struct NodeProbe {
    StaticNode node;
    std::shared_ptr<CycleSamples> samples;
    std::shared_ptr<RoundCounter> counter;
    std::shared_ptr<const NodeDone> node_done;  // shared, not copied per node
    std::uint64_t total = 0;                    // nodes in the round
    PoolAllocator<void> allocator;              // the round's pool, for the probes' waits
    const DiagnosticsState* diagnostics = nullptr;
};

// Throws InternalFault on an unusable lock or a recorder called out of order. Once `stopping` is
// set (the round is ending on another node's fault) the task ends at its next step without
// touching anything.
asio::awaitable<void> ping_node(NodeProbe probe, const bool& stopping);

}  // namespace tarnwell
