#include "shell/gtk/main_thread.hpp"

#include <glib.h>

#include <exception>
#include <iostream>

namespace tarnwell::shell::gtk {
namespace {

using Work = std::function<void()>;

gboolean run_work(gpointer data) {
    // Nothing may unwind into the main loop's C frames.
    try {
        (*static_cast<Work*>(data))();
    } catch (const std::exception& fault) {
        std::cerr << "main-thread task failed: " << fault.what() << '\n';
    }
    return G_SOURCE_REMOVE;
}

void free_work(gpointer data) {
    delete static_cast<Work*>(data);
}

}  // namespace

void post_to_main_thread(std::function<void()> work) {
    g_main_context_invoke_full(nullptr, G_PRIORITY_DEFAULT, run_work, new Work(std::move(work)),
                               free_work);
}

}  // namespace tarnwell::shell::gtk
