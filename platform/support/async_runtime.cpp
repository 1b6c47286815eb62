#include "async_runtime.hpp"

#include <algorithm>

namespace tarnwell {

AsyncRuntime::AsyncRuntime(std::size_t threads) : work_(asio::make_work_guard(io_)) {
    workers_.reserve(threads);
    for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) {
        workers_.emplace_back([this] { io_.run(); });
    }
}

AsyncRuntime::~AsyncRuntime() {
    stop();
}

void AsyncRuntime::stop() {
    work_.reset();
    io_.stop();
    for (auto& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

std::size_t AsyncRuntime::default_thread_count() {
    // The relay task runs on one strand and the commands' tasks mostly wait on the network: one
    // worker for the relay and one for a command that waits for a lock the relay holds. More
    // would only be threads to wake.
    return 2;
}

}  // namespace tarnwell
