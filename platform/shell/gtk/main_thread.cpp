#include "shell/gtk/main_thread.hpp"

#include <glib.h>

#include <exception>
#include <string>

#include "support/console_lines.hpp"

namespace tarnwell::shell::gtk {
namespace {

using Work = std::function<void()>;

gboolean run_work(gpointer data) {
    // Nothing may unwind into the main loop's C frames.
    try {
        (*static_cast<Work*>(data))();
    } catch (const std::exception& fault) {
        write_line(ConsoleStream::error, std::string("main-thread task failed: ") + fault.what());
    }
    return G_SOURCE_REMOVE;
}

void free_work(gpointer data) {
    delete static_cast<Work*>(data);
}

}  // namespace

void post_to_main_thread(std::function<void()> work, std::chrono::milliseconds delay) {
    if (delay.count() > 0) {
        g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(delay.count()), run_work,
                           new Work(std::move(work)), free_work);
        return;
    }
    // Not g_main_context_invoke: a worker that finds the context free (before the loop runs, or
    // once it has ended at exit) would run the work itself, touching WebKit and its script
    // engine beside the main thread.
    if (g_main_context_is_owner(g_main_context_default())) {
        run_work(&work);
        return;
    }
    g_idle_add_full(G_PRIORITY_DEFAULT, run_work, new Work(std::move(work)), free_work);
}

}  // namespace tarnwell::shell::gtk
