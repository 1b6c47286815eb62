#pragma once
// Keeps a run time's workers turning through short tasks, as a loaded program does: they never
// fall asleep, and the reactor runs only between rounds of those tasks. What became ready in the
// meantime (a datagram and an expired timer) is then found in one pass and completes on two
// threads at the same moment.

#include <asio/any_io_executor.hpp>
#include <asio/post.hpp>
#include <atomic>
#include <cstddef>
#include <memory>

#include "support/async_runtime.hpp"

namespace tarnwell::testing {

class BusyRuntime {
  public:
    BusyRuntime(AsyncRuntime& runtime, std::size_t tasks)
        : busy_(std::make_shared<std::atomic<bool>>(true)) {
        for (std::size_t i = 0; i < tasks; ++i) {
            keep_busy(runtime.executor(), busy_);
        }
    }
    BusyRuntime(const BusyRuntime&) = delete;
    BusyRuntime& operator=(const BusyRuntime&) = delete;
    // The tasks end at their next turn.
    ~BusyRuntime() { busy_->store(false); }

  private:
    static void keep_busy(const asio::any_io_executor& executor,
                          const std::shared_ptr<std::atomic<bool>>& busy) {
        asio::post(executor, [executor, busy] {
            if (busy->load()) {
                keep_busy(executor, busy);
            }
        });
    }

    std::shared_ptr<std::atomic<bool>> busy_;
};

}  // namespace tarnwell::testing
