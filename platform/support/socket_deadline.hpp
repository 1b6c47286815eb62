#pragma once
// A time limit on the waits of one socket: a single timer that cancels the socket's pending
// operations when the limit passes. Use it and the socket on one strand; declare it after the
// socket, so that it is disarmed before the socket goes. Its wait and state take their memory
// from `allocator`.

#include <asio/bind_allocator.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <memory>
#include <system_error>

#include "recycling_pool.hpp"

namespace tarnwell {

class SocketDeadline {
  public:
    template <class Socket>
    SocketDeadline(Socket& socket, std::chrono::steady_clock::time_point at,
                   const PoolAllocator<void>& allocator = {})
        : timer_(socket.get_executor(), at), state_(std::allocate_shared<State>(allocator)) {
        // A handler already queued when the wait ended must not reach the socket any more: it
        // checks the shared state, which outlives the deadline.
        timer_.async_wait(asio::bind_allocator(
            allocator, [state = state_, &socket](const std::error_code& error) {
                if (!error && state->armed) {
                    state->expired = true;
                    std::error_code ignored;
                    socket.cancel(ignored);
                }
            }));
    }
    SocketDeadline(const SocketDeadline&) = delete;
    SocketDeadline& operator=(const SocketDeadline&) = delete;
    ~SocketDeadline() {
        state_->armed = false;
        timer_.cancel();
    }

    // True once the limit has passed and the socket's waits were cancelled for it.
    [[nodiscard]] bool expired() const { return state_->expired; }

  private:
    struct State {
        bool armed = true;
        bool expired = false;
    };

    asio::steady_timer timer_;
    std::shared_ptr<State> state_;
};

}  // namespace tarnwell
