#pragma once
// The two scripts injected at document start into the app's own page (page_bridge.js and
// page_relay.js beside this file, compiled into the context at build time).
//
// The bridge runs in the page's world and defines window.__TARNWELL_INTERNALS__ (invoke,
// transformCallback, unregisterCallback). It cannot reach the shell itself: it hands requests to
// the relay as DOM events carrying JSON text. The relay runs in the isolated script world, the
// only world where the shell's message handler exists, forwards each request to it and hands
// replies and events back the same way.

#include <string_view>

namespace tarnwell::shell {

// The isolated world of the relay and the name of its message handler.
inline constexpr std::string_view bridge_world = "tarnwell";
inline constexpr std::string_view bridge_handler = "tarnwell";

struct PageScripts {
    std::string_view bridge;  // for the page's world
    std::string_view relay;   // for the isolated world
};

// The relay's entry point for messages from the shell, called in the isolated world.
inline constexpr std::string_view relay_deliver_function = "__tarnwellDeliver";

}  // namespace tarnwell::shell
