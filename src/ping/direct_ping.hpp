#pragma once
// The direct_ping command: one UDP, TCP or ICMP probe to the address the page passes, answered
// with the round-trip time or the failure's text. Each call is independent and shares nothing.

#include <asio/awaitable.hpp>
#include <expected>
#include <nlohmann/json.hpp>
#include <string>

#include "ping/direct_ping_result.hpp"

namespace tarnwell {

inline constexpr const char* direct_ping_command = "direct_ping";
inline constexpr const char* unsupported_protocol = "Unsupported protocol";
inline constexpr double failed_direct_ping_rtt = 1000.0;

// The result, or the rejection text when an argument cannot be decoded or the protocol is
// not one of "UDP", "TCP", "ICMP".
asio::awaitable<std::expected<DirectPingResult, std::string>> direct_ping(nlohmann::json args);

}  // namespace tarnwell
