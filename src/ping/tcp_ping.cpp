#include "ping/tcp_ping.hpp"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <asio/bind_allocator.hpp>
#include <cerrno>
#include <string>

#include "ping/address_syntax.hpp"
#include "ping/completion_token.hpp"
#include "ping/os_error.hpp"
#include "ping/probe_socket.hpp"
#include "ping/relay_probe.hpp"
#include "support/socket_deadline.hpp"

namespace tarnwell {
namespace {

using std::chrono::steady_clock;

// What the kernel knows of the connection: its state and the round trip of its handshake.
std::optional<tcp_info> connection_info(int fd) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) {
        return std::nullopt;
    }
    return info;
}

// Up, or up and already closed by the peer (it may accept and close at once).
bool is_up(const std::optional<tcp_info>& info) {
    return info && (info->tcpi_state == TCP_ESTABLISHED || info->tcpi_state == TCP_CLOSE_WAIT);
}

// Why the connect failed; asked only of a connection that is not up, so that a success costs no
// call for it.
std::error_code connect_error(int fd) {
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        error = errno;
    }
    return {error, std::system_category()};
}

// Connects the non-blocking socket: the connect is started at once, and the wait for its end is
// cut off when `limit` passes. Gives what the kernel knows of the connection, if it could tell.
// On a near peer the handshake is often over when connect returns: asking first then saves
// arming the limit and the wait.
asio::awaitable<std::expected<std::optional<tcp_info>, std::string>> connect(
    ProbeTcpSocket& socket, const ProbeTcp::endpoint& target, steady_clock::time_point limit,
    const PoolAllocator<void>& allocator) {
    const int fd = socket.native_handle();
    if (::connect(fd, target.data(), static_cast<socklen_t>(target.size())) != 0 &&
        errno != EINPROGRESS) {
        co_return std::unexpected(os_error_text(last_os_error()));
    }
    auto info = connection_info(fd);
    if (!is_up(info)) {
        const SocketDeadline deadline(socket, limit, allocator);
        const auto [waited] = co_await socket.async_wait(
            ProbeTcpSocket::wait_write, asio::bind_allocator(allocator, as_result));
        if (waited) {
            co_return std::unexpected(deadline.expired() ? std::string(tcp_connect_timed_out)
                                                         : os_error_text(waited));
        }
        info = connection_info(fd);
    }
    if (is_up(info)) {
        co_return info;
    }
    if (const auto error = connect_error(fd)) {
        co_return std::unexpected(os_error_text(error));
    }
    co_return info;
}

// The kernel's own round trip of the handshake (from the SYN to its answer), when it has one
// that fits the time the connect took; otherwise that time.
std::chrono::nanoseconds connect_time(const std::optional<tcp_info>& info,
                                      steady_clock::time_point start) {
    const auto until_now = steady_clock::now() - start;
    if (info && info->tcpi_rtt > 0) {
        const std::chrono::microseconds handshake(info->tcpi_rtt);
        if (handshake <= until_now) {
            return handshake;
        }
    }
    return until_now;
}

}  // namespace

asio::awaitable<ProbeOutcome> tcp_ping(std::string_view ip, std::uint16_t port,
                                       PoolAllocator<void> allocator) {
    const auto target = parse_socket_address(probe_address_text(ip, port));
    if (!target) {
        co_return std::unexpected(std::string(invalid_socket_address_syntax));
    }

    const auto start = steady_clock::now();
    const ProbeTcp::endpoint endpoint(target->address, target->port);
    ProbeTcpSocket socket(co_await asio::this_coro::executor);
    std::error_code opened;
    socket.open(endpoint.protocol(), opened);
    if (opened) {
        co_return std::unexpected(os_error_text(opened));
    }
    const auto connected = co_await connect(socket, endpoint, start + tcp_connect_limit, allocator);
    if (!connected) {
        co_return std::unexpected(connected.error());
    }
    const auto elapsed = connect_time(*connected, start);
    std::error_code ignored;
    socket.close(ignored);  // nothing is sent or read
    co_return elapsed;
}

}  // namespace tarnwell
