#pragma once
// Work handed to the GLib main loop from any thread.

#include <chrono>
#include <functional>

namespace tarnwell::shell::gtk {

// Runs `work` on the thread that runs the default main context's loop: without a delay at once
// when called from inside that loop, else once the loop comes round to it (never, after the loop
// has ended).
void post_to_main_thread(std::function<void()> work, std::chrono::milliseconds delay = {});

}  // namespace tarnwell::shell::gtk
