#include "async_runtime.hpp"

#include <algorithm>
#include <asio/post.hpp>
#include <utility>

namespace tarnwell {

AsyncRuntime::AsyncRuntime(std::size_t threads) : work_(asio::make_work_guard(io_)) {
    workers_.reserve(threads);
    for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) {
        workers_.emplace_back([this] { io_.run(); });
    }
}

AsyncRuntime::~AsyncRuntime() {
    stop();
    // The tasks' signals stay until the io_context has destroyed the handlers holding their
    // slots, but their strands must go before it.
    const std::lock_guard lock(lifelong_mutex_);
    for (auto& task : lifelong_) {
        task.strand.reset();
    }
}

void AsyncRuntime::stop() {
    end_lifelong_tasks();
    work_.reset();
    io_.stop();
    for (auto& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

AsyncRuntime::Lifelong& AsyncRuntime::add_lifelong(const Strand& strand) {
    const std::lock_guard lock(lifelong_mutex_);
    return lifelong_.emplace_back(strand);
}

void AsyncRuntime::lifelong_ended(Lifelong& task) {
    {
        const std::lock_guard lock(lifelong_mutex_);
        task.ended = true;
    }
    lifelong_change_.notify_all();
}

void AsyncRuntime::end_lifelong_tasks() {
    std::unique_lock lock(lifelong_mutex_);
    if (std::exchange(lifelong_ending_, true)) {
        return;
    }
    for (Lifelong& task : lifelong_) {
        if (!task.ended) {
            // On the task's strand (only the destructor lets go of it, after stop()); a task
            // that has ended by then has nothing left to cancel.
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
            asio::post(*task.strand, [this, &task] {
                std::unique_lock still(lifelong_mutex_);
                if (!task.ended) {
                    still.unlock();
                    task.signal.emit(asio::cancellation_type::terminal);
                }
            });
        }
    }
    lifelong_change_.wait_for(lock, lifelong_end_limit, [this] {
        return std::ranges::all_of(lifelong_, [](const Lifelong& task) { return task.ended; });
    });
}

std::size_t AsyncRuntime::default_thread_count() {
    // The relay task runs on one strand and the commands' tasks mostly wait on the network: one
    // worker for the relay and one for a command that waits for a lock the relay holds. More
    // would only be threads to wake.
    return 2;
}

}  // namespace tarnwell
