#pragma once
// The "event" plug-in: pages listen to events by name and emit their own; events the native
// core emits through AppHandle::emit reach every listener, delivered on the main thread.

#include <cstddef>
#include <memory>

#include "shell/bridge/event_hub.hpp"
#include "shell/bridge/native_event_queue.hpp"
#include "shell/plugins/plugin.hpp"

namespace tarnwell::shell {

class EventPlugin final : public Plugin {
  public:
    explicit EventPlugin(std::shared_ptr<EventHub> hub) : hub_(std::move(hub)) {}

    std::string_view name() const override { return "event"; }
    void initialize(const AppHandle& app) override;
    void invoke(std::string_view command, Invocation invocation, const CallSite& site) override;
    void on_exit(const AppHandle& app) override;

  private:
    void listen(Invocation invocation, const CallSite& site);
    void unlisten(Invocation invocation, const CallSite& site);
    void emit(Invocation invocation, bool to_target);

    std::shared_ptr<EventHub> hub_;
    std::shared_ptr<NativeEventQueue> native_events_;
    std::size_t sink_id_ = 0;
};

}  // namespace tarnwell::shell
