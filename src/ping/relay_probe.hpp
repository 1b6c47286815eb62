#pragma once
// Fixed values of the probes sent to relay nodes and of direct UDP and TCP pings.

#include <chrono>
#include <cstdint>
#include <string_view>

namespace tarnwell {

inline constexpr std::uint16_t relay_probe_port = 10007;
inline constexpr std::string_view udp_ping_payload = "ping";
// A reply must fit this buffer; a longer datagram is a receive error.
inline constexpr std::size_t udp_reply_buffer_size = 8;
inline constexpr std::chrono::seconds udp_reply_wait{1};
inline constexpr std::chrono::seconds tcp_connect_limit{1};

inline constexpr const char* udp_ping_timed_out = "UDP ping timed out";
inline constexpr const char* tcp_connect_timed_out = "TCP connect timed out";

}  // namespace tarnwell
