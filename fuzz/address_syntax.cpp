// Probe address syntax: what parses is a numeric address and port, and the text a probe builds
// from them parses back to the same.

#include "ping/address_syntax.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.hpp"

using tarnwell::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // An address that parses must parse back to itself from its own to_string text.
    if (const auto ip = tarnwell::parse_ip_address(text)) {
        const auto again = tarnwell::parse_ip_address(ip->to_string());
        require(again && *again == *ip, "an address reads back from its own text");
    }
    if (const auto socket = tarnwell::parse_socket_address(text)) {
        require(text.find_first_of(" \t\r\n") == std::string_view::npos,
                "a socket address holds no blank");
        // A v6 address is bracketed before probe_address_text joins it with the port;
        // parse_socket_address must accept that text and read back the same address and port.
        const auto address = socket->address.is_v6() ? socket->address.to_v6().to_string()
                                                     : socket->address.to_v4().to_string();
        const auto again = tarnwell::parse_socket_address(tarnwell::probe_address_text(
            socket->address.is_v6() ? "[" + address + "]" : address, socket->port));
        require(again && again->address == socket->address && again->port == socket->port,
                "a socket address reads back from the probe's text");
    }
    return 0;
}
