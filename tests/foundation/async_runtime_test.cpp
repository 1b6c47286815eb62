// The end of the run time: its lifelong tasks end through their cancellation signals, before the
// workers stop.

#include "support/async_runtime.hpp"

#include <gtest/gtest.h>

#include <asio/error.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <atomic>
#include <chrono>
#include <memory>
#include <system_error>

namespace tarnwell {
namespace {

using namespace std::chrono_literals;

enum class WaitEnd { none, elapsed, aborted, other };

// Waits an hour, as the relay task waits between cycles, and tells how the wait ended.
asio::awaitable<void> wait_an_hour(std::shared_ptr<int> /*in frame*/, std::atomic<WaitEnd>& end) {
    asio::steady_timer timer(co_await asio::this_coro::executor, 1h);
    try {
        co_await timer.async_wait(asio::use_awaitable);
        end = WaitEnd::elapsed;
    } catch (const std::system_error& error) {
        end = error.code() == asio::error::operation_aborted ? WaitEnd::aborted : WaitEnd::other;
        throw;
    }
}

asio::awaitable<void> end_at_once(std::shared_ptr<int> /*in frame*/) {
    co_return;
}

TEST(AsyncRuntimeStop, EndsLifelongTasksThroughTheirSignalsBeforeTheWorkersStop) {
    AsyncRuntime runtime(2);
    auto waiting = std::make_shared<int>(0);
    auto done = std::make_shared<int>(0);
    const std::weak_ptr<int> waiting_frame = waiting;
    const std::weak_ptr<int> done_frame = done;
    std::atomic<WaitEnd> end = WaitEnd::none;
    runtime.spawn_lifelong(end_at_once(std::move(done)));
    runtime.spawn_lifelong(wait_an_hour(std::move(waiting), end));

    runtime.stop();
    // Ended, not left for the run time's destruction.
    EXPECT_TRUE(waiting_frame.expired());
    EXPECT_TRUE(done_frame.expired());
    EXPECT_EQ(end, WaitEnd::aborted);
}

}  // namespace
}  // namespace tarnwell
