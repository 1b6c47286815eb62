#pragma once
// Runs a coroutine to completion on the calling thread, together with everything it started.
// Sockets are then created on this thread, so a test that has entered a network namespace
// probes inside it. What the coroutine throws is thrown here.

#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <asio/use_future.hpp>
#include <utility>

namespace tarnwell::testing {

template <class T>
T run_on_this_thread(asio::awaitable<T> task) {
    asio::io_context io;
    auto outcome = asio::co_spawn(io, std::move(task), asio::use_future);
    io.run();
    return outcome.get();
}

}  // namespace tarnwell::testing
