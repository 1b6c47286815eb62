#pragma once
// The asynchronous run time: one io_context driven by a small pool of worker threads. Long-lived
// tasks (the relay measurement) and short ones (each direct ping) run on it as coroutines.

#include <asio/any_io_executor.hpp>
#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/strand.hpp>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace tarnwell {

class AsyncRuntime {
  public:
    using Strand = asio::strand<asio::io_context::executor_type>;

    explicit AsyncRuntime(std::size_t threads = default_thread_count());
    AsyncRuntime(const AsyncRuntime&) = delete;
    AsyncRuntime& operator=(const AsyncRuntime&) = delete;
    // Stops the run time, then shuts down its services; tasks still pending are destroyed with it.
    ~AsyncRuntime();

    // Ends the workers once: the lifelong tasks first end through their cancellation signals
    // (each given at most lifelong_end_limit), then no task runs any more, but the run time still
    // takes (and keeps) what is posted to it until it is destroyed.
    void stop();

    asio::io_context& context() { return io_; }
    asio::any_io_executor executor() { return io_.get_executor(); }
    // A strand serialises the handlers of one task so that its parts never run in parallel.
    Strand make_strand() { return asio::make_strand(io_.get_executor()); }

    // Starts a coroutine that nobody awaits; dropping it does not stop it.
    template <class Awaitable>
    void spawn_detached(Awaitable&& task) {
        asio::co_spawn(make_strand(), std::forward<Awaitable>(task), asio::detached);
    }

    // Starts a coroutine meant to run as long as the run time: stop() ends it through its
    // cancellation signal (its pending wait completes as aborted) and waits for it to end, before
    // the workers stop.
    template <class Awaitable>
    void spawn_lifelong(Awaitable&& task) {
        const Strand strand = make_strand();
        Lifelong& started = add_lifelong(strand);
        asio::co_spawn(strand, std::forward<Awaitable>(task),
                       asio::bind_cancellation_slot(
                           started.signal.slot(),
                           [this, &started](const std::exception_ptr&, auto&&... /*result*/) {
                               lifelong_ended(started);
                           }));
    }

    static std::size_t default_thread_count();

    // How long stop() waits for the lifelong tasks to end; a task still running then is destroyed
    // with the run time, as any other.
    static constexpr std::chrono::seconds lifelong_end_limit{5};

  private:
    // The signal is used only on the strand, as asio's cancellation requires.
    struct Lifelong {
        explicit Lifelong(Strand on) : strand(std::move(on)) {}
        // Let go of before the io_context goes: a strand's state belongs to its service.
        std::optional<Strand> strand;
        asio::cancellation_signal signal;
        bool ended = false;
    };

    Lifelong& add_lifelong(const Strand& strand);
    void lifelong_ended(Lifelong& task);
    void end_lifelong_tasks();

    // Before the io_context, so that they outlive every handler it destroys.
    std::mutex lifelong_mutex_;
    std::condition_variable lifelong_change_;
    std::list<Lifelong> lifelong_;
    bool lifelong_ending_ = false;

    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::vector<std::thread> workers_;
};

}  // namespace tarnwell
