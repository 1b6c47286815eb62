/*
 * Tests tcp_ping against loopback TCP peers, run on the calling thread: a connect to IPv4 and
 * bracketed IPv6 listeners, the error text for a refused port, and rejection of addresses that do
 * not parse. Connections are counted from the listener's backlog, since it never accepts on its
 * own.
 */
#include "ping/tcp_ping.hpp"

#include <gtest/gtest.h>

#include <string>

#include "loopback_peers.hpp"
#include "open_descriptors.hpp"
#include "run_on_this_thread.hpp"

namespace tarnwell {
namespace {

using testing::ClosedTcpPort;
using testing::open_descriptor_count;
using testing::run_on_this_thread;
using testing::TcpListener;

TEST(TcpPing, ConnectsAndClosesAtOnce) {
    TcpListener listener("127.0.0.1", 0);
    ASSERT_TRUE(listener.listening());
    // Counted after the listener opened, so only descriptors tcp_ping leaves behind change it.
    const auto descriptors = open_descriptor_count();
    const auto outcome = run_on_this_thread(tcp_ping("127.0.0.1", listener.port()));
    ASSERT_TRUE(outcome) << outcome.error();
    EXPECT_GT(outcome->count(), 0);
    EXPECT_EQ(open_descriptor_count(), descriptors);
    // Exactly one waiting connection shows a single connect attempt.
    EXPECT_EQ(listener.take_connections(), 1U);
}

TEST(TcpPing, ReachesBracketedIpv6Addresses) {
    TcpListener listener("::1", 0);
    ASSERT_TRUE(listener.listening());
    const auto outcome = run_on_this_thread(tcp_ping("[::1]", listener.port()));
    EXPECT_TRUE(outcome) << outcome.error();
    EXPECT_EQ(listener.take_connections(), 1U);
}

TEST(TcpPing, ARefusedConnectionGivesTheSystemsErrorText) {
    ClosedTcpPort closed;
    EXPECT_EQ(run_on_this_thread(tcp_ping("127.0.0.1", closed.port())),
              std::unexpected("Connection refused (os error 111)"));
}

TEST(TcpPing, AddressesThatDoNotParseConnectNowhere) {
    TcpListener listener("127.0.0.1", 0);
    // A host name, IPv6 without brackets, a leading space, empty text and a port suffix are
    // refused before any connection, which the count of 0 below confirms.
    for (const std::string ip : {"localhost", "::1", " 127.0.0.1", "", "127.0.0.1:1"}) {
        EXPECT_EQ(run_on_this_thread(tcp_ping(ip, listener.port())),
                  std::unexpected("invalid socket address syntax"))
            << '"' << ip << '"';
    }
    EXPECT_EQ(listener.take_connections(), 0U);
}

}  // namespace
}  // namespace tarnwell
