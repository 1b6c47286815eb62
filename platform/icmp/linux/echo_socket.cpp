/*
 * Opens the socket an echo goes through, trying an unprivileged ping socket first and falling back
 * to a raw socket, then sets it up. A process-wide flag per address family remembers a permission
 * refusal, so later opens skip the ping attempt. Configuration runs in a fixed order and stops at
 * the first option that fails: hop limit, then error-queue reporting for ping sockets or an ICMP
 * type filter for raw ones, then arrival stamps, then binding to the requested source.
 */
#include "icmp/linux/echo_socket.hpp"

#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio/ip/udp.hpp>
#include <atomic>
#include <cerrno>
#include <cstdint>

#include "support/receive_timestamps.hpp"

namespace tarnwell::icmp::linux_backend {
namespace {

// From <linux/icmp.h>, which clashes with the C library's ICMP headers.
constexpr int icmp_filter_option = 1;
// Bitmask of ICMPv4 types to drop: bit n set blocks type n.
struct IcmpFilter {
    std::uint32_t blocked_types;
};

std::error_code last_error() {
    return {errno, std::system_category()};
}

std::expected<void, std::error_code> set_option(int fd, int level, int name, const void* value,
                                                socklen_t size) {
    if (::setsockopt(fd, level, name, value, size) != 0) {
        return std::unexpected(last_error());
    }
    return {};
}

std::expected<void, std::error_code> set_int_option(int fd, int level, int name, int value) {
    return set_option(fd, level, name, &value, sizeof value);
}

// A raw socket sees all ICMP traffic: let through only echo replies and the errors that may
// quote our request.
std::expected<void, std::error_code> filter_raw(int fd, int family) {
    if (family == AF_INET) {
        // Bits 0, 3, 4, 11 and 12 are the types the IPv4 packet classifier accepts as replies or
        // errors; the complement blocks every other type.
        constexpr std::uint32_t passed =
            (1U << 0) | (1U << 3) | (1U << 4) | (1U << 11) | (1U << 12);
        const IcmpFilter filter{~passed};
        return set_option(fd, SOL_RAW, icmp_filter_option, &filter, sizeof filter);
    }
    icmp6_filter filter{};
    // Blocks everything first, then passes the listed types one by one.
    ICMP6_FILTER_SETBLOCKALL(&filter);
    for (const int type : {ICMP6_ECHO_REPLY, ICMP6_DST_UNREACH, ICMP6_PACKET_TOO_BIG,
                           ICMP6_TIME_EXCEEDED, ICMP6_PARAM_PROB}) {
        ICMP6_FILTER_SETPASS(type, &filter);
    }
    return set_option(fd, IPPROTO_ICMPV6, ICMP6_FILTER, &filter, sizeof filter);
}

std::expected<void, std::error_code> configure(int fd, EchoSocketKind kind, int family,
                                               const RequestorOptions& options) {
    const bool v4 = family == AF_INET;
    // Both families take the hop count as an int; the uint8_t option keeps it within 0 to 255.
    const int ttl = options.time_to_live.value_or(default_time_to_live);
    auto done = v4 ? set_int_option(fd, IPPROTO_IP, IP_TTL, ttl)
                   : set_int_option(fd, IPPROTO_IPV6, IPV6_UNICAST_HOPS, ttl);
    if (done && kind == EchoSocketKind::ping) {
        // Ping sockets report ICMP errors only through the error queue, so that reporting must be
        // switched on.
        done = v4 ? set_int_option(fd, IPPROTO_IP, IP_RECVERR, 1)
                  : set_int_option(fd, IPPROTO_IPV6, IPV6_RECVERR, 1);
    }
    if (done && kind == EchoSocketKind::raw) {
        done = filter_raw(fd, family);
    }
    if (done) {
        done = stamp_arrivals(fd);
    }
    if (done && options.source) {
        // Port 0 in a UDP endpoint serves only to build a sockaddr of the right family and size
        // for bind.
        const asio::ip::udp::endpoint source(*options.source, 0);
        if (::bind(fd, source.data(), static_cast<socklen_t>(source.size())) != 0) {
            done = std::unexpected(last_error());
        }
    }
    return done;
}

std::expected<int, std::error_code> open_kind(EchoSocketKind kind, int family) {
    // SOCK_DGRAM with an ICMP protocol is the ping socket.
    const int type = kind == EchoSocketKind::ping ? SOCK_DGRAM : SOCK_RAW;
    const int protocol =
        family == AF_INET ? static_cast<int>(IPPROTO_ICMP) : static_cast<int>(IPPROTO_ICMPV6);
    // Non-blocking because reads follow readiness waits on the executor; CLOEXEC keeps the
    // descriptor out of child processes.
    const int fd = ::socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
    if (fd < 0) {
        return std::unexpected(last_error());
    }
    return fd;
}

// Set once the system has refused a ping socket for the family: later echoes go straight to the
// raw socket.
std::atomic<bool>& ping_sockets_refused(int family) {
    // One function-local static per family, shared by every requestor of the process; relaxed
    // ordering is enough because the flag only skips an attempt.
    static std::atomic<bool> refused_v4{false};
    static std::atomic<bool> refused_v6{false};
    return family == AF_INET ? refused_v4 : refused_v6;
}

}  // namespace

std::expected<EchoSocket, std::error_code> open_echo_socket(const asio::any_io_executor& executor,
                                                            int family,
                                                            const RequestorOptions& options) {
    auto& refused = ping_sockets_refused(family);
    auto kind = EchoSocketKind::ping;
    // Starts as a failure so that, once the family is refused, the raw branch below runs without a
    // ping attempt.
    std::expected<int, std::error_code> fd = std::unexpected(std::error_code());
    if (!refused.load(std::memory_order_relaxed)) {
        fd = open_kind(kind, family);
        // Only EACCES or EPERM mark the family refused; success or any other failure stores false,
        // so the next open tries a ping socket again.
        refused.store(!fd && (fd.error().value() == EACCES || fd.error().value() == EPERM),
                      std::memory_order_relaxed);
    }
    if (!fd) {
        kind = EchoSocketKind::raw;
        // Replaces any ping error, so the caller sees the raw socket's error when both fail.
        fd = open_kind(kind, family);
    }
    if (!fd) {
        return std::unexpected(fd.error());
    }
    asio::posix::stream_descriptor descriptor(executor);
    std::error_code error;
    descriptor.assign(*fd, error);
    // The descriptor does not own the fd until assign succeeds, so it is closed by hand here.
    if (error) {
        ::close(*fd);
        return std::unexpected(error);
    }
    // From here the descriptor owns the fd, and returning early closes it along with the
    // descriptor.
    if (auto configured = configure(*fd, kind, family, options); !configured) {
        return std::unexpected(configured.error());
    }
    return EchoSocket{std::move(descriptor), kind, family};
}

}  // namespace tarnwell::icmp::linux_backend
