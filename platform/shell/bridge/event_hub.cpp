/*
 * Keeps page listeners in one vector and turns each emit into one encoded event message per
 * matching listener, sent through the messenger. Ids come from a single counter that starts at 1,
 * and the page passes them back to unlisten. Removal happens either by exact label, event and id,
 * or for a whole window.
 */
#include "shell/bridge/event_hub.hpp"

#include <algorithm>

#include "shell/bridge/bridge_protocol.hpp"

namespace tarnwell::shell {

std::uint32_t EventHub::listen(std::string_view window_label, std::string_view event,
                               std::uint64_t handler) {
    // One counter covers every window and event, so an id names a single listener.
    const std::uint32_t id = next_id_++;
    listeners_.push_back({.window_label = std::string(window_label),
                          .event = std::string(event),
                          .id = id,
                          .handler = handler});
    return id;
}

void EventHub::unlisten(std::string_view window_label, std::string_view event,
                        std::uint32_t event_id) {
    // All three fields must match. An id registered for a different window or event removes
    // nothing.
    std::erase_if(listeners_, [&](const Listener& listener) {
        return listener.id == event_id && listener.event == event &&
               listener.window_label == window_label;
    });
}

void EventHub::emit(std::string_view event, std::string_view payload_json,
                    std::optional<std::string_view> target_label) {
    // A delivery may lead to new listeners; walk a copy of today's.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
        // With no target every window's listener of this event is served; with a target only those
        // whose label equals it exactly.
        if (listener.event != event || (target_label && listener.window_label != *target_label)) {
            continue;
        }
        // Two listeners of one event in the same window each get a message, carrying their own
        // handler and id.
        messenger_.post_to_page(listener.window_label,
                                encode_event(listener.handler, event, listener.id, payload_json));
    }
}

void EventHub::forget_window(std::string_view window_label) {
    // Removes every listener of that window, whatever its event.
    std::erase_if(listeners_,
                  [&](const Listener& listener) { return listener.window_label == window_label; });
}

}  // namespace tarnwell::shell
