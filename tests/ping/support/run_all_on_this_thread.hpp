#pragma once
// Runs several coroutines at the same time on the calling thread and collects their results in
// the order given, so a test waits for the longest time-out once instead of once per case.

#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace tarnwell::testing {

template <class T>
std::vector<T> run_all_on_this_thread(std::vector<asio::awaitable<T>> tasks) {
    asio::io_context io;
    std::vector<std::optional<T>> results(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        asio::co_spawn(io, std::move(tasks[i]), [&results, i](std::exception_ptr error, T value) {
            if (error) {
                std::rethrow_exception(error);
            }
            results[i] = std::move(value);
        });
    }
    io.run();
    std::vector<T> collected;
    for (auto& result : results) {
        collected.push_back(std::move(*result));
    }
    return collected;
}

}  // namespace tarnwell::testing
