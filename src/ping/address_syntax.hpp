#pragma once
// Strict address syntax for the probes. Only numeric forms are accepted and no name is ever
// looked up: a node's or a destination's address is used exactly as it was given.

#include <asio/ip/address.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwell {

inline constexpr const char* invalid_socket_address_syntax = "invalid socket address syntax";
inline constexpr const char* invalid_ip_address_syntax = "invalid IP address syntax";

struct SocketAddress {
    asio::ip::address address;
    std::uint16_t port = 0;
};

// An IPv4 address in dotted decimal or an IPv6 literal, without brackets or port.
std::optional<asio::ip::address> parse_ip_address(std::string_view text);

// "a.b.c.d:port" or "[ipv6]:port"; anything else (a host name, a bare IPv6 literal, blanks
// around the text) is refused.
std::optional<SocketAddress> parse_socket_address(std::string_view text);

// The text a probe parses: the address exactly as given, ":" and the port in decimal.
std::string probe_address_text(std::string_view ip, std::uint16_t port);

}  // namespace tarnwell
