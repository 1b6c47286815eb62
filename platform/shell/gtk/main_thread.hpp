#pragma once
// Work handed to the GLib main loop from any thread.

#include <functional>

namespace tarnwell::shell::gtk {

// Runs `work` on the thread of the default main context; at once when called there.
void post_to_main_thread(std::function<void()> work);

}  // namespace tarnwell::shell::gtk
