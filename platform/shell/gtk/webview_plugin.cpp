/*
 * Supplies the webview plug-in's command table. It lists every window's view, and reports a chosen
 * window's view position or size. These come from the GTK allocation and the widget's scale
 * factor, through one template for both.
 */
#include "shell/gtk/webview_plugin.hpp"

#include <gtk/gtk.h>

#include <array>

namespace tarnwell::shell::gtk {
namespace {

using Placement = nlohmann::json (*)(const GtkAllocation& area, int scale);

nlohmann::json view_size(const GtkAllocation& area, int scale) {
    return physical_size(area.width, area.height, scale);
}

nlohmann::json view_position(const GtkAllocation& area, int scale) {
    return physical_position(area.x, area.y, scale);
}

}  // namespace

// Developer tools stay off in the application.
std::span<const WebviewPlugin::Entry> WebviewPlugin::commands() {
    // The static table outlives every call, so the returned span stays valid.
    static constexpr std::array table{
        Entry::of<&WebviewPlugin::all_webviews>("get_all_webviews"),
        Entry::of<&WebviewPlugin::placement<view_position>>("webview_position"),
        Entry::of<&WebviewPlugin::placement<view_size>>("webview_size"),
    };
    return table;
}

// Each window holds one web view, which carries the window's label.
void WebviewPlugin::all_webviews(const CallSite&, Invocation& invocation) {
    // With no windows open, the answer is an empty array.
    nlohmann::json views = nlohmann::json::array();
    for (const PageWindow* window : shell_.windows()) {
        views.push_back({{"label", window->label()}, {"windowLabel", window->label()}});
    }
    invocation.resolve(views);
}

// The template argument picks which part of the allocation is reported, so position and size share
// one body.
template <Placement of_view>
void WebviewPlugin::placement(const CallSite& site, const WindowArgs& args,
                              Invocation& invocation) {
    auto window = target_window(shell_, args, site);
    if (!window) {
        // An unknown or unresolvable window rejects the call with the error target_window gives.
        return invocation.reject(std::move(window.error()));
    }
    GtkWidget* view = GTK_WIDGET((*window)->view());
    GtkAllocation area{};
    // The allocation is the view's area inside its window, not its place on the screen.
    gtk_widget_get_allocation(view, &area);
    invocation.resolve(of_view(area, gtk_widget_get_scale_factor(view)));
}

}  // namespace tarnwell::shell::gtk
