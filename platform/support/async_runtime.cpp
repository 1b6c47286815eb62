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
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4);
}

}  // namespace tarnwell
