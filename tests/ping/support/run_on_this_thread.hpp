#pragma once
// Runs a coroutine to completion on the calling thread, together with everything it started.
// Sockets are then created on this thread, so a test that has entered a network namespace
// probes inside it. What the coroutine throws is thrown here.

#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace tarnwell::testing {

template <class T>
T run_on_this_thread(asio::awaitable<T> task) {
    asio::io_context io;
    std::exception_ptr failure;
    if constexpr (std::is_void_v<T>) {
        asio::co_spawn(io, std::move(task), [&](std::exception_ptr error) { failure = error; });
        io.run();
        if (failure) {
            std::rethrow_exception(failure);
        }
    } else {
        std::optional<T> result;
        asio::co_spawn(io, std::move(task), [&](std::exception_ptr error, T value) {
            failure = error;
            if (!error) {
                result = std::move(value);
            }
        });
        io.run();
        if (failure) {
            std::rethrow_exception(failure);
        }
        return std::move(*result);
    }
}

}  // namespace tarnwell::testing
