#include "ping/udp_ping.hpp"

#include <sys/socket.h>

#include <array>
#include <asio/ip/udp.hpp>
#include <cerrno>
#include <expected>
#include <string>

#include "ping/address_syntax.hpp"
#include "ping/deadline.hpp"
#include "ping/os_error.hpp"
#include "ping/relay_probe.hpp"

namespace tarnwell {
namespace {

using std::chrono::steady_clock;

enum class ReadAttempt { received, not_ready };

// One non-blocking read into the reply buffer. Linux cuts a longer datagram to the buffer without
// failing, so the cut is detected here and reported as the error it is elsewhere.
std::expected<ReadAttempt, std::error_code> read_reply(asio::ip::udp::socket& socket) {
    std::array<char, udp_reply_buffer_size> buffer{};
    iovec part{.iov_base = buffer.data(), .iov_len = buffer.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    if (::recvmsg(socket.native_handle(), &message, MSG_DONTWAIT) >= 0) {
        if ((message.msg_flags & MSG_TRUNC) != 0) {
            return std::unexpected(std::error_code(EMSGSIZE, std::system_category()));
        }
        return ReadAttempt::received;
    }
    const int error = errno;
    if (error == EAGAIN || error == EWOULDBLOCK || error == EINTR) {
        return ReadAttempt::not_ready;
    }
    return std::unexpected(std::error_code(error, std::system_category()));
}

// Waits for the reply until `deadline`; the first receive error ends the wait.
asio::awaitable<std::expected<void, std::string>> await_reply(asio::ip::udp::socket& socket,
                                                              steady_clock::time_point deadline) {
    for (;;) {
        const auto ready = co_await before_deadline(
            socket.async_wait(asio::ip::udp::socket::wait_read, as_result), deadline);
        if (!ready) {
            co_return std::unexpected(std::string(udp_ping_timed_out));
        }
        if (const auto [error] = *ready; error) {
            co_return std::unexpected(os_error_text(error));
        }
        const auto attempt = read_reply(socket);
        if (!attempt) {
            co_return std::unexpected(os_error_text(attempt.error()));
        }
        if (*attempt == ReadAttempt::received) {
            co_return std::expected<void, std::string>{};
        }
    }
}

}  // namespace

asio::awaitable<ProbeOutcome> udp_ping(std::string_view ip, std::uint16_t port) {
    const auto target = parse_socket_address(probe_address_text(ip, port));
    if (!target) {
        co_return std::unexpected(std::string(invalid_socket_address_syntax));
    }

    asio::ip::udp::socket socket(co_await asio::this_coro::executor);
    std::error_code error;
    socket.open(asio::ip::udp::v4(), error);
    if (!error) {
        socket.bind({asio::ip::address_v4::any(), 0}, error);
    }
    if (error) {
        co_return std::unexpected(os_error_text(error));
    }

    const auto start = steady_clock::now();
    const auto [send_error, sent] = co_await socket.async_send_to(
        asio::buffer(udp_ping_payload.data(), udp_ping_payload.size()),
        asio::ip::udp::endpoint(target->address, target->port), as_result);
    if (send_error) {
        co_return std::unexpected(os_error_text(send_error));
    }

    const auto reply = co_await await_reply(socket, steady_clock::now() + udp_reply_wait);
    if (!reply) {
        co_return std::unexpected(reply.error());
    }
    co_return steady_clock::now() - start;
}

}  // namespace tarnwell
