/*
 * Sends one ICMP echo through a requestor and waits for its reply on a channel. The sender end is
 * handed to send_echo, and the receiver end is awaited here, so the reply's status and round trip
 * come back through the channel. A failed creation, a failed send or a closed channel becomes an
 * error text that is also printed to standard error. A non-success status is only returned.
 */
#include "ping/icmp_ping.hpp"

#include <asio/this_coro.hpp>
#include <string>

#include "icmp/echo_requestor.hpp"
#include "ping/address_syntax.hpp"
#include "ping/os_error.hpp"
#include "support/console_lines.hpp"

namespace tarnwell {
namespace {

constexpr std::chrono::milliseconds echo_timeout{1000};

// Only non-success statuses reach this function. success and other share the generic text.
std::string status_text(icmp::ReplyStatus status) {
    switch (status) {
        case icmp::ReplyStatus::timed_out:
            return "ICMP echo failed: timed out";
        case icmp::ReplyStatus::unreachable:
            return "ICMP echo failed: destination unreachable";
        case icmp::ReplyStatus::success:
        case icmp::ReplyStatus::other:
            break;
    }
    return "ICMP echo failed: other error";
}

void print_error(std::string_view prefix, const std::string& text) {
    write_line(ConsoleStream::error, std::string(prefix) + text);
}

}  // namespace

asio::awaitable<ProbeOutcome> icmp_ping(std::string_view ip) {
    // Parsed before any co_await, so ip need not outlive the first suspension.
    const auto target = parse_ip_address(ip);
    if (!target) {
        co_return std::unexpected(std::string(invalid_ip_address_syntax));
    }

    const auto executor = co_await asio::this_coro::executor;
    const auto requestor = icmp::create_requestor(executor, *target, {.timeout = echo_timeout});
    if (!requestor) {
        const auto text = os_error_text(requestor.error());
        print_error("Error creating pinger: ", text);
        co_return std::unexpected(text);
    }

    auto [sender, receiver] = icmp::make_reply_channel(executor);
    if (const auto sent = (*requestor)->send_echo(std::move(sender)); !sent) {
        const auto text = os_error_text(sent.error());
        print_error("Error sending ping: ", text);
        co_return std::unexpected(text);
    }
    const auto reply = co_await receiver.receive();
    if (!reply) {
        print_error("Error sending ping: ", reply_channel_closed);
        co_return std::unexpected(std::string(reply_channel_closed));
    }
    if (reply->status != icmp::ReplyStatus::success) {
        co_return std::unexpected(status_text(reply->status));
    }
    co_return reply->round_trip;
}

}  // namespace tarnwell
