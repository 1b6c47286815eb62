#include "ping/udp_probe_warm_up.hpp"

#include <array>
#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/ip/udp.hpp>
#include <asio/this_coro.hpp>
#include <memory>
#include <string>

#include "ping/completion_token.hpp"
#include "ping/os_error.hpp"
#include "ping/udp_ping.hpp"

namespace tarnwell {
namespace {

using Answerer = asio::ip::udp::socket;

// Answers the first datagram with one of its own; ends when the socket is closed.
asio::awaitable<void> answer_once(std::shared_ptr<Answerer> answerer) {
    std::array<char, 8> buffer{};
    asio::ip::udp::endpoint sender;
    const auto [received, size] =
        co_await answerer->async_receive_from(asio::buffer(buffer), sender, as_result);
    if (!received) {
        co_await answerer->async_send_to(asio::buffer(buffer, 4), sender, as_result);
    }
}

}  // namespace

asio::awaitable<ProbeOutcome> warm_up_udp_probe() {
    const auto executor = co_await asio::this_coro::executor;
    auto answerer = std::make_shared<Answerer>(executor);
    std::error_code error;
    answerer->open(asio::ip::udp::v4(), error);
    if (!error) {
        answerer->bind({asio::ip::address_v4::loopback(), 0}, error);
    }
    if (error) {
        co_return std::unexpected(os_error_text(error));
    }
    const auto port = answerer->local_endpoint(error).port();
    // On the same executor as this task, so that the close below never runs beside it.
    asio::co_spawn(executor, answer_once(answerer), asio::detached);
    auto outcome = co_await udp_ping("127.0.0.1", port);
    answerer->close(error);
    co_return outcome;
}

}  // namespace tarnwell
