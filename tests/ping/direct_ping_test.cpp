/*
 * Tests direct_ping end to end against local UDP responders and TCP listeners. Only an unknown
 * protocol comes back as an unexpected string. Every other failure is a result with an rtt of
 * 1000.0 and the error text, and a success has a measured rtt below 1000 ms and no error. Calls
 * run one by one on the test thread, or concurrently on an AsyncRuntime.
 */
#include "ping/direct_ping.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "loopback_peers.hpp"
#include "run_all_on_this_thread.hpp"
#include "run_on_this_thread.hpp"
#include "support/async_runtime.hpp"
#include "support/console_lines.hpp"
#include "support/json_writer.hpp"

namespace tarnwell {
namespace {

using testing::ClosedTcpPort;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::run_on_this_thread;
using testing::TcpListener;
using testing::UdpResponder;

using Answer = std::expected<DirectPingResult, std::string>;

// Runs one probe to completion on this thread.
Answer call(DirectPingRequest request) {
    return run_on_this_thread(direct_ping(std::move(request)));
}

DirectPingRequest args(const std::string& ip, std::uint16_t port, const std::string& protocol) {
    return {.ip = ip, .port = port, .protocol = protocol};
}

std::string describe(const DirectPingRequest& request) {
    return request.protocol + " " + request.ip + " " + std::to_string(request.port);
}

// Every failure reports the 1000 ms limit as its round trip.
DirectPingResult failed(const std::string& error) {
    return {.rtt = 1000.0, .error = error};
}

// Only the exact names UDP, TCP and ICMP pass. The protocol is checked before the address, since
// localhost would otherwise fail as bad address syntax.
TEST(DirectPing, OnlyTheExactProtocolNamesAreAccepted) {
    for (const std::string protocol :
         {"udp", "Icmp", "tcp", " UDP", "UDP ", "ICMP\n", "", "UDPX"}) {
        EXPECT_EQ(call(args("localhost", 1, protocol)), std::unexpected("Unsupported protocol"))
            << '"' << protocol << '"';
    }
}

TEST(DirectPing, UdpAndTcpAnswerWithTheSampleOrTheFailureText) {
    // An 8-byte reply still counts as a success, while a 9-byte reply fails as Message too long.
    UdpResponder fits({.reply_size = 8});
    UdpResponder too_long({.reply_size = 9});
    ASSERT_TRUE(fits.bind("127.0.0.1", 0) && too_long.bind("127.0.0.1", 0));
    fits.start();
    too_long.start();
    TcpListener listener("127.0.0.1", 0);
    ClosedTcpPort closed;

    for (const auto& success :
         {args("127.0.0.1", fits.port(), "UDP"), args("127.0.0.1", listener.port(), "TCP")}) {
        const auto answer = call(success);
        ASSERT_TRUE(answer) << describe(success);
        EXPECT_EQ(answer->error, std::nullopt) << describe(success) << ": " << *answer->error;
        EXPECT_GT(*answer->rtt, 0.0);
        EXPECT_LT(*answer->rtt, 1000.0);
    }

    const struct {
        DirectPingRequest args;
        std::string error;
    } failures[] = {
        {args("127.0.0.1", too_long.port(), "UDP"), "Message too long (os error 90)"},
        {args("127.0.0.1", closed.port(), "TCP"), "Connection refused (os error 111)"},
        {args("[::1]", fits.port(), "UDP"),
         "Address family not supported by protocol (os error 97)"},
        {args("::1", listener.port(), "TCP"), "invalid socket address syntax"},
        {args("localhost", fits.port(), "UDP"), "invalid socket address syntax"},
        {args("localhost", listener.port(), "TCP"), "invalid socket address syntax"},
    };
    for (const auto& c : failures) {
        EXPECT_EQ(call(c.args), failed(c.error)) << describe(c.args);
    }
}

TEST(DirectPing, UdpHasNoTcpFallback) {
    // A silent responder never answers, so the probe has to run out its time.
    UdpResponder silent({.silent = true});
    // An address of its own, so that the TCP port beside it is free too.
    const auto address = silent.bind_random_loopback(1, 10007).at(0);
    silent.start();
    TcpListener listener(address, 10007);
    ASSERT_TRUE(listener.listening());
    // After the UDP time-out the TCP listener on the same address and port has seen no connection.
    EXPECT_EQ(call(args(address, 10007, "UDP")), failed("UDP ping timed out"));
    EXPECT_EQ(listener.take_connections(), 0U);
}

TEST(DirectPing, IcmpRefusesAnythingButABareIpAddressSilently) {
    for (const std::string ip : {"[::1]", "localhost", "127.0.0.1:7", " 127.0.0.1", ""}) {
        const ConsoleCapture console;
        const auto answer = call(args(ip, 0, "ICMP"));
        EXPECT_THAT(console.lines(ConsoleStream::error), IsEmpty());
        EXPECT_EQ(answer, failed("invalid IP address syntax")) << '"' << ip << '"';
    }
}

// Three probes run together on two threads; each promise delivers its answer to the test thread.
// The slow UDP sample must include the responder's 200 ms delay.
TEST(DirectPing, ConcurrentCallsOnTheRunTimeAnswerIndependently) {
    UdpResponder slow({.reply_size = 4, .delay = std::chrono::milliseconds(200)});
    ASSERT_TRUE(slow.bind("127.0.0.1", 0));
    slow.start();
    ClosedTcpPort closed;

    AsyncRuntime runtime(2);
    const auto start = [&runtime](DirectPingRequest call_args) {
        // Shared ownership keeps the promise alive in the detached coroutine after start has
        // returned its future.
        auto answer = std::make_shared<std::promise<Answer>>();
        runtime.spawn_detached(
            [](DirectPingRequest a,
               std::shared_ptr<std::promise<Answer>> out) -> asio::awaitable<void> {
                out->set_value(co_await direct_ping(std::move(a)));
            }(std::move(call_args), answer));
        return answer->get_future();
    };
    auto slow_udp = start(args("127.0.0.1", slow.port(), "UDP"));
    auto refused_tcp = start(args("127.0.0.1", closed.port(), "TCP"));
    auto rejected = start(args("127.0.0.1", 1, "SCTP"));

    EXPECT_EQ(refused_tcp.get(), failed("Connection refused (os error 111)"));
    EXPECT_EQ(rejected.get(), std::unexpected("Unsupported protocol"));
    const auto udp = slow_udp.get();
    ASSERT_TRUE(udp);
    EXPECT_EQ(udp->error, std::nullopt);
    EXPECT_GE(*udp->rtt, 200.0);
    // A success writes its error as an explicit JSON null.
    EXPECT_THAT(json::write(*udp), HasSubstr(R"("error":null)"));
}

// A sample is the round trip on the path, not the time until the program got round to the reply:
// with the probe's thread kept busy for 100 ms right after the send, the loopback round trip still
// reads as well under that.
TEST(DirectPing, SamplesDoNotIncludeTheTimeTheReplyWaitedToBeRead) {
    UdpResponder echo({.reply_size = 4});
    ASSERT_TRUE(echo.bind("127.0.0.1", 0));
    echo.start();
    TcpListener listener("127.0.0.1", 0);
    for (const auto& call_args :
         {args("127.0.0.1", echo.port(), "UDP"), args("127.0.0.1", listener.port(), "TCP")}) {
        std::vector<asio::awaitable<Answer>> tasks;
        tasks.push_back(direct_ping(call_args));
        // Runs once the probe waits for its reply.
        tasks.push_back([]() -> asio::awaitable<Answer> {
            // The sleep blocks the only thread, so the reply waits unread for 100 ms; the returned
            // Answer is never checked.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            co_return Answer{};
        }());
        const auto answer = testing::run_all_on_this_thread(std::move(tasks)).at(0);
        ASSERT_TRUE(answer) << describe(call_args);
        EXPECT_EQ(answer->error, std::nullopt) << describe(call_args);
        // Under 50 ms shows the time was taken when the reply arrived, not when it was read.
        EXPECT_LT(*answer->rtt, 50.0) << describe(call_args);
    }
}

}  // namespace
}  // namespace tarnwell
