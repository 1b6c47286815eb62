/*
 * Parses numeric IP addresses and "address:port" texts with inet_pton and from_chars, never
 * resolving names. parse_ip_address tries IPv4 first, then IPv6. parse_socket_address splits at
 * the last colon so that the colons of a bracketed IPv6 literal stay with the host; it then
 * requires brackets for IPv6 and no brackets for IPv4.
 */
#include "ping/address_syntax.hpp"

#include <arpa/inet.h>

#include <charconv>
#include <cstring>

namespace tarnwell {
namespace {

// inet_pton reads up to a NUL; an embedded NUL would hide trailing garbage from it.
std::optional<std::string> c_text(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(text);
}

// inet_pton gives the address in network byte order, and ntohl turns it into the host-order
// integer that address_v4 takes.
std::optional<asio::ip::address_v4> parse_v4(std::string_view text) {
    const auto c = c_text(text);
    in_addr raw{};
    if (!c || ::inet_pton(AF_INET, c->c_str(), &raw) != 1) {
        return std::nullopt;
    }
    return asio::ip::address_v4(ntohl(raw.s_addr));
}

std::optional<asio::ip::address_v6> parse_v6(std::string_view text) {
    const auto c = c_text(text);
    in6_addr raw{};
    if (!c || ::inet_pton(AF_INET6, c->c_str(), &raw) != 1) {
        return std::nullopt;
    }
    asio::ip::address_v6::bytes_type bytes{};
    // s6_addr is already in network order, the byte order address_v6 expects, so its 16 bytes are
    // copied unchanged.
    std::memcpy(bytes.data(), raw.s6_addr, bytes.size());
    return asio::ip::address_v6(bytes);
}

// from_chars refuses signs and values above 65535, and the stop check refuses trailing text, so
// "8080x" and "70000" both give none.
std::optional<std::uint16_t> parse_port(std::string_view text) {
    std::uint16_t port = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), port);
    if (text.empty() || error != std::errc{} || stop != text.end()) {
        return std::nullopt;
    }
    return port;
}

}  // namespace

std::optional<asio::ip::address> parse_ip_address(std::string_view text) {
    if (const auto v4 = parse_v4(text)) {
        return asio::ip::address(*v4);
    }
    if (const auto v6 = parse_v6(text)) {
        return asio::ip::address(*v6);
    }
    return std::nullopt;
}

std::optional<SocketAddress> parse_socket_address(std::string_view text) {
    // For example, "[::1]:53" splits into host "[::1]" and port "53". A bare "::1:53" is refused,
    // because its host "::1" has no brackets and is not IPv4.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto port = parse_port(text.substr(colon + 1));
    const auto host = text.substr(0, colon);
    if (!port) {
        return std::nullopt;
    }
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        if (const auto v6 = parse_v6(host.substr(1, host.size() - 2))) {
            return SocketAddress{asio::ip::address(*v6), *port};
        }
        return std::nullopt;
    }
    if (const auto v4 = parse_v4(host)) {
        return SocketAddress{asio::ip::address(*v4), *port};
    }
    return std::nullopt;
}

// Checks nothing. An unbracketed IPv6 ip such as "::1" with port 10007 gives "::1:10007", which
// parse_socket_address then refuses.
std::string probe_address_text(std::string_view ip, std::uint16_t port) {
    return std::string(ip) + ":" + std::to_string(port);
}

}  // namespace tarnwell
