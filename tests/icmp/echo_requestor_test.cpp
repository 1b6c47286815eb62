// The echo client against real sockets, in a network the test builds: raw sockets where ping
// sockets are not allowed (the default of a new namespace), ping sockets where they are.

#include "icmp/echo_requestor.hpp"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>

#include "icmp/linux/echo_socket.hpp"
#include "network_namespace.hpp"
#include "run_all_on_this_thread.hpp"

namespace tarnwell::icmp {
namespace {

using linux_backend::EchoSocketKind;
using tarnwell::testing::PeerNetwork;
using namespace std::chrono_literals;

// The parameter is true when the namespace allows ping sockets and false when only raw sockets
// work.
class EchoRequestorInNamespace : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        // A non-empty reason means the network could not be built, so the test is skipped instead
        // of failed.
        if (const auto reason = inside_.enter(ping_sockets()); !reason.empty()) {
            GTEST_SKIP() << reason;
        }
        // Makes sure the thread really moved into the namespace before any socket is opened.
        ASSERT_TRUE(inside_.entered());
    }

    // Leaves the namespace, so later tests on this thread start outside it.
    void TearDown() override { inside_.leave(); }

    [[nodiscard]] bool ping_sockets() const { return GetParam(); }

  private:
    testing::InsidePeerNetwork inside_;
};

// The result of getsockopt is not checked; value starts at 0 so a failed call reads as 0 and fails
// the expectation.
int int_option(int fd, int level, int name) {
    int value = 0;
    socklen_t size = sizeof value;
    getsockopt(fd, level, name, &value, &size);
    return value;
}

TEST_P(EchoRequestorInNamespace, OpensTheSocketKindTheSystemAllowsWithTimeToLive128) {
    asio::io_context io;
    const auto expected = ping_sockets() ? EchoSocketKind::ping : EchoSocketKind::raw;
    // Both address families must open the kind the namespace permits, and both set a hop limit of
    // 128.
    auto v4 = linux_backend::open_echo_socket(io.get_executor(), AF_INET, {});
    auto v6 = linux_backend::open_echo_socket(io.get_executor(), AF_INET6, {});
    ASSERT_TRUE(v4 && v6);
    EXPECT_EQ(v4->kind, expected);
    EXPECT_EQ(v6->kind, expected);
    EXPECT_EQ(int_option(v4->descriptor.native_handle(), IPPROTO_IP, IP_TTL), 128);
    EXPECT_EQ(int_option(v6->descriptor.native_handle(), IPPROTO_IPV6, IPV6_UNICAST_HOPS), 128);
}

// One echo through the full path: requestor, reply channel, send, then wait. Failures are recorded
// with ADD_FAILURE and returned as nullopt, so the other echoes running alongside still complete.
asio::awaitable<std::optional<EchoReply>> echo(std::string ip) {
    const auto executor = co_await asio::this_coro::executor;
    const auto requestor = create_requestor(executor, asio::ip::make_address(ip), {});
    if (!requestor) {
        ADD_FAILURE() << "no requestor for " << ip << ": " << requestor.error().message();
        co_return std::nullopt;
    }
    auto [sender, receiver] = make_reply_channel(executor);
    if (const auto sent = (*requestor)->send_echo(std::move(sender)); !sent) {
        ADD_FAILURE() << "echo to " << ip << " not sent: " << sent.error().message();
        co_return std::nullopt;
    }
    co_return co_await receiver.receive();
}

TEST_P(EchoRequestorInNamespace, EachEchoGetsOneReplyWithItsStatus) {
    std::vector<asio::awaitable<std::optional<EchoReply>>> echoes;
    // The order matters for the checks below: indices 0 to 2 answer, 3 is silent and 4 rejects.
    for (const char* ip : {"127.0.0.1", "::1", PeerNetwork::answering_address,
                           PeerNetwork::silent_address, PeerNetwork::rejecting_address}) {
        echoes.push_back(echo(ip));
    }
    // All echoes run at once on this thread, so the silent peer's time-out is waited out only
    // once.
    const auto replies = tarnwell::testing::run_all_on_this_thread(std::move(echoes));
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(replies[i]) << i;
        EXPECT_EQ(replies[i]->status, ReplyStatus::success) << i;
        EXPECT_LT(replies[i]->round_trip, 1000ms) << i;
    }
    // A silent peer yields exactly the limit as its round trip, not a measured time.
    EXPECT_EQ(replies[3], (EchoReply{ReplyStatus::timed_out, 1000ms}));
    ASSERT_TRUE(replies[4]);
    EXPECT_EQ(replies[4]->status, ReplyStatus::unreachable);
}

// While an echo is outstanding a second send fails with operation_in_progress. Dropping the
// requestor closes the waiting channel, so the receive gives no value instead of the timed_out
// reply the silent peer would otherwise produce.
TEST_P(EchoRequestorInNamespace, OneEchoAtATimeAndReleaseClosesAWaitingChannel) {
    std::vector<asio::awaitable<bool>> run;
    run.push_back([]() -> asio::awaitable<bool> {
        const auto executor = co_await asio::this_coro::executor;
        auto requestor =
            create_requestor(executor, asio::ip::make_address(PeerNetwork::silent_address), {});
        EXPECT_TRUE(requestor);
        auto [sender, receiver] = make_reply_channel(executor);
        EXPECT_TRUE((*requestor)->send_echo(std::move(sender)));
        auto [second, unused] = make_reply_channel(executor);
        EXPECT_EQ((*requestor)->send_echo(std::move(second)).error(),
                  std::make_error_code(std::errc::operation_in_progress));
        requestor->reset();
        co_return !(co_await receiver.receive()).has_value();
    }());
    EXPECT_TRUE(tarnwell::testing::run_all_on_this_thread(std::move(run)).at(0));
}

// Names each instance after its socket kind.
INSTANTIATE_TEST_SUITE_P(SocketKinds, EchoRequestorInNamespace, ::testing::Bool(),
                         [](const auto& kind) {
                             return kind.param ? "PingSockets" : "RawSockets";
                         });

}  // namespace
}  // namespace tarnwell::icmp
