#include "ping/tcp_ping.hpp"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <asio/ip/tcp.hpp>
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

// Connects the non-blocking socket: the connect is started at once, and the wait for its end is
// cut off when `limit` passes.
asio::awaitable<std::expected<void, std::string>> connect(asio::ip::tcp::socket& socket,
                                                          const asio::ip::tcp::endpoint& target,
                                                          steady_clock::time_point limit) {
    const int fd = socket.native_handle();
    if (::connect(fd, target.data(), static_cast<socklen_t>(target.size())) == 0) {
        co_return std::expected<void, std::string>{};
    }
    if (errno != EINPROGRESS) {
        co_return std::unexpected(os_error_text(last_os_error()));
    }
    const SocketDeadline deadline(socket, limit);
    const auto [waited] = co_await socket.async_wait(asio::ip::tcp::socket::wait_write, as_result);
    if (waited) {
        co_return std::unexpected(deadline.expired() ? std::string(tcp_connect_timed_out)
                                                     : os_error_text(waited));
    }
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        error = errno;
    }
    if (error != 0) {
        co_return std::unexpected(os_error_text(std::error_code(error, std::system_category())));
    }
    co_return std::expected<void, std::string>{};
}

// The kernel's own round trip of the handshake (from the SYN to its answer), when it has one
// that fits the time the connect took; otherwise that time.
std::chrono::nanoseconds connect_time(int fd, steady_clock::time_point start) {
    const auto until_now = steady_clock::now() - start;
    tcp_info info{};
    socklen_t size = sizeof info;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_rtt > 0) {
        const std::chrono::microseconds handshake(info.tcpi_rtt);
        if (handshake <= until_now) {
            return handshake;
        }
    }
    return until_now;
}

}  // namespace

asio::awaitable<ProbeOutcome> tcp_ping(std::string_view ip, std::uint16_t port) {
    const auto target = parse_socket_address(probe_address_text(ip, port));
    if (!target) {
        co_return std::unexpected(std::string(invalid_socket_address_syntax));
    }

    const auto start = steady_clock::now();
    const asio::ip::tcp::endpoint endpoint(target->address, target->port);
    asio::ip::tcp::socket socket(co_await asio::this_coro::executor);
    if (auto opened = open_probe_socket(socket, endpoint.protocol()); !opened) {
        co_return std::unexpected(os_error_text(opened.error()));
    }
    if (auto connected = co_await connect(socket, endpoint, start + tcp_connect_limit);
        !connected) {
        co_return std::unexpected(connected.error());
    }
    const auto elapsed = connect_time(socket.native_handle(), start);
    std::error_code ignored;
    socket.close(ignored);  // nothing is sent or read
    co_return elapsed;
}

}  // namespace tarnwell
