#pragma once
// The relay measurement's fixed values. The program always uses the defaults; tests shorten the
// pauses and point the service at a loopback fake.

#include <chrono>
#include <cstdint>

#include "diagnostics/diagnostics_operations.hpp"
#include "relay/service_endpoint.hpp"

namespace tarnwell {

inline constexpr std::uint32_t relay_rounds = 3;
inline constexpr const char* static_nodes_tag_file = "staticnodes.etag";
inline constexpr const char* static_nodes_file = "staticnodes.json";

// Not an aggregate (see ServiceEndpoint).
struct RelaySettings {
    RelaySettings() {}  // NOLINT(modernize-use-equals-default): keeps it a non-aggregate

    ServiceEndpoint service;
    // After every round, whether or not it uploaded.
    std::chrono::milliseconds round_pause{100};
    // From the end of one cycle, whatever its outcome, to the start of the next: the delay the
    // diagnostics announce.
    std::chrono::milliseconds cycle_pause{cycle_delay_ms};
};

}  // namespace tarnwell
