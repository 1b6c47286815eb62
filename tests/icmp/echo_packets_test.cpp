/*
 * Tests building ICMP echo requests and deciding whether a received packet or a queued socket
 * error belongs to the echo being waited for. Helpers assemble IPv4 and IPv6 headers, echo replies
 * and ICMP error messages byte by byte, and the tests pass them to classify_packet together with
 * the address they came from. The result is a ReplyStatus for a packet about our echo, or nullopt
 * for one that is not. classify_queued_error is checked the same way against the request as it was
 * sent.
 */
#include "icmp/linux/echo_packets.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarnwell::icmp::linux_backend {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The addresses come from ranges kept for private and documentation use, so no real host is
// involved.
const auto target_v4 = asio::ip::make_address("10.0.0.2");
const auto us_v4 = asio::ip::make_address("10.0.0.1");
const auto router_v4 = asio::ip::make_address("10.0.0.254");
const auto target_v6 = asio::ip::make_address("2001:db8::2");
const auto router_v6 = asio::ip::make_address("2001:db8::ff");
// Identifier and sequence of the echo the matches below wait for.
constexpr std::uint16_t our_id = 0x1234;
constexpr std::uint16_t our_seq = 7;

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A minimal 20-byte IPv4 header: 0x45 gives version 4 and a header length of 5 words, byte 8 is
// the time to live and byte 9 the protocol. Source and destination addresses sit at offsets 12 and
// 16, and the header checksum is left zero.
Bytes ipv4_header(const asio::ip::address& source, const asio::ip::address& destination) {
    Bytes header(20, 0);
    header[0] = 0x45;
    header[8] = 64;
    header[9] = 1;  // ICMP
    const auto s = source.to_v4().to_bytes();
    const auto d = destination.to_v4().to_bytes();
    std::copy(s.begin(), s.end(), header.begin() + 12);
    std::copy(d.begin(), d.end(), header.begin() + 16);
    return header;
}

// A 40-byte IPv6 header with version 6 in the top nibble, the next-header field at offset 6 and
// the destination at offset 24; the source address stays all zero.
Bytes ipv6_header(const asio::ip::address& destination) {
    Bytes header(40, 0);
    header[0] = 0x60;
    header[6] = 58;  // ICMPv6
    const auto d = destination.to_v6().to_bytes();
    std::copy(d.begin(), d.end(), header.begin() + 24);
    return header;
}

// Only the type byte changes, so the checksum stays as it was computed for the original type.
Bytes with_type(Bytes icmp, std::uint8_t type) {
    icmp[0] = type;
    return icmp;
}

// An IPv4 echo reply with no IP header in front, made by turning a request into type 0.
Bytes reply_v4(std::uint16_t id, std::uint16_t seq) {
    return with_type(make_echo_request(false, id, seq), 0);
}

// An ICMP error header (type, code 1) followed by what it quotes.
Bytes error_message(std::uint8_t type, const Bytes& quoted) {
    // Eight header bytes: type, code 1, a zero checksum and four zero unused bytes.
    return concat({{type, 1, 0, 0, 0, 0, 0, 0}, quoted});
}

// 40 bytes are the 8-byte echo header plus 32 zero data bytes; identifier and sequence are
// big-endian at offsets 4 and 6.
TEST(EchoRequest, CarriesTheEchoHeaderAValidChecksumAndThirtyTwoZeroBytes) {
    const auto v4 = make_echo_request(false, our_id, our_seq);
    ASSERT_EQ(v4.size(), 40U);
    EXPECT_EQ(v4[0], 8);
    EXPECT_EQ((v4[4] << 8) | v4[5], our_id);
    EXPECT_EQ((v4[6] << 8) | v4[7], our_seq);
    EXPECT_TRUE(std::all_of(v4.begin() + 8, v4.end(), [](auto b) { return b == 0; }));
    std::uint32_t sum = 0;
    // The size is even, so i + 1 stays in range; the bytes are added as big-endian 16-bit words
    // and the carry is folded back once.
    for (std::size_t i = 0; i < v4.size(); i += 2) {
        sum += static_cast<std::uint32_t>((v4[i] << 8) | v4[i + 1]);
    }
    sum = (sum & 0xffff) + (sum >> 16);
    EXPECT_EQ(sum, 0xffffU);  // the one's-complement sum over a checksummed packet

    // An IPv6 request carries type 128 instead of 8.
    EXPECT_EQ(make_echo_request(true, our_id, our_seq)[0], 128);
}

