#pragma once
// Events of the native core on their way to the main thread: every one, in the order they were
// emitted, handed over in batches. A round emits one event per node; posting each on its own
// would wake the main thread and evaluate a script in the page once per event.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "shell/app_handle.hpp"

namespace tarnwell::shell {

class NativeEventQueue : public std::enable_shared_from_this<NativeEventQueue> {
  public:
    // How long the first waiting event waits for others: a frame of the page, which cannot show
    // progress any faster. Without it the main thread, quicker than a round's probes, would
    // drain each event alone.
    static constexpr std::chrono::milliseconds batch_interval{16};

    using Deliver = std::function<void(const std::string& event, const std::string& payload_json)>;

    // `deliver` runs on the main thread, once per event.
    static std::shared_ptr<NativeEventQueue> create(AppCore& core, Deliver deliver);

    // From any thread. The main thread is asked to drain only when nothing is waiting yet.
    void push(std::string event, std::string payload_json);

  private:
    NativeEventQueue(AppCore& core, Deliver deliver) : core_(core), deliver_(std::move(deliver)) {}
    void drain();

    AppCore& core_;
    Deliver deliver_;
    std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> waiting_;
    bool drain_posted_ = false;
};

}  // namespace tarnwell::shell
