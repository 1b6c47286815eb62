#pragma once
// The asynchronous run time: one io_context driven by a small pool of worker threads. Long-lived
// tasks (the relay measurement) and short ones (each direct ping) run on it as coroutines.

#include <asio/any_io_executor.hpp>
#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/strand.hpp>
#include <cstddef>
#include <thread>
#include <utility>
#include <vector>

namespace tarnwell {

class AsyncRuntime {
  public:
    explicit AsyncRuntime(std::size_t threads = default_thread_count());
    AsyncRuntime(const AsyncRuntime&) = delete;
    AsyncRuntime& operator=(const AsyncRuntime&) = delete;
    // Stops the run time; tasks still pending are destroyed with it.
    ~AsyncRuntime();

    // Ends the workers once: no task runs any more, but the run time still takes (and keeps)
    // what is posted to it until it is destroyed.
    void stop();

    asio::io_context& context() { return io_; }
    asio::any_io_executor executor() { return io_.get_executor(); }
    // A strand serialises the handlers of one task so that its parts never run in parallel.
    asio::strand<asio::io_context::executor_type> make_strand() {
        return asio::make_strand(io_.get_executor());
    }

    // Starts a coroutine that nobody awaits; dropping it does not stop it.
    template <class Awaitable>
    void spawn_detached(Awaitable&& task) {
        asio::co_spawn(make_strand(), std::forward<Awaitable>(task), asio::detached);
    }

    static std::size_t default_thread_count();

  private:
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::vector<std::thread> workers_;
};

}  // namespace tarnwell
