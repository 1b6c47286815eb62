/*
 * Carries out the "event" commands and relays native events into pages. listen and unlisten add or
 * remove handlers in the shared EventHub, keyed by the caller's window label. emit and emit_to
 * turn the payload into compact JSON text and hand it to the hub, optionally limited to windows
 * with one label. Native events flow only after initialize: it creates a NativeEventQueue that
 * forwards to the hub, and registers a sink with the core that checks each payload and pushes it
 * into the queue. on_exit removes that sink again.
 */
#include "shell/plugins/event/event_plugin.hpp"

#include <array>
#include <optional>
#include <string>

#include "shell/bridge/command_args.hpp"
#include "support/console_lines.hpp"
#include "support/json_writer.hpp"

namespace tarnwell::json {

// These records map JSON keys to fields so the argument decoder can build each struct.
template <>
struct JsonRecord<shell::ListenArgs> {
    static constexpr std::string_view name = "ListenArgs";
    static constexpr auto fields = std::tuple{Field{"event", &shell::ListenArgs::event},
                                              Field{"target", &shell::ListenArgs::target},
                                              Field{"handler", &shell::ListenArgs::handler}};
};

template <>
struct JsonRecord<shell::UnlistenArgs> {
    static constexpr std::string_view name = "UnlistenArgs";
    // The page sends the listener id as "eventId"; it lands in event_id.
    static constexpr auto fields = std::tuple{Field{"event", &shell::UnlistenArgs::event},
                                              Field{"eventId", &shell::UnlistenArgs::event_id}};
};

template <>
struct JsonRecord<shell::EmitArgs> {
    static constexpr std::string_view name = "EmitArgs";
    static constexpr auto fields = std::tuple{Field{"event", &shell::EmitArgs::event},
                                              Field{"payload", &shell::EmitArgs::payload}};
};

template <>
struct JsonRecord<shell::EmitToArgs> {
    static constexpr std::string_view name = "EmitToArgs";
    static constexpr auto fields = std::tuple{Field{"target", &shell::EmitToArgs::target},
                                              Field{"event", &shell::EmitToArgs::event},
                                              Field{"payload", &shell::EmitToArgs::payload}};
};

}  // namespace tarnwell::json

namespace tarnwell::shell {
namespace {

// The kind value that means every window.
constexpr std::string_view any_target = "Any";

// An event target {"kind": K[, "label": L]}: nullopt for kind "Any" (every window), else the
// label of the windows it names. The label is required only beside another kind.
std::expected<std::optional<std::string>, std::string> read_target(const nlohmann::json& target,
                                                                   std::string_view command) {
    // Example: {"kind":"WebviewWindow","label":"main"} gives "main", while {"kind":"Any"} gives
    // nullopt without "label" being read. A missing or non-string kind rejects with the decoder's
    // text.
    auto kind = decode_arg<std::string>(target, command, "kind");
    if (!kind) {
        return std::unexpected(std::move(kind.error()));
    }
    if (*kind == any_target) {
        return std::nullopt;
    }
    auto label = decode_arg<std::string>(target, command, "label");
    if (!label) {
        return std::unexpected(std::move(label.error()));
    }
    return std::optional<std::string>(std::move(*label));
}

}  // namespace

// The queue's callback holds the hub only weakly. An event delivered after the hub is gone is
// dropped, and the queue never keeps the hub alive.
void EventPlugin::initialize(const AppHandle& app) {
    std::weak_ptr<EventHub> hub = hub_;
    native_events_ = NativeEventQueue::create(
        app.core(), [hub](const std::string& event, const std::string& payload_json) {
            if (auto live = hub.lock()) {
                live->emit(event, payload_json);
            }
        });
    // The returned id is kept so that on_exit can remove this sink. The sink shares ownership of
    // the queue.
    sink_id_ = app.core().add_event_sink(
        [queue = native_events_](const std::string& event, const std::string& payload_json) {
            // The payload goes into the page's message as it is: it has to be one JSON value.
            if (!nlohmann::json::accept(payload_json)) {
                write_line(ConsoleStream::error,
                           "event " + event + " dropped: its payload is not JSON");
                return;
            }
            queue->push(event, payload_json);
        });
}

void EventPlugin::on_exit(const AppHandle& app) {
    app.core().remove_event_sink(sink_id_);
}

std::span<const EventPlugin::Entry> EventPlugin::commands() {
    static constexpr std::array table{
        Entry::of<&EventPlugin::listen>("listen"),
        Entry::of<&EventPlugin::unlisten>("unlisten"),
        Entry::of<&EventPlugin::emit>("emit"),
        Entry::of<&EventPlugin::emit_to>("emit_to"),
    };
    return table;
}

// Only untargeted listening is allowed: a target naming a label is refused, even when it decodes
// correctly.
void EventPlugin::listen(const CallSite& site, const ListenArgs& args, Invocation& invocation) {
    auto target = read_target(args.target, "listen");
    if (!target) {
        return invocation.reject(std::move(target.error()));
    }
    if (target->has_value()) {
        return invocation.reject(
            invalid_args_text("target", "listen", "only the target kind Any can be listened to"));
    }
    // The handler is registered under the caller's own window label. The hub's return value is
    // answered to the page, which later passes it back as eventId.
    invocation.resolve(nlohmann::json(hub_->listen(site.window_label, args.event, args.handler)));
}

// Resolves null without looking at the hub's outcome, so an unknown id is not reported.
void EventPlugin::unlisten(const CallSite& site, const UnlistenArgs& args, Invocation& invocation) {
    hub_->unlisten(site.window_label, args.event, args.event_id);
    invocation.resolve(nlohmann::json(nullptr));
}

// No label: the event goes to listeners of every window.
void EventPlugin::emit(const CallSite&, const EmitArgs& args, Invocation& invocation) {
    emit_event(args.event, args.payload, std::nullopt, invocation);
}

void EventPlugin::emit_to(const CallSite&, const EmitToArgs& args, Invocation& invocation) {
    auto target = read_target(args.target, "emit_to");
    if (!target) {
        return invocation.reject(std::move(target.error()));
    }
    // Kind Any yields no label, so emit_to with Any acts like emit.
    const std::optional<std::string>& label = *target;
    emit_event(args.event, args.payload,
               label ? std::optional<std::string_view>(*label) : std::nullopt, invocation);
}

// A missing payload is sent as JSON null. The hub receives compact text, the same form in which
// native events reach it.
void EventPlugin::emit_event(const std::string& event, const std::optional<nlohmann::json>& payload,
                             std::optional<std::string_view> label, Invocation& invocation) {
    const std::string payload_json =
        json::to_compact_text(payload.value_or(nlohmann::json(nullptr)));
    hub_->emit(event, payload_json, label);
    invocation.resolve(nlohmann::json(nullptr));
}

}  // namespace tarnwell::shell
