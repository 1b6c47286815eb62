/*
 * Collects events pushed from any thread under a mutex. Only the first event after a drain posts a
 * delayed drain to the main thread, and that drain delivers the whole batch in push order.
 */
#include "shell/bridge/native_event_queue.hpp"

namespace tarnwell::shell {

std::shared_ptr<NativeEventQueue> NativeEventQueue::create(AppCore& core, Deliver deliver) {
    // Plain new, because the constructor is private. The shared ownership is what weak_from_this()
    // in push() relies on.
    return std::shared_ptr<NativeEventQueue>(new NativeEventQueue(core, std::move(deliver)));
}

void NativeEventQueue::push(std::string event, std::string payload_json) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.emplace_back(std::move(event), std::move(payload_json));
        // Returns true when a drain is already posted; this event then joins the batch that drain
        // will take.
        if (std::exchange(drain_posted_, true)) {
            return;
        }
    }
    // Posted after the lock is released, with the batch interval as delay.
    core_.post_to_main(
        [self = weak_from_this()] {
            if (auto queue = self.lock()) {
                queue->drain();
            }
        },
        batch_interval);
}

void NativeEventQueue::drain() {
    std::vector<std::pair<std::string, std::string>> batch;
    {
        const std::lock_guard lock(mutex_);
        // Swapped out under the lock and delivered outside it. Events pushed during delivery post
        // a fresh drain and form the next batch.
        batch.swap(waiting_);
        drain_posted_ = false;
    }
    for (const auto& [event, payload_json] : batch) {
        deliver_(event, payload_json);
    }
}

}  // namespace tarnwell::shell
