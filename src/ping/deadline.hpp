#pragma once
// Time limits for single asynchronous steps of a probe.

#include <asio/experimental/as_tuple.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <chrono>
#include <optional>
#include <utility>
#include <variant>

namespace tarnwell {

// Completion token that hands errors back as values: co_await gives a tuple (error_code, …).
inline constexpr auto as_result = asio::experimental::as_tuple(asio::use_awaitable);

// Runs `step` until `deadline`; none when the deadline came first (the step is then cancelled and
// has ended before this returns).
template <class T>
asio::awaitable<std::optional<T>> before_deadline(asio::awaitable<T> step,
                                                  std::chrono::steady_clock::time_point deadline) {
    using namespace asio::experimental::awaitable_operators;
    asio::steady_timer timer(co_await asio::this_coro::executor, deadline);
    auto first = co_await (std::move(step) || timer.async_wait(as_result));
    if (first.index() == 0) {
        co_return std::get<0>(std::move(first));
    }
    co_return std::nullopt;
}

}  // namespace tarnwell
