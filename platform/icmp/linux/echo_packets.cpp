/*
 * Builds the echo request bytes and decides, for each packet or queued error the socket yields,
 * whether it settles the echo in flight and with what status. Every decision starts from an
 * EchoMatch describing that request. Received packets first lose any IPv4 header; echo replies are
 * then matched by identifier, sequence and sender, and ICMP errors by the IP packet they quote.
 * Queued errors from ping sockets are matched against the request as the system sent it.
 */
#include "icmp/linux/echo_packets.hpp"

#include <algorithm>
#include <array>

#include "icmp/echo_requestor.hpp"

namespace tarnwell::icmp::linux_backend {
namespace {

// The ICMP header is 8 bytes: type, code, a 16-bit checksum, then the identifier at offset 4 and
// the sequence at offset 6.
constexpr std::size_t icmp_header_size = 8;
// Only the fixed IPv6 header, which the quoted-packet check skips to reach the ICMPv6 message.
constexpr std::size_t ipv6_header_size = 40;

// Types of the two ICMP versions that matter here.
struct IcmpTypes {
    std::uint8_t echo_request;
    std::uint8_t echo_reply;
    std::uint8_t unreachable;
    std::array<std::uint8_t, 3> other_errors;  // time exceeded, parameter problem, …
};
constexpr IcmpTypes icmp_v4{8, 0, 3, {11, 12, 4}};
constexpr IcmpTypes icmp_v6{128, 129, 1, {2, 3, 4}};

// The target's family picks the type table, so one match never mixes ICMPv4 and ICMPv6 types.
const IcmpTypes& types_for(const asio::ip::address& target) {
    return target.is_v6() ? icmp_v6 : icmp_v4;
}

// Big-endian read, the network order of ICMP fields: bytes 0x12 0x34 at `at` give 0x1234. The
// caller must keep at + 1 in range.
std::uint16_t read_u16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

// Compares the target's 4 or 16 address bytes with the start of `bytes`; a span shorter than the
// address never matches.
bool same_bytes(std::span<const std::uint8_t> bytes, const asio::ip::address& address) {
    if (address.is_v4()) {
        const auto raw = address.to_v4().to_bytes();
        return bytes.size() >= raw.size() && std::equal(raw.begin(), raw.end(), bytes.begin());
    }
    const auto raw = address.to_v6().to_bytes();
    return bytes.size() >= raw.size() && std::equal(raw.begin(), raw.end(), bytes.begin());
}

// Our echo request as quoted at the start of `icmp`.
bool is_our_request(const EchoMatch& match, std::span<const std::uint8_t> icmp,
                    bool check_identifier) {
    // With check_identifier false the identifier is skipped even when the match has one, and a
    // match without an identifier skips it anyway; the sequence is always compared.
    return icmp.size() >= icmp_header_size && icmp[0] == types_for(match.target).echo_request &&
           (!check_identifier || !match.identifier || read_u16(icmp, 4) == *match.identifier) &&
           read_u16(icmp, 6) == match.sequence;
}

// The IP packet quoted by an ICMP error: ours when it went to the target and carries our request.
bool quotes_our_request(const EchoMatch& match, std::span<const std::uint8_t> quoted) {
    if (match.target.is_v4()) {
        if (quoted.size() < 20 || (quoted[0] >> 4) != 4) {
            return false;
        }
        // The header length is the low nibble in 32-bit words: 0x45 gives 5 * 4 = 20 bytes, so
        // IPv4 options are skipped before the quoted ICMP header.
        const std::size_t header = static_cast<std::size_t>(quoted[0] & 0x0f) * 4;
        // Byte 9 is the IPv4 protocol (1 is ICMP) and the destination address starts at byte 16;
        // it must be the target.
        return header >= 20 && quoted.size() >= header && quoted[9] == 1 &&
               same_bytes(quoted.subspan(16), match.target) &&
               is_our_request(match, quoted.subspan(header), true);
    }
    // In the IPv6 header byte 6 is the next header (58 is ICMPv6) and the destination address
    // starts at byte 24.
    return quoted.size() >= ipv6_header_size && (quoted[0] >> 4) == 6 && quoted[6] == 58 &&
           same_bytes(quoted.subspan(24), match.target) &&
           is_our_request(match, quoted.subspan(ipv6_header_size), true);
}

// Maps an ICMP type to the status an error of that type settles; none for types that are not
// errors here, such as echo requests or replies.
std::optional<ReplyStatus> error_status(const IcmpTypes& types, std::uint8_t type) {
    if (type == types.unreachable) {
        return ReplyStatus::unreachable;
    }
    if (std::ranges::find(types.other_errors, type) != types.other_errors.end()) {
        return ReplyStatus::other;
    }
    return std::nullopt;
}

// The ICMP message inside what the socket delivered.
std::optional<std::span<const std::uint8_t>> icmp_message(const EchoMatch& match,
                                                          std::span<const std::uint8_t> packet) {
    // Ping sockets and raw IPv6 sockets hand over the ICMP message alone.
    if (!match.with_ip_header) {
        return packet;
    }
    if (packet.empty() || (packet[0] >> 4) != 4) {
        return std::nullopt;
    }
    const std::size_t header = static_cast<std::size_t>(packet[0] & 0x0f) * 4;
    if (header < 20 || packet.size() < header) {
        return std::nullopt;
    }
    return packet.subspan(header);
}

// The one's-complement sum of big-endian 16-bit words; an odd last byte counts as the high byte of
// a zero-padded word. Carries are folded back: 0x1FFFE becomes 0xFFFE + 1 = 0xFFFF, whose
// complement 0x0000 is returned.
std::uint16_t internet_checksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        sum += read_u16(bytes, i);
    }
    if (bytes.size() % 2 != 0) {
        sum += static_cast<std::uint32_t>(bytes.back()) << 8;
    }
    while ((sum >> 16) != 0) {
        sum = (sum & 0xffff) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(~sum);
}

}  // namespace

