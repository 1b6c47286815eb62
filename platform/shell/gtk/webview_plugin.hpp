#pragma once
// The "webview" plug-in: the queries a page may make about the web views.

#include <gtk/gtk.h>

#include <nlohmann/json.hpp>
#include <span>

#include "shell/gtk/web_shell.hpp"
#include "shell/gtk/window_target.hpp"
#include "shell/plugins/table_plugin.hpp"

namespace tarnwell::shell::gtk {

class WebviewPlugin final : public TablePlugin<WebviewPlugin> {
  public:
    explicit WebviewPlugin(WebShell& shell) : shell_(shell) {}

    std::string_view name() const override { return "webview"; }
    static std::span<const Entry> commands();

  private:
    void all_webviews(const CallSite& site, Invocation& invocation);
    // The view's size or position, as `of_view` reads it from the view's allocation.
    template <nlohmann::json (*of_view)(const GtkAllocation& area, int scale)>
    void placement(const CallSite& site, const WindowArgs& args, Invocation& invocation);

    WebShell& shell_;
};

}  // namespace tarnwell::shell::gtk
