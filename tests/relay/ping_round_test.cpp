// Rounds against responders on 127.x.y.z at the relay port, each test on addresses of its own.

#include "relay/ping_round.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <asio/co_spawn.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/use_future.hpp>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "diagnostics/diagnostics_texts.hpp"
#include "http/client.hpp"
#include "loopback_peers.hpp"
#include "native/fake_service.hpp"
#include "ping/relay_probe.hpp"
#include "ping/udp_ping.hpp"
#include "relay/recorders.hpp"
#include "run_on_this_thread.hpp"
#include "support/async_runtime.hpp"
#include "testkit/busy_runtime.hpp"
#include "testkit/poison.hpp"

namespace tarnwell {
namespace {

using namespace std::chrono_literals;
using namespace asio::experimental::awaitable_operators;
using ::testing::ElementsAre;
using testing::run_on_this_thread;
using testing::TcpListener;
using testing::UdpReplyPlan;
using testing::UdpResponder;
using ::testing::UnorderedElementsAre;

StaticNode relay_node(const std::string& ip, std::uint32_t sid) {
    return {.hostname = "relay-" + std::to_string(sid),
            .ip = ip,
            .location = "test",
            .orvmeshd_pktloss_hiccup = 0,
            .orvmeshd_pktloss_rate = 0,
            .orvrttd_pktloss_rate = 0,
            .sid = sid};
}

// Responders at the relay port on random loopback addresses of their own.
struct RelayPeers {
    RelayPeers(std::size_t count, const UdpReplyPlan& plan) : responder(plan) {
        addresses = responder.bind_random_loopback(count, relay_probe_port);
        responder.start();
    }
    UdpResponder responder;
    std::vector<std::string> addresses;
};

// A cycle with its first round begun, the round's reports of finished nodes, and the cycle's
// samples.
class RoundTest : public ::testing::Test {
  protected:
    void begin_round(std::uint64_t limit) {
        record_cycle_started(diagnostics_, limit);
        record_round_started(diagnostics_, 0);
    }

    void run_round(std::vector<StaticNode> nodes, std::uint64_t limit) {
        run_on_this_thread(
            run_ping_round(std::move(nodes), samples_, diagnostics_, limit, collect_reports()));
    }

    // Each report as "completed/total".
    NodeDone collect_reports() {
        return [this](std::uint64_t completed, std::uint64_t total) {
            const std::lock_guard lock(reports_mutex_);
            reports_.push_back(std::to_string(completed) + "/" + std::to_string(total));
        };
    }

    RoundDiagnostics round_record() {
        auto state = diagnostics_.lock();
        return state->relay.recent_cycles.back().rounds.back();
    }

    std::vector<std::string> reports() {
        const std::lock_guard lock(reports_mutex_);
        return reports_;
    }

    std::unordered_map<std::uint32_t, std::vector<double>> samples() { return *samples_->lock(); }

    AsyncRuntime runtime_{1};
    DiagnosticsState diagnostics_ = new_diagnostics_state();
    std::shared_ptr<CycleSamples> samples_ = std::make_shared<CycleSamples>();

