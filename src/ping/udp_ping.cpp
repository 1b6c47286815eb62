#include "ping/udp_ping.hpp"

#include <sys/socket.h>

#include <array>
#include <asio/bind_allocator.hpp>
#include <cerrno>
#include <expected>
#include <optional>
#include <string>

#include "ping/address_syntax.hpp"
#include "ping/completion_token.hpp"
#include "ping/os_error.hpp"
#include "ping/probe_socket.hpp"
#include "ping/relay_probe.hpp"
#include "support/receive_timestamps.hpp"
#include "support/socket_deadline.hpp"

namespace tarnwell {
namespace {

using std::chrono::steady_clock;

bool not_ready(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// An IPv4 socket whose arrivals the kernel stamps. Its first send binds it to "0.0.0.0:0", as an
// explicit bind would, without a call of its own.
std::expected<void, std::error_code> open_stamping_socket(ProbeUdpSocket& socket) {
    std::error_code error;
    socket.open(ProbeUdp::v4(), error);
    if (error) {
        return std::unexpected(error);
    }
    return stamp_arrivals(socket.native_handle());
}

// Sends at once; only a socket that is momentarily busy waits until it takes the datagram.
asio::awaitable<std::expected<SendInstant, std::error_code>> send_ping(
    ProbeUdpSocket& socket, const ProbeUdp::endpoint& target,
    const PoolAllocator<void>& allocator) {
    for (;;) {
        const auto sent = SendInstant::now();
        if (::sendto(socket.native_handle(), udp_ping_payload.data(), udp_ping_payload.size(), 0,
                     target.data(), static_cast<socklen_t>(target.size())) >= 0) {
            co_return sent;
        }
        if (!not_ready(errno)) {
            co_return std::unexpected(last_os_error());
        }
        if (const auto [error] = co_await socket.async_wait(
                ProbeUdpSocket::wait_write, asio::bind_allocator(allocator, as_result));
            error) {
            co_return std::unexpected(error);
        }
    }
}

// One read of the reply, with the kernel's arrival stamp. Linux cuts a longer datagram to the
// buffer without failing, so the cut is detected here and reported as the error it is elsewhere.
// None: nothing to read yet.
std::optional<std::expected<std::optional<timespec>, std::error_code>> read_reply(int fd) {
    std::array<char, udp_reply_buffer_size> buffer{};
    alignas(cmsghdr) std::array<char, receive_stamp_space> control{};
    iovec part{.iov_base = buffer.data(), .iov_len = buffer.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    if (::recvmsg(fd, &message, 0) >= 0) {
        if ((message.msg_flags & MSG_TRUNC) != 0) {
            return std::unexpected(std::error_code(EMSGSIZE, std::system_category()));
        }
        return arrival_stamp(message);
    }
    if (not_ready(errno)) {
        return std::nullopt;
    }
    return std::unexpected(last_os_error());
}

// Waits for the reply until `deadline`; the first receive error ends the wait. Gives the reply's
// arrival stamp, if it has one. A reply that is already there once the limit is armed is read
// without waiting: on a near peer that is most of them, and it saves their system calls (arming
// the limit costs one only when it is the earliest the run time has).
asio::awaitable<std::expected<std::optional<timespec>, std::string>> await_reply(
    ProbeUdpSocket& socket, steady_clock::time_point deadline,
    const PoolAllocator<void>& allocator) {
    const SocketDeadline limit(socket, deadline, allocator);
    for (;;) {
        if (auto reply = read_reply(socket.native_handle())) {
            if (!*reply) {
                co_return std::unexpected(os_error_text(reply->error()));
            }
            co_return **reply;
        }
        // Checked before each wait: a wait begun after the limit passed would not be cancelled.
        if (limit.expired()) {
            co_return std::unexpected(std::string(udp_ping_timed_out));
        }
        const auto [error] = co_await socket.async_wait(ProbeUdpSocket::wait_read,
                                                        asio::bind_allocator(allocator, as_result));
        if (error && !limit.expired()) {
            co_return std::unexpected(os_error_text(error));
        }
    }
}

}  // namespace

asio::awaitable<ProbeOutcome> udp_ping(std::string_view ip, std::uint16_t port,
                                       PoolAllocator<void> allocator) {
    const auto target = parse_socket_address(probe_address_text(ip, port));
    if (!target) {
        co_return std::unexpected(std::string(invalid_socket_address_syntax));
    }

    ProbeUdpSocket socket(co_await asio::this_coro::executor);
    if (auto opened = open_stamping_socket(socket); !opened) {
        co_return std::unexpected(os_error_text(opened.error()));
    }
    const auto sent = co_await send_ping(socket, {target->address, target->port}, allocator);
    if (!sent) {
        co_return std::unexpected(os_error_text(sent.error()));
    }
    const auto arrival =
        co_await await_reply(socket, steady_clock::now() + udp_reply_wait, allocator);
    if (!arrival) {
        co_return std::unexpected(arrival.error());
    }
    co_return round_trip(*sent, *arrival);
}

}  // namespace tarnwell