TEST(ClassifyPacket, RawIpv4SocketsMatchIdentifierSequenceAndSender) {
    // The last field is true only here, where every packet starts with an IPv4 header; in the
    // other tests it is false and packets start at the ICMP header.
    const EchoMatch match{target_v4, our_id, our_seq, true};
    const auto request = make_echo_request(false, our_id, our_seq);
    const auto from_target = ipv4_header(target_v4, us_v4);
    // An error quotes the IP header we sent plus our request, so the quoted destination is the
    // target.
    const auto quoted = concat({ipv4_header(us_v4, target_v4), request});

    const struct {
        const char* what;
        Bytes packet;
        asio::ip::address source;
        std::optional<ReplyStatus> status;
    } cases[] = {
        {"our reply", concat({from_target, reply_v4(our_id, our_seq)}), target_v4,
         ReplyStatus::success},
        {"our own outgoing request", concat({ipv4_header(us_v4, target_v4), request}), us_v4,
         std::nullopt},
        {"another identifier", concat({from_target, reply_v4(1, our_seq)}), target_v4,
         std::nullopt},
        {"another sequence", concat({from_target, reply_v4(our_id, 8)}), target_v4, std::nullopt},
        {"our reply from another host", concat({from_target, reply_v4(our_id, our_seq)}), router_v4,
         std::nullopt},
        {"unreachable quoting our request", concat({from_target, error_message(3, quoted)}),
         router_v4, ReplyStatus::unreachable},
        {"time exceeded quoting our request", concat({from_target, error_message(11, quoted)}),
         router_v4, ReplyStatus::other},
        {"unreachable about another destination",
         concat({from_target, error_message(3, concat({ipv4_header(us_v4, router_v4), request}))}),
         router_v4, std::nullopt},
        {"unreachable quoting a cut request",
         concat({from_target, error_message(3, Bytes(quoted.begin(), quoted.begin() + 24))}),
         router_v4, std::nullopt},
        {"a redirect", concat({from_target, error_message(5, quoted)}), router_v4, std::nullopt},
        {"an empty packet", {}, target_v4, std::nullopt},
        {"a cut IP header", Bytes(from_target.begin(), from_target.begin() + 10), target_v4,
         std::nullopt},
        {"an IP header longer than the packet", concat({Bytes{0x4f}, Bytes(30, 0)}), target_v4,
         std::nullopt},
    };
    // The source argument, not the source in the packet's header, decides the sender: our reply
    // with a target header but a router source is refused, while errors from the router are
    // accepted. A cut request of 24 bytes ends before the identifier and sequence at ICMP offsets
    // 4 to 7. A first byte of 0x4f claims a 60-byte header in a 31-byte packet.
    for (const auto& c : cases) {
        EXPECT_EQ(classify_packet(match, c.packet, c.source), c.status) << c.what;
    }
}

TEST(ClassifyPacket, PingSocketsLeaveTheIdentifierToTheSystem) {
    // With no identifier to compare, a reply with any identifier matches as long as its sequence
    // is ours.
    const EchoMatch match{target_v4, std::nullopt, our_seq, false};
    EXPECT_EQ(classify_packet(match, reply_v4(0x4321, our_seq), target_v4), ReplyStatus::success);
    EXPECT_EQ(classify_packet(match, reply_v4(0x4321, 9), target_v4), std::nullopt);
}

TEST(ClassifyPacket, Icmpv6RepliesAndErrors) {
    const EchoMatch match{target_v6, our_id, our_seq, false};
    const auto request = make_echo_request(true, our_id, our_seq);
    const auto quoting = [&request](const asio::ip::address& destination) {
        // An ICMPv6 error is 4 header bytes written by the caller, 4 unused bytes, then our IPv6
        // header and request; type 1 maps to unreachable and type 3 to other.
        return concat({Bytes(4, 0), ipv6_header(destination), request});  // 4 unused bytes first
    };
    EXPECT_EQ(classify_packet(match, with_type(request, 129), target_v6), ReplyStatus::success);
    // Our own request, type 128, is not a reply.
    EXPECT_EQ(classify_packet(match, request, target_v6), std::nullopt);
    EXPECT_EQ(classify_packet(match, with_type(request, 129), router_v6), std::nullopt);
    EXPECT_EQ(classify_packet(match, concat({Bytes{1, 3, 0, 0}, quoting(target_v6)}), router_v6),
              ReplyStatus::unreachable);
    EXPECT_EQ(classify_packet(match, concat({Bytes{3, 0, 0, 0}, quoting(target_v6)}), router_v6),
              ReplyStatus::other);
    EXPECT_EQ(classify_packet(match, concat({Bytes{1, 3, 0, 0}, quoting(router_v6)}), router_v6),
              std::nullopt);
}

TEST(ClassifyQueuedError, MatchesBySequenceAndMapsTheIcmpType) {
    const EchoMatch v4{target_v4, std::nullopt, our_seq, false};
    const auto sent = make_echo_request(false, 0x4321, our_seq);
    const auto queued = [](std::uint8_t origin, std::uint8_t type) {
        // Only the origin and ICMP type vary; the other fields stay fixed for every case.
        return QueuedError{113, origin, type, 1, 0, 0, 0};
    };
    EXPECT_EQ(classify_queued_error(v4, queued(error_origin_icmp, 3), sent),
              ReplyStatus::unreachable);
    EXPECT_EQ(classify_queued_error(v4, queued(error_origin_icmp, 11), sent), ReplyStatus::other);
    // An origin other than ICMP still ends the echo, as other.
    EXPECT_EQ(classify_queued_error(v4, queued(1, 0), sent), ReplyStatus::other);  // local failure
    EXPECT_EQ(classify_queued_error(v4, queued(error_origin_icmp, 3),
                                    make_echo_request(false, 0x4321, 99)),
              std::nullopt);
    // Four bytes are too short to carry a sequence, so nothing matches.
    EXPECT_EQ(classify_queued_error(v4, queued(error_origin_icmp, 3), Bytes(4, 8)), std::nullopt);

    const EchoMatch v6{target_v6, std::nullopt, our_seq, false};
    // IPv6 errors need the ICMPv6 origin; ICMPv6 type 1 maps to unreachable.
    EXPECT_EQ(classify_queued_error(v6, queued(error_origin_icmp6, 1),
                                    make_echo_request(true, 1, our_seq)),
              ReplyStatus::unreachable);
}

}  // namespace
}  // namespace tarnwell::icmp::linux_backend