  private:
    std::mutex reports_mutex_;
    std::vector<std::string> reports_;
};

TEST_F(RoundTest, AnsweringNodesAddOneSampleEachAndProgressCountsUpInOrder) {
    begin_round(0);
    RelayPeers peers(3, {.reply_size = 4});
    // The last two nodes share a sid: their samples go to one list.
    run_round({relay_node(peers.addresses[0], 7), relay_node(peers.addresses[1], 9),
               relay_node(peers.addresses[2], 9)},
              0);

    const auto by_sid = samples();
    ASSERT_EQ(by_sid.size(), 2U);
    EXPECT_EQ(by_sid.at(7).size(), 1U);
    EXPECT_EQ(by_sid.at(9).size(), 2U);
    EXPECT_GT(by_sid.at(7).front(), 0.0);
    EXPECT_THAT(reports(), ElementsAre("1/3", "2/3", "3/3"));
    const auto record = round_record();
    EXPECT_EQ(record.completed_nodes, 3U);
    EXPECT_EQ(record.udp_successes, 3U);
    EXPECT_EQ(record.udp_failures + record.tcp_successes + record.tcp_failures, 0U);
    EXPECT_EQ(peers.responder.requests(), 3U);
}

TEST_F(RoundTest, AFailedUdpAttemptFallsBackToTcpAndBothAreRecorded) {
    begin_round(0);
    RelayPeers too_long(1, {.reply_size = 9});
    TcpListener listener(too_long.addresses[0], relay_probe_port);
    ASSERT_TRUE(listener.listening());
    RelayPeers silent(1, {.silent = true});  // and nothing listens for TCP there

    run_round({relay_node(too_long.addresses[0], 1), relay_node("localhost", 2),
               relay_node("::1", 3), relay_node(silent.addresses[0], 4)},
              0);

    EXPECT_THAT(samples(), ::testing::ElementsAre(::testing::Key(1U)));  // only the TCP success
    EXPECT_EQ(listener.take_connections(), 1U);
    EXPECT_EQ(reports().size(), 4U);
    const auto record = round_record();
    EXPECT_EQ(record.completed_nodes, 4U);
    EXPECT_EQ(record.udp_successes, 0U);
    EXPECT_EQ(record.udp_failures, 4U);
    EXPECT_EQ(record.tcp_successes, 1U);
    EXPECT_EQ(record.tcp_failures, 3U);
    std::vector<std::string> errors;
    for (const auto& error : record.recent_errors) {
        errors.push_back(std::to_string(error.sid) + " " + std::string(text_of(error.protocol)) +
                         " " + error.message);
    }
    EXPECT_THAT(errors,
                UnorderedElementsAre(
                    "1 UDP Message too long (os error 90)", "2 UDP invalid socket address syntax",
                    "2 TCP invalid socket address syntax", "3 UDP invalid socket address syntax",
                    "3 TCP invalid socket address syntax", "4 UDP UDP ping timed out",
                    "4 TCP Connection refused (os error 111)"));
}

TEST_F(RoundTest, TheLimitBoundsTheNodesInProgressAndNodesStartInListOrder) {
    const struct {
        std::uint64_t limit;
        std::size_t most_in_progress;
    } cases[] = {{1, 1}, {2, 2}, {0, 5}, {10, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.limit));
        begin_round(c.limit);
        RelayPeers peers(5, {.reply_size = 4, .delay = std::chrono::milliseconds(150)});
        std::vector<StaticNode> nodes;
        for (std::uint32_t i = 0; i < 5; ++i) {
            nodes.push_back(relay_node(peers.addresses[i], i));
        }
        run_round(nodes, c.limit);
        EXPECT_EQ(peers.responder.max_in_flight(), c.most_in_progress);
        if (c.limit == 1) {
            EXPECT_THAT(peers.responder.arrivals(), ElementsAre(0, 1, 2, 3, 4));
        }
    }
}

TEST_F(RoundTest, AnEmptyListEndsAtOnceWithoutProbesRecordsOrReports) {
    // No cycle has begun, so any recorder call would fail the round.
    run_round({}, 0);
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(samples().empty());
}

// The round's diagnostics handle lives in the calling coroutine and is freed the moment the
// round returns: a probe still running afterwards would touch freed memory (caught by the
// sanitizer build) or report a node late.
TEST_F(RoundTest, AnInternalFaultEndsTheRoundAndNoProbeOutlivesIt) {
    const struct {
        const char* what;
        bool begin_cycle;
        bool poison_diagnostics;
        bool poison_samples;
    } cases[] = {
        {"a recorder without a current cycle", false, false, false},
        {"an unusable diagnostics lock", true, true, false},
        {"unusable cycle samples", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RelayPeers answering(1, {.reply_size = 4});
        RelayPeers silent(3, {.silent = true});
        samples_ = std::make_shared<CycleSamples>();
        if (c.poison_samples) {
            testing::poison(*samples_);
        }
        std::vector<StaticNode> nodes{relay_node(answering.addresses[0], 1)};
        for (std::uint32_t i = 0; i < 3; ++i) {
            nodes.push_back(relay_node(silent.addresses[i], 10 + i));
        }
        std::size_t reports_at_return = 0;
        const bool faulted = run_on_this_thread([&, this]() -> asio::awaitable<bool> {
            auto diagnostics = std::make_unique<DiagnosticsState>(new_diagnostics_state());
            if (c.begin_cycle) {
                record_cycle_started(*diagnostics, 0);
                record_round_started(*diagnostics, 0);
            }
            if (c.poison_diagnostics) {
                testing::poison(*diagnostics);
            }
            bool thrown = false;
            try {
                co_await run_ping_round(nodes, samples_, *diagnostics, 0, collect_reports());
            } catch (const InternalFault&) {
                thrown = true;
            }
            diagnostics.reset();
            reports_at_return = reports().size();
            co_return thrown;
        }());
        EXPECT_TRUE(faulted);
        EXPECT_EQ(reports().size(), reports_at_return);
        EXPECT_TRUE(reports().empty());
    }
}

TEST_F(RoundTest, CancellingTheRoundStopsItsProbesBeforeItEnds) {
    RelayPeers silent(3, {.silent = true});
    std::vector<StaticNode> nodes;
    for (std::uint32_t i = 0; i < 3; ++i) {
        nodes.push_back(relay_node(silent.addresses[i], 10 + i));
    }
    std::size_t reports_at_return = 0;
    // The round's state goes as soon as it returns: a probe still running would use it after.
    const auto winner = run_on_this_thread([&, this]() -> asio::awaitable<std::size_t> {
        auto diagnostics = std::make_unique<DiagnosticsState>(new_diagnostics_state());
        record_cycle_started(*diagnostics, 0);
        record_round_started(*diagnostics, 0);
        asio::steady_timer soon(co_await asio::this_coro::executor, 100ms);
        const auto raced =
            co_await (run_ping_round(nodes, samples_, *diagnostics, 0, collect_reports()) ||
                      soon.async_wait(asio::use_awaitable));
        diagnostics.reset();
        reports_at_return = reports().size();
        co_return raced.index();
    }());
    EXPECT_EQ(winner, 1U) << "the round ended before the probes timed out";
    EXPECT_EQ(reports().size(), reports_at_return);
    EXPECT_TRUE(samples().empty());
}

// A caller on a strand of its own cancels a round that is busy on its strand, on two workers kept
// turning, at moments from early in the round to about its end: the cancellation must reach the
// round's state on the round's strand only, and a cancelled round still stops its probes before
// it ends.
TEST_F(RoundTest, CancellingFromTheCallersStrandStopsABusyRound) {
    RelayPeers answering(32, {});
    std::vector<StaticNode> nodes;
    for (std::uint32_t i = 0; i < 400; ++i) {
        nodes.push_back(relay_node(answering.addresses[i % answering.addresses.size()], i));
    }
    AsyncRuntime workers{2};
    const testing::BusyRuntime busy(workers, 100);
    // Runs the round against a timer of `delay` from the caller's strand; which of them ended.
    const auto race = [&](std::chrono::microseconds delay) {
        std::promise<std::size_t> winner;
        asio::co_spawn(
            asio::make_strand(workers.executor()),
            [&]() -> asio::awaitable<std::size_t> {
                // Gone as soon as the round returns: a probe still running would use it after.
                auto diagnostics = std::make_unique<DiagnosticsState>(new_diagnostics_state());
                record_cycle_started(*diagnostics, 0);
                record_round_started(*diagnostics, 0);
                asio::steady_timer soon(co_await asio::this_coro::executor, delay);
                const auto raced = co_await (run_ping_round(nodes, std::make_shared<CycleSamples>(),
                                                            *diagnostics, 20, collect_reports()) ||
                                             soon.async_wait(asio::use_awaitable));
                diagnostics.reset();
                co_return raced.index();
            },
            [&](const std::exception_ptr& fault, std::size_t index) {
                if (fault) {
                    winner.set_exception(fault);
                } else {
                    winner.set_value(index);
                }
            });
        auto ended = winner.get_future();
        if (ended.wait_for(60s) != std::future_status::ready) {
            // Its coroutine still uses this frame: nothing sound is left to do.
            ADD_FAILURE() << "the round did not end";
            std::abort();
        }
        return ended.get();
    };
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(race(std::chrono::hours(1)), 0U);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    std::size_t cancelled = 0;
    for (int step = 1; step <= 40; ++step) {
        cancelled += race(whole * step / 40);
    }
    EXPECT_GT(cancelled, 0U) << "no round was cancelled";
}

// Lowers the open-file limit for the duration of a coroutine: only `spare` more descriptors.
class FewDescriptors {
  public:
    explicit FewDescriptors(int spare) {
        getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowest_free = dup(0);
        close(lowest_free);
        rlimit lowered = saved_;
        lowered.rlim_cur = static_cast<rlim_t>(lowest_free + spare);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;
    ~FewDescriptors() { setrlimit(RLIMIT_NOFILE, &saved_); }

  private:
    rlimit saved_{};
};

// A round without a limit keeps a reserve of descriptors for the rest of the program: while its
// probes hold all they may, a direct ping and an HTTP request still get theirs, and no probe
// fails for want of one.
TEST_F(RoundTest, WithoutALimitTheRoundLeavesDescriptorsForCommandsAndRequests) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' type checks open descriptors of their own and fail when none is left.
    GTEST_SKIP() << "not with the sanitizers: they need descriptors of their own";
#endif
    const testing::FakeService service;  // its process keeps the open-file limit it starts with
    service.set_file("staticnodes.json", "{}");
    UdpResponder direct({.reply_size = 4});
    ASSERT_TRUE(direct.bind("127.0.0.1", 0));
    direct.start();
    constexpr std::uint32_t node_count = 200;
    RelayPeers peers(node_count, {.reply_size = 4, .delay = 300ms});
    std::vector<StaticNode> nodes;
    for (std::uint32_t i = 0; i < node_count; ++i) {
        nodes.push_back(relay_node(peers.addresses[i], i));
    }
    begin_round(0);

    const FewDescriptors few(100);
    auto round = asio::co_spawn(runtime_.executor(),
                                run_ping_round(nodes, samples_, diagnostics_, 0, collect_reports()),
                                asio::use_future);
    // Once the round holds all the sockets it may (its replies come 300 ms late), the others ask
    // for theirs.
    while (peers.responder.requests() < 30) {
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(50ms);
    const auto udp = run_on_this_thread(udp_ping("127.0.0.1", direct.port()));
    EXPECT_TRUE(udp) << udp.error();
    const auto fetched = run_on_this_thread([&]() -> asio::awaitable<std::string> {
        http::Client client(runtime_.context());
        auto response = co_await client.send(
            http::Request("GET", service.origin() + "/static/staticnodes.json"));
        if (!response) {
            co_return response.error().message;
        }
        auto body = co_await http::read_body(*response);
        co_return body ? *body : body.error().message;
    }());
    EXPECT_EQ(fetched, "{}");

    ASSERT_EQ(round.wait_for(30s), std::future_status::ready);
    round.get();
    const auto record = round_record();
    EXPECT_EQ(record.completed_nodes, node_count);
    EXPECT_EQ(record.udp_successes, node_count);
    EXPECT_THAT(record.recent_errors, ::testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwell
