/*
 * Tests the text forms the ping code accepts: a socket address as dotted IPv4 or bracketed IPv6
 * with a port, a bare IP address, and the text that joins an address back to its port.
 */
#include "ping/address_syntax.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarnwell {
namespace {

using namespace std::string_literals;

// The port range is covered at both ends, from 0 to 65535, and an IPv4-mapped IPv6 address keeps
// its dotted tail when printed.
TEST(SocketAddressSyntax, AcceptsDottedIpv4AndBracketedIpv6WithPort) {
    const struct {
        std::string text;
        std::string address;
        std::uint16_t port;
    } accepted[] = {
        {"1.2.3.4:10007", "1.2.3.4", 10007},
        {"0.0.0.0:0", "0.0.0.0", 0},
        {"255.255.255.255:65535", "255.255.255.255", 65535},
        {"[::1]:10007", "::1", 10007},
        {"[2001:db8::8:800:200c:417a]:53", "2001:db8::8:800:200c:417a", 53},
        {"[::ffff:1.2.3.4]:1", "::ffff:1.2.3.4", 1},
    };
    for (const auto& c : accepted) {
        const auto parsed = parse_socket_address(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->address.to_string(), c.address) << c.text;
        EXPECT_EQ(parsed->port, c.port) << c.text;
    }
}

// Only exact forms pass: names are never resolved, and padding, leading zeros, out-of-range parts,
// signs, zone identifiers and bracketed IPv4 are all refused.
TEST(SocketAddressSyntax, RefusesNamesBareIpv6PaddingAndMalformedText) {
    const std::string refused[] = {
        "localhost:10007",  // a name is never looked up
        "relay.example:10007",
        "::1:10007",  // IPv6 needs brackets
        "[::1]",      // no port
        "1.2.3.4",
        "1.2.3.4:",
        ":10007",
        "",
        " 1.2.3.4:10007",  // padded
        "1.2.3.4 :10007",
        "1.2.3.4: 10007",
        "1.2.3.4:10007 ",
        "01.2.3.4:10007",  // leading zero
        "1.2.3:10007",     // three parts
        "256.1.1.1:10007",
        "1.2.3.4:65536",
        "1.2.3.4:+1",
        "1.2.3.4:-1",
        "1.2.3.4:80:10007",      // a port in the address text
        "[fe80::1%eth0]:10007",  // zone identifiers are not addresses
        "[1.2.3.4]:10007",
        "1.2.3.4\0:10007"s,  // an embedded NUL must not hide the rest
    };
    for (const auto& text : refused) {
        EXPECT_FALSE(parse_socket_address(text)) << '"' << text << '"';
    }
}

// A bare address takes no brackets, no port, no padding, no leading zero and no zone.
TEST(IpAddressSyntax, AcceptsBareAddressesOnly) {
    EXPECT_EQ(parse_ip_address("127.0.0.1")->to_string(), "127.0.0.1");
    EXPECT_EQ(parse_ip_address("::1")->to_string(), "::1");
    for (const std::string text :
         {"[::1]", "127.0.0.1:7", "localhost", "", " ::1", "::1 ", "1.2.3.04", "fe80::1%lo"}) {
        EXPECT_FALSE(parse_ip_address(text)) << '"' << text << '"';
    }
}

// The address is joined to the port with a colon as given, without trimming it or adding brackets.
TEST(ProbeAddressText, KeepsTheAddressExactlyAsGiven) {
    EXPECT_EQ(probe_address_text(" 1.2.3.4", 10007), " 1.2.3.4:10007");
    EXPECT_EQ(probe_address_text("[::1]", 7), "[::1]:7");
}

}  // namespace
}  // namespace tarnwell
