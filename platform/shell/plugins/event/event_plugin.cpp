#include "shell/plugins/event/event_plugin.hpp"

#include <optional>
#include <string>

#include "shell/bridge/command_args.hpp"
#include "shell/plugins/unimplemented_plugin.hpp"
#include "support/console_lines.hpp"
#include "support/json_writer.hpp"

namespace tarnwell::shell {
namespace {

constexpr std::string_view any_target = "Any";

// An event target {"kind": K[, "label": L]}: nullopt for kind "Any" (every window), else the
// label of the windows it names.
std::expected<std::optional<std::string>, std::string> read_target(const nlohmann::json& args,
                                                                   std::string_view command) {
    auto target = decode_arg<nlohmann::json>(args, command, "target");
    if (!target) {
        return std::unexpected(std::move(target.error()));
    }
    auto kind = decode_arg<std::string>(*target, command, "kind");
    if (!kind) {
        return std::unexpected(std::move(kind.error()));
    }
    if (*kind == any_target) {
        return std::nullopt;
    }
    auto label = decode_arg<std::string>(*target, command, "label");
    if (!label) {
        return std::unexpected(std::move(label.error()));
    }
    return std::optional<std::string>(std::move(*label));
}

}  // namespace

void EventPlugin::initialize(const AppHandle& app) {
    std::weak_ptr<EventHub> hub = hub_;
    native_events_ = NativeEventQueue::create(
        app.core(), [hub](const std::string& event, const std::string& payload_json) {
            if (auto live = hub.lock()) {
                live->emit(event, payload_json);
            }
        });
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

void EventPlugin::invoke(std::string_view command, Invocation invocation, const CallSite& site) {
    if (command == "listen") {
        listen(std::move(invocation), site);
    } else if (command == "unlisten") {
        unlisten(std::move(invocation), site);
    } else if (command == "emit") {
        emit(std::move(invocation), false);
    } else if (command == "emit_to") {
        emit(std::move(invocation), true);
    } else {
        invocation.reject(unimplemented_command_text(name(), command));
    }
}

void EventPlugin::listen(Invocation invocation, const CallSite& site) {
    const auto& args = invocation.args();
    auto event = decode_arg<std::string>(args, "listen", "event");
    if (!event) {
        return invocation.reject(std::move(event.error()));
    }
    auto target = read_target(args, "listen");
    if (!target) {
        return invocation.reject(std::move(target.error()));
    }
    if (target->has_value()) {
        return invocation.reject(
            invalid_args_text("target", "listen", "only the target kind Any can be listened to"));
    }
    auto handler = decode_arg<std::uint64_t>(args, "listen", "handler");
    if (!handler) {
        return invocation.reject(std::move(handler.error()));
    }
    invocation.resolve(nlohmann::json(hub_->listen(site.window_label, *event, *handler)));
}

void EventPlugin::unlisten(Invocation invocation, const CallSite& site) {
    const auto& args = invocation.args();
    auto event = decode_arg<std::string>(args, "unlisten", "event");
    if (!event) {
        return invocation.reject(std::move(event.error()));
    }
    auto event_id = decode_arg<std::uint32_t>(args, "unlisten", "eventId");
    if (!event_id) {
        return invocation.reject(std::move(event_id.error()));
    }
    hub_->unlisten(site.window_label, *event, *event_id);
    invocation.resolve(nlohmann::json(nullptr));
}

void EventPlugin::emit(Invocation invocation, bool to_target) {
    const std::string_view command = to_target ? "emit_to" : "emit";
    const auto& args = invocation.args();
    std::optional<std::string> label;
    if (to_target) {
        auto target = read_target(args, command);
        if (!target) {
            return invocation.reject(std::move(target.error()));
        }
        label = std::move(*target);
    }
    auto event = decode_arg<std::string>(args, command, "event");
    if (!event) {
        return invocation.reject(std::move(event.error()));
    }
    auto payload = decode_arg<std::optional<nlohmann::json>>(args, command, "payload");
    if (!payload) {
        return invocation.reject(std::move(payload.error()));
    }
    const std::string payload_json =
        json::to_compact_text(payload->value_or(nlohmann::json(nullptr)));
    hub_->emit(*event, payload_json,
               label ? std::optional<std::string_view>(*label) : std::nullopt);
    invocation.resolve(nlohmann::json(nullptr));
}

}  // namespace tarnwell::shell
