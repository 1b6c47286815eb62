#pragma once
// The "window" plug-in: what a page may ask about its window (title, sizes, positions, state
// flags, monitors) and the one toggle it may flip (maximize). Nothing here changes a property.

#include <gtk/gtk.h>

#include <nlohmann/json.hpp>
#include <span>

#include "shell/gtk/web_shell.hpp"
#include "shell/gtk/window_target.hpp"
#include "shell/plugins/table_plugin.hpp"

namespace tarnwell::shell::gtk {

class WindowPlugin final : public TablePlugin<WindowPlugin> {
  public:
    explicit WindowPlugin(WebShell& shell) : shell_(shell) {}

    std::string_view name() const override { return "window"; }
    static std::span<const Entry> commands();

  private:
    // The query's answer about the window the call names.
    template <nlohmann::json (*Query)(GtkWindow*)>
    void on_window(const CallSite& site, const WindowArgs& args, Invocation& invocation);
    void all_windows(const CallSite& site, Invocation& invocation);

    WebShell& shell_;
};

}  // namespace tarnwell::shell::gtk
