#include "ping/udp_ping.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "loopback_peers.hpp"
#include "open_descriptors.hpp"
#include "ping/udp_probe_warm_up.hpp"
#include "run_on_this_thread.hpp"
#include "support/receive_timestamps.hpp"

namespace tarnwell {
namespace {

using testing::open_descriptor_count;
using testing::run_on_this_thread;
using testing::UdpReplyPlan;
using testing::UdpResponder;

// The responder is destroyed when this returns, after the ping; its destructor stops the serve
// thread. A failed bind is only an EXPECT, so the case still runs.
ProbeOutcome ping_responder(const UdpReplyPlan& plan) {
    UdpResponder responder(plan);
    EXPECT_TRUE(responder.bind("127.0.0.1", 0));
    responder.start();
    return run_on_this_thread(udp_ping("127.0.0.1", responder.port()));
}

TEST(UdpPing, AnyReplyThatFitsEightBytesCountsALongerOneIsAReceiveError) {
    const struct {
        std::size_t reply_size;
        bool counts;
    } cases[] = {{0, true}, {4, true}, {8, true}, {9, false}, {1400, false}};
    keep_receive_stamping_on();  // the one socket the process keeps for it
    // Counted after keep_receive_stamping_on, so its lasting socket is not taken for a leak.
    const auto descriptors = open_descriptor_count();
    for (const auto& c : cases) {
        const auto outcome = ping_responder({.reply_size = c.reply_size});
        if (c.counts) {
            ASSERT_TRUE(outcome) << c.reply_size << ": " << outcome.error();
            EXPECT_GT(outcome->count(), 0);
        } else {
            EXPECT_EQ(outcome, std::unexpected("Message too long (os error 90)")) << c.reply_size;
        }
    }
    EXPECT_EQ(open_descriptor_count(), descriptors);
}

TEST(UdpPing, AReplyFromAnotherSenderCounts) {
    // The answer comes from the responder's spare socket, a different port than the one pinged.
    EXPECT_TRUE(ping_responder({.reply_size = 4, .from_other_socket = true}));
}

TEST(UdpPing, NoReplyWithinOneSecondTimesOut) {
    UdpResponder responder({.silent = true});
    ASSERT_TRUE(responder.bind("127.0.0.1", 0));
    responder.start();
    const auto start = std::chrono::steady_clock::now();
    const auto outcome = run_on_this_thread(udp_ping("127.0.0.1", responder.port()));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(outcome, std::unexpected("UDP ping timed out"));
    // One request shows the probe sends once and does not retry while it waits.
    EXPECT_EQ(responder.requests(), 1U);
    // The wait is a rule: never shorter than 1 s; the upper bound only catches a longer one.
    EXPECT_GE(elapsed, std::chrono::seconds(1));
    EXPECT_LT(elapsed, std::chrono::milliseconds(2500));
}

TEST(UdpPing, AddressesThatDoNotParseSendNothing) {
    UdpResponder responder({});
    ASSERT_TRUE(responder.bind("127.0.0.1", 0));
    responder.start();
    // Includes a trailing space and the short form "127.1", both rejected.
    for (const std::string ip : {"localhost", "::1", " 127.0.0.1", "127.0.0.1 ", "", "127.1"}) {
        EXPECT_EQ(run_on_this_thread(udp_ping(ip, responder.port())),
                  std::unexpected("invalid socket address syntax"))
            << '"' << ip << '"';
    }
    // No request reached the responder: every address was refused before sending.
    EXPECT_EQ(responder.requests(), 0U);
}

TEST(UdpPing, ABracketedIpv6AddressCannotBeReachedFromTheIpv4Socket) {
    // Nothing needs to listen on 10007: the family error comes before any datagram leaves.
    EXPECT_EQ(run_on_this_thread(udp_ping("[::1]", 10007)),
              std::unexpected("Address family not supported by protocol (os error 97)"));
}

TEST(UdpPing, TheStartUpWarmUpIsAnsweredByASocketOfItsOwnAndLeavesNothingOpen) {
    keep_receive_stamping_on();
    const auto descriptors = open_descriptor_count();
    const auto outcome = run_on_this_thread(warm_up_udp_probe());
    ASSERT_TRUE(outcome) << outcome.error();
    EXPECT_EQ(open_descriptor_count(), descriptors);
}

}  // namespace
}  // namespace tarnwell
