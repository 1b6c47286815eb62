#pragma once
// A diagnostics state on manual clocks, and short ways to drive and read it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/diagnostics_state.hpp"
#include "manual_clocks.hpp"
#include "relay/recorders.hpp"
#include "support/internal_error.hpp"

namespace tarnwell::testing {

inline constexpr std::int64_t start_unix_ms = 1'700'000'000'123;

inline StaticNode node(std::uint32_t sid) {
    return StaticNode{.hostname = "relay-" + std::to_string(sid),
                      .ip = "127.0.0.1",
                      .location = "Loopback",
                      .sid = sid};
}

inline StaticNodesResponse node_list(std::size_t nodes) {
    StaticNodesResponse response{.orvrttd_pktloss_rate_min = 0, .staticnodes = {}, .status = 200};
    for (std::uint32_t sid = 1; sid <= nodes; ++sid) {
        response.staticnodes.push_back(node(sid));
    }
    return response;
}

inline PingResult result(std::uint32_t sid, std::uint32_t count) {
    return PingResult{.sid = sid, .rtt_count = count, .rtt_avg = 10.0, .rtt_stddev = 1.0};
}

// The round's upload; an empty one (and a failure of the calling test) when there is none.
inline RequestDiagnostics upload_of(const RoundDiagnostics& round) {
    EXPECT_TRUE(round.upload.has_value()) << "round " << round.round << " has no upload";
    return round.upload.value_or(RequestDiagnostics{});
}

// Fails the calling test (without stopping it) when a recorder did not succeed.
template <class T>
void expect_ok(const Internal<T>& outcome) {
    EXPECT_TRUE(outcome.has_value()) << outcome.error().message;
}

class DiagnosticsTest : public ::testing::Test {
  protected:
    std::shared_ptr<ManualClocks> clocks = std::make_shared<ManualClocks>(start_unix_ms);
    DiagnosticsState state = new_diagnostics_state(clocks);

    [[nodiscard]] RelayDiagnostics relay() const {
        auto guard = state.lock();
        if (!guard) {
            ADD_FAILURE() << "diagnostics lock unusable";
            return {};
        }
        return (*guard)->relay;
    }

    [[nodiscard]] std::uint64_t wall_ms() const { return wall_unix_ms(*clocks); }

    // A cycle whose node list came from the network and was accepted.
    void start_fetched_cycle(std::size_t nodes, std::uint64_t concurrent_pings = 5) {
        expect_ok(record_cycle_started(state, concurrent_pings));
        expect_ok(record_fetch_http_status(state, 200));
        expect_ok(record_nodes_from_network(state));
        expect_ok(record_response_parse_stage(state));
        expect_ok(record_fetch_api_status(state, 200));
        expect_ok(record_cache_write_stage(state));
        expect_ok(record_fetch_succeeded(state, node_list(nodes)));
    }
};

}  // namespace tarnwell::testing
