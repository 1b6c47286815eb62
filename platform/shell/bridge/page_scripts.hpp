#pragma once
// The two scripts injected at document start into the app's own page.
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

std::string_view page_bridge_script();
std::string_view page_relay_script();

// The relay's entry point for messages from the shell, called in the isolated world.
inline constexpr std::string_view relay_deliver_function = "__tarnwellDeliver";

}  // namespace tarnwell::shell
