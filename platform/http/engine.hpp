#pragma once
// The transfer thread behind the clients of one run time: one curl multi handle (with its
// connection cache) driven by a thread of its own. Callers hand it commands from any thread; it
// runs them, drives the transfers and completes each waiting operation on that operation's
// executor. Its run time's EngineService stops it.

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "http/client.hpp"
#include "http/completion.hpp"
#include "http/transfer_results.hpp"

namespace tarnwell::http {

class Transfer;

class Engine {
  public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Stops the thread (see stop()). Never called on the transfer thread: that thread holds no
    // owning reference.
    ~Engine();

    // Ends the thread once, then completes the operations still waiting as cancelled, on the
    // calling thread; commands that come later are never run. Safe from any thread but the
    // transfer thread.
    void stop();

    std::uint64_t new_id() { return next_id_.fetch_add(1, std::memory_order_relaxed); }

    void start(std::uint64_t id, Request request, ClientOptions options,
               CompletionPtr<StartResult> on_head);
    void read(std::uint64_t id, CompletionPtr<ChunkResult> reader);
    void abandon(std::uint64_t id);

  private:
    using Command = std::move_only_function<void()>;

    void post(Command command);
    void run();
    void collect_finished();
    void detach(Transfer& transfer);
    void forget(std::uint64_t id);

    CURLM* multi_;
    std::atomic<std::uint64_t> next_id_{1};

    std::mutex mutex_;
    std::vector<Command> commands_;
    bool stopping_ = false;

    // Touched only on the transfer thread, and by stop() once it has ended.
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;

    std::thread thread_;
    std::once_flag stopped_;
};

}  // namespace tarnwell::http
