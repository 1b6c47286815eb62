#pragma once
// The direct_ping command: one UDP, TCP or ICMP probe to the address the page passes, answered
// with the round-trip time or the failure's text. Each call is independent and shares nothing.

#include <asio/awaitable.hpp>
#include <cstdint>
#include <expected>
#include <string>

#include "ping/direct_ping_result.hpp"

namespace tarnwell {

inline constexpr const char* unsupported_protocol = "Unsupported protocol";
inline constexpr double failed_direct_ping_rtt = 1000.0;

struct DirectPingRequest {
    std::string ip;
    std::uint16_t port = 0;
    std::string protocol;
};

// The result, or the rejection text when the protocol is not one of "UDP", "TCP", "ICMP".
asio::awaitable<std::expected<DirectPingResult, std::string>> direct_ping(
    DirectPingRequest request);

}  // namespace tarnwell
