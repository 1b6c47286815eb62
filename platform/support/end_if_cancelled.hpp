#pragma once
// A task ended through its cancellation signal sees the operation it waited on fail: what it would
// then report is its own ending, not a failure of the network.

#include <asio/awaitable.hpp>
#include <asio/cancellation_state.hpp>
#include <asio/error.hpp>
#include <asio/this_coro.hpp>
#include <system_error>

namespace tarnwell {

// Ends the calling coroutine (operation_aborted) once its task has been cancelled.
inline asio::awaitable<void> end_if_cancelled() {
    const asio::cancellation_state state = co_await asio::this_coro::cancellation_state;
    if (state.cancelled() != asio::cancellation_type::none) {
        throw std::system_error(asio::error::operation_aborted);
    }
}

}  // namespace tarnwell
