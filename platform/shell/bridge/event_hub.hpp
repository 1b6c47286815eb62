#pragma once
// The page listeners of native and page events. Each listener belongs to the page of one window
// and names a page callback; an event reaches it as an event message through the messenger.
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/bridge/page_messenger.hpp"

namespace tarnwell::shell {

class EventHub {
  public:
    explicit EventHub(PageMessenger& messenger) : messenger_(messenger) {}

    // Returns the new listener's event id.
    std::uint32_t listen(std::string_view window_label, std::string_view event,
                         std::uint64_t handler);
    // Unknown ids are ignored: the page may stop listening twice.
    void unlisten(std::string_view window_label, std::string_view event, std::uint32_t event_id);
    // To the listeners of every window, or only of the windows labelled `target_label`.
    void emit(std::string_view event, std::string_view payload_json,
              std::optional<std::string_view> target_label = std::nullopt);
    // A window's page was replaced or closed: its callbacks are gone.
    void forget_window(std::string_view window_label);

  private:
    struct Listener {
        std::string window_label;
        std::string event;
        std::uint32_t id;
        std::uint64_t handler;
    };

    PageMessenger& messenger_;
    std::vector<Listener> listeners_;
    std::uint32_t next_id_ = 1;
};

}  // namespace tarnwell::shell
