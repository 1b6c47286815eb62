#include "shell/gtk/webview_plugin.hpp"

#include <gtk/gtk.h>

#include "shell/gtk/window_target.hpp"
#include "shell/plugins/unimplemented_plugin.hpp"

namespace tarnwell::shell::gtk {

// Each window holds one web view, which carries the window's label.
void WebviewPlugin::invoke(std::string_view command, Invocation invocation, const CallSite& site) {
    if (command == "get_all_webviews") {
        nlohmann::json views = nlohmann::json::array();
        for (const PageWindow* window : shell_.windows()) {
            views.push_back({{"label", window->label()}, {"windowLabel", window->label()}});
        }
        return invocation.resolve(views);
    }
    if (command == "webview_position" || command == "webview_size") {
        auto window = target_window(shell_, invocation, command, site);
        if (!window) {
            return invocation.reject(std::move(window.error()));
        }
        GtkWidget* view = GTK_WIDGET((*window)->view());
        GtkAllocation area{};
        gtk_widget_get_allocation(view, &area);
        const int scale = gtk_widget_get_scale_factor(view);
        return invocation.resolve(command == "webview_size"
                                      ? physical_size(area.width, area.height, scale)
                                      : physical_position(area.x, area.y, scale));
    }
    // Developer tools stay off in the application.
    invocation.reject(unimplemented_command_text(name(), command));
}

}  // namespace tarnwell::shell::gtk