std::vector<std::uint8_t> make_echo_request(bool ipv6, std::uint16_t identifier,
                                            std::uint16_t sequence) {
    // The vector starts all zero, so the code, the checksum field and the payload are zero when
    // the checksum is summed.
    std::vector<std::uint8_t> packet(icmp_header_size + echo_payload_size, 0);
    packet[0] = ipv6 ? icmp_v6.echo_request : icmp_v4.echo_request;
    packet[4] = static_cast<std::uint8_t>(identifier >> 8);
    packet[5] = static_cast<std::uint8_t>(identifier & 0xff);
    packet[6] = static_cast<std::uint8_t>(sequence >> 8);
    packet[7] = static_cast<std::uint8_t>(sequence & 0xff);
    // For a header 08 00 00 00 00 01 00 01 with zero payload the words sum to 0x0802, so bytes 2
    // and 3 get the complement 0xF7FD.
    if (!ipv6) {
        const auto checksum = internet_checksum(packet);
        packet[2] = static_cast<std::uint8_t>(checksum >> 8);
        packet[3] = static_cast<std::uint8_t>(checksum & 0xff);
    }
    return packet;
}

std::optional<ReplyStatus> classify_packet(const EchoMatch& match,
                                           std::span<const std::uint8_t> packet,
                                           const asio::ip::address& source) {
    const auto icmp = icmp_message(match, packet);
    if (!icmp || icmp->size() < icmp_header_size) {
        return std::nullopt;
    }
    const auto& types = types_for(match.target);
    const std::uint8_t type = (*icmp)[0];
    // An echo reply counts only from the target itself; a raw socket also sees replies to other
    // requests and its own outgoing requests, which fall through to none.
    if (type == types.echo_reply) {
        const bool ours = (!match.identifier || read_u16(*icmp, 4) == *match.identifier) &&
                          read_u16(*icmp, 6) == match.sequence && source == match.target;
        return ours ? std::optional(ReplyStatus::success) : std::nullopt;
    }
    // An error comes from whichever router gave up, so it is matched by the request it quotes.
    const auto status = error_status(types, type);
    if (!status || !quotes_our_request(match, icmp->subspan(icmp_header_size))) {
        return std::nullopt;
    }
    return status;
}

std::optional<ReplyStatus> classify_queued_error(const EchoMatch& match, const QueuedError& error,
                                                 std::span<const std::uint8_t> sent) {
    // The system rewrote the identifier on the way out; the sequence is still ours.
    if (!is_our_request(match, sent, false)) {
        // None tells the reader to move on to the next queued record.
        return std::nullopt;
    }
    const auto icmp_origin = match.target.is_v6() ? error_origin_icmp6 : error_origin_icmp;
    if (error.origin != icmp_origin) {
        return ReplyStatus::other;  // a local failure, e.g. no route
    }
    // An ICMP origin whose type is neither unreachable nor a listed error still settles the echo,
    // as other.
    return error_status(types_for(match.target), error.icmp_type).value_or(ReplyStatus::other);
}

}  // namespace tarnwell::icmp::linux_backend
