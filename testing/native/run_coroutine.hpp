#pragma once
// Runs a coroutine to its end on an io_context of its own, within a time limit. The result is
// taken by the completion handler on the io_context's thread, so it is there once run_for ends.

#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace tarnwell::testing {

template <class T>
T run_coroutine(asio::awaitable<T> task, std::chrono::seconds limit = std::chrono::seconds(60)) {
    asio::io_context io;
    bool finished = false;
    std::exception_ptr failure;
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
    std::optional<Stored> result;
    if constexpr (std::is_void_v<T>) {
        asio::co_spawn(io, std::move(task), [&](std::exception_ptr e) {
            finished = true;
            failure = e;
        });
    } else {
        asio::co_spawn(io, std::move(task), [&](std::exception_ptr e, T value) {
            finished = true;
            failure = e;
            result.emplace(std::move(value));
        });
    }
    io.run_for(limit);
    if (!finished) {
        throw std::runtime_error("the coroutine did not finish in time");
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*result);
    }
}

}  // namespace tarnwell::testing
