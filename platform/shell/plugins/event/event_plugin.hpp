/*
 * Declares the event plug-in and the argument records its four commands decode.
 */
#pragma once
// The "event" plug-in: pages listen to events by name and emit their own; events the native
// core emits through AppHandle::emit reach every listener, delivered on the main thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>

#include "shell/bridge/event_hub.hpp"
#include "shell/bridge/native_event_queue.hpp"
#include "shell/plugins/table_plugin.hpp"

namespace tarnwell::shell {

// target stays raw JSON because read_target checks its shape. handler is the page's callback
// number.
struct ListenArgs {
    std::string event;
    nlohmann::json target;
    std::uint64_t handler = 0;
};

struct UnlistenArgs {
    std::string event;
    // The id that listen answered earlier.
    std::uint32_t event_id = 0;
};

struct EmitArgs {
    std::string event;
    // When absent, it is emitted as null.
    std::optional<nlohmann::json> payload;
};

struct EmitToArgs {
    nlohmann::json target;
    std::string event;
    std::optional<nlohmann::json> payload;
};

class EventPlugin final : public TablePlugin<EventPlugin> {
  public:
    explicit EventPlugin(std::shared_ptr<EventHub> hub) : hub_(std::move(hub)) {}

    std::string_view name() const override { return "event"; }
    void initialize(const AppHandle& app) override;
    void on_exit(const AppHandle& app) override;
    static std::span<const Entry> commands();

  private:
    void listen(const CallSite& site, const ListenArgs& args, Invocation& invocation);
    void unlisten(const CallSite& site, const UnlistenArgs& args, Invocation& invocation);
    void emit(const CallSite& site, const EmitArgs& args, Invocation& invocation);
    void emit_to(const CallSite& site, const EmitToArgs& args, Invocation& invocation);
    void emit_event(const std::string& event, const std::optional<nlohmann::json>& payload,
                    std::optional<std::string_view> label, Invocation& invocation);

    // Shared with the caller that constructs the plug-in. The native-event callback holds it only
    // weakly.
    std::shared_ptr<EventHub> hub_;
    // Created in initialize. The core's sink holds its own reference.
    std::shared_ptr<NativeEventQueue> native_events_;
    // Meaningful only after initialize; on_exit passes it to remove_event_sink.
    std::size_t sink_id_ = 0;
};

}  // namespace tarnwell::shell
