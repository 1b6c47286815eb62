#include "ping/tcp_ping.hpp"

#include <asio/ip/tcp.hpp>
#include <string>

#include "ping/address_syntax.hpp"
#include "ping/deadline.hpp"
#include "ping/os_error.hpp"
#include "ping/relay_probe.hpp"

namespace tarnwell {

asio::awaitable<ProbeOutcome> tcp_ping(std::string_view ip, std::uint16_t port) {
    const auto target = parse_socket_address(probe_address_text(ip, port));
    if (!target) {
        co_return std::unexpected(std::string(invalid_socket_address_syntax));
    }

    const auto start = std::chrono::steady_clock::now();
    const asio::ip::tcp::endpoint endpoint(target->address, target->port);
    asio::ip::tcp::socket socket(co_await asio::this_coro::executor);
    std::error_code error;
    socket.open(endpoint.protocol(), error);
    if (error) {
        co_return std::unexpected(os_error_text(error));
    }

    const auto connected = co_await before_deadline(socket.async_connect(endpoint, as_result),
                                                    start + tcp_connect_limit);
    if (!connected) {
        co_return std::unexpected(std::string(tcp_connect_timed_out));
    }
    if (const auto [connect_error] = *connected; connect_error) {
        co_return std::unexpected(os_error_text(connect_error));
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    socket.close(error);  // nothing is sent or read
    co_return elapsed;
}

}  // namespace tarnwell
