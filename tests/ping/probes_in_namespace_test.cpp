// Silent, rejecting and unroutable peers exist only in a network the test builds for itself.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "network_namespace.hpp"
#include "ping/direct_ping.hpp"
#include "run_all_on_this_thread.hpp"
#include "support/console_lines.hpp"
#include "without_raw_sockets.hpp"

namespace tarnwell {
namespace {

using ::testing::ElementsAre;
using testing::PeerNetwork;
using Answer = std::expected<DirectPingResult, std::string>;

struct Case {
    const char* ip;
    const char* protocol;
    std::optional<std::string> error;  // none: a measured success
};

class ProbesInNamespace : public ::testing::Test {
  protected:
    // Builds the network and moves this thread into its client side.
    void enter(bool ping_sockets) {
        if (const auto reason = inside_.enter(ping_sockets); !reason.empty()) {
            GTEST_SKIP() << reason;
        }
        ASSERT_TRUE(inside_.entered());
    }

    void TearDown() override { inside_.leave(); }

    // All calls run at once, so the test waits for one time-out only.
    static void expect_answers(const std::vector<Case>& cases) {
        std::vector<asio::awaitable<Answer>> calls;
        for (const auto& c : cases) {
            calls.push_back(direct_ping({.ip = c.ip, .port = 10007, .protocol = c.protocol}));
        }
        const auto answers = testing::run_all_on_this_thread(std::move(calls));
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const auto& c = cases[i];
            SCOPED_TRACE(std::string(c.protocol) + " to " + c.ip);
            ASSERT_TRUE(answers[i]);
            if (c.error) {
                EXPECT_EQ(*answers[i], (DirectPingResult{1000.0, c.error}));
                continue;
            }
            EXPECT_EQ(answers[i]->error, std::nullopt);
            EXPECT_LT(*answers[i]->rtt, 1000.0);
            if (std::string(c.protocol) == "ICMP") {
                // The echo client measures whole milliseconds: on loopback mostly 0.
                EXPECT_EQ(*answers[i]->rtt, std::floor(*answers[i]->rtt));
            }
        }
    }

  private:
    testing::InsidePeerNetwork inside_;
};

TEST_F(ProbesInNamespace, UdpAndTcpToSilentRejectingAndUnroutablePeers) {
    enter(false);
    expect_answers({
        {PeerNetwork::silent_address, "UDP", "UDP ping timed out"},
        {PeerNetwork::silent_address, "TCP", "TCP connect timed out"},
        {PeerNetwork::rejecting_address, "TCP", "No route to host (os error 113)"},
        {PeerNetwork::unroutable_address, "UDP", "Network is unreachable (os error 101)"},
        {PeerNetwork::unroutable_address, "TCP", "Network is unreachable (os error 101)"},
    });
}

// The 1 s limits are rules: a silent peer is given up after 1 s and not before. The upper bound
// is generous (a busy machine) and only catches a limit that grew.
TEST_F(ProbesInNamespace, SilentPeersAreGivenUpAfterOneSecond) {
    enter(false);
    for (const char* protocol : {"UDP", "TCP", "ICMP"}) {
        SCOPED_TRACE(protocol);
        std::vector<asio::awaitable<Answer>> call;
        call.push_back(
            direct_ping({.ip = PeerNetwork::silent_address, .port = 10007, .protocol = protocol}));
        const auto start = std::chrono::steady_clock::now();
        const auto answer = testing::run_all_on_this_thread(std::move(call)).at(0);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->error);
        EXPECT_GE(elapsed, std::chrono::seconds(1));
        EXPECT_LT(elapsed, std::chrono::milliseconds(2500));
    }
}

// Raw sockets where ping sockets are not allowed (the default), ping sockets where they are.
class IcmpInNamespace : public ProbesInNamespace, public ::testing::WithParamInterface<bool> {};

TEST_P(IcmpInNamespace, EchoOutcomes) {
    enter(GetParam());
    const ConsoleCapture console;
    expect_answers({
        {"127.0.0.1", "ICMP", std::nullopt},
        {"::1", "ICMP", std::nullopt},
        {PeerNetwork::answering_address, "ICMP", std::nullopt},
        {PeerNetwork::silent_address, "ICMP", "ICMP echo failed: timed out"},
        {PeerNetwork::rejecting_address, "ICMP", "ICMP echo failed: destination unreachable"},
        {PeerNetwork::unroutable_address, "ICMP", "Network is unreachable (os error 101)"},
    });
    EXPECT_THAT(console.lines(ConsoleStream::error),
                ElementsAre("Error sending ping: Network is unreachable (os error 101)"));
}

TEST_F(ProbesInNamespace, IcmpWithoutPingOrRawSocketsCannotCreateThePinger) {
    enter(false);
    const testing::WithoutRawSockets no_raw;
    ASSERT_TRUE(no_raw.dropped());
    const ConsoleCapture console;
    expect_answers({{"127.0.0.1", "ICMP", "Operation not permitted (os error 1)"}});
    EXPECT_THAT(console.lines(ConsoleStream::error),
                ElementsAre("Error creating pinger: Operation not permitted (os error 1)"));
}

INSTANTIATE_TEST_SUITE_P(SocketKinds, IcmpInNamespace, ::testing::Bool(), [](const auto& kind) {
    return kind.param ? "PingSockets" : "RawSockets";
});

}  // namespace
}  // namespace tarnwell
