#pragma once
// ICMP echo packets on the wire: building a request and deciding what a received packet or a
// queued error means for it. The socket delivers whatever ICMP traffic it sees (a raw IPv4 socket
// even sees its own outgoing requests), so every packet is matched against the request first.

#include <asio/ip/address.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "icmp/echo_reply.hpp"

namespace tarnwell::icmp::linux_backend {

struct EchoMatch {
    asio::ip::address target;
    // None when the system already delivers only packets with the socket's own identifier
    // (ping sockets, which also rewrite it on the way out).
    std::optional<std::uint16_t> identifier;
    std::uint16_t sequence = 0;
    bool with_ip_header = false;  // raw IPv4 sockets deliver the IPv4 header too
};

// Echo request header and payload; the checksum is filled in for IPv4 (for ICMPv6 the system
// computes it over its pseudo-header).
std::vector<std::uint8_t> make_echo_request(bool ipv6, std::uint16_t identifier,
                                            std::uint16_t sequence);

// A packet read from the socket with its sender: the status it settles for the echo, or none
// when it is about something else.
std::optional<ReplyStatus> classify_packet(const EchoMatch& match,
                                           std::span<const std::uint8_t> packet,
                                           const asio::ip::address& source);

// The head of the record the system queues for an error about a sent packet (struct
// sock_extended_err of <linux/errqueue.h>, whose header clashes with the C library's).
struct QueuedError {
    std::uint32_t error_number;
    std::uint8_t origin;
    std::uint8_t icmp_type;
    std::uint8_t icmp_code;
    std::uint8_t pad;
    std::uint32_t info;
    std::uint32_t data;
};
inline constexpr std::uint8_t error_origin_icmp = 2;   // SO_EE_ORIGIN_ICMP
inline constexpr std::uint8_t error_origin_icmp6 = 3;  // SO_EE_ORIGIN_ICMP6

// An error the system queued for a sent packet (ping sockets), with the ICMP packet as it was
// sent.
std::optional<ReplyStatus> classify_queued_error(const EchoMatch& match, const QueuedError& error,
                                                 std::span<const std::uint8_t> sent);

}  // namespace tarnwell::icmp::linux_backend
