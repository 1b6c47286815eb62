#include "shell/gtk/window_plugin.hpp"

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <unordered_map>

#include "shell/bridge/command_args.hpp"
#include "shell/gtk/window_target.hpp"
#include "shell/plugins/unimplemented_plugin.hpp"

namespace tarnwell::shell::gtk {
namespace {

using Json = nlohmann::json;

Json monitor_json(GdkMonitor* monitor) {
    if (monitor == nullptr) {
        return nullptr;
    }
    GdkRectangle area{};
    gdk_monitor_get_geometry(monitor, &area);
    const int scale = gdk_monitor_get_scale_factor(monitor);
    const char* model = gdk_monitor_get_model(monitor);
    return {{"name", model != nullptr ? Json(model) : Json(nullptr)},
            {"position", physical_position(area.x, area.y, scale)},
            {"size", physical_size(area.width, area.height, scale)},
            {"scaleFactor", static_cast<double>(scale)}};
}

GdkWindowState window_state(GtkWindow* window) {
    GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
    return surface != nullptr ? gdk_window_get_state(surface) : GdkWindowState{};
}

bool has_state(GtkWindow* window, GdkWindowState flag) {
    return (window_state(window) & flag) != 0;
}

GdkRectangle frame_of(GtkWindow* window) {
    GdkRectangle frame{};
    if (GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window))) {
        gdk_window_get_frame_extents(surface, &frame);
    }
    return frame;
}

// Queries about one window.
using WindowQuery = std::function<Json(GtkWindow*)>;

const std::unordered_map<std::string_view, WindowQuery>& window_queries() {
    static const std::unordered_map<std::string_view, WindowQuery> queries = {
        {"title",
         [](GtkWindow* w) { return Json(gtk_window_get_title(w) ? gtk_window_get_title(w) : ""); }},
        {"scale_factor",
         [](GtkWindow* w) {
             return Json(static_cast<double>(gtk_widget_get_scale_factor(GTK_WIDGET(w))));
         }},
        {"inner_size",
         [](GtkWindow* w) {
             int width = 0;
             int height = 0;
             gtk_window_get_size(w, &width, &height);
             return physical_size(width, height, gtk_widget_get_scale_factor(GTK_WIDGET(w)));
         }},
        {"outer_size",
         [](GtkWindow* w) {
             const GdkRectangle frame = frame_of(w);
             return physical_size(frame.width, frame.height,
                                  gtk_widget_get_scale_factor(GTK_WIDGET(w)));
         }},
        {"inner_position",
         [](GtkWindow* w) {
             int x = 0;
             int y = 0;
             if (GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(w))) {
                 gdk_window_get_origin(surface, &x, &y);
             }
             return physical_position(x, y, gtk_widget_get_scale_factor(GTK_WIDGET(w)));
         }},
        {"outer_position",
         [](GtkWindow* w) {
             const GdkRectangle frame = frame_of(w);
             return physical_position(frame.x, frame.y, gtk_widget_get_scale_factor(GTK_WIDGET(w)));
         }},
        {"current_monitor",
         [](GtkWindow* w) {
             GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(w));
             return surface != nullptr ? monitor_json(gdk_display_get_monitor_at_window(
                                             gtk_widget_get_display(GTK_WIDGET(w)), surface))
                                       : Json(nullptr);
         }},
        {"is_fullscreen",
         [](GtkWindow* w) { return Json(has_state(w, GDK_WINDOW_STATE_FULLSCREEN)); }},
        {"is_minimized",
         [](GtkWindow* w) { return Json(has_state(w, GDK_WINDOW_STATE_ICONIFIED)); }},
        {"is_maximized", [](GtkWindow* w) { return Json(gtk_window_is_maximized(w) != FALSE); }},
        {"is_always_on_top",
         [](GtkWindow* w) { return Json(has_state(w, GDK_WINDOW_STATE_ABOVE)); }},
        {"is_focused", [](GtkWindow* w) { return Json(gtk_window_is_active(w) != FALSE); }},
        {"is_decorated", [](GtkWindow* w) { return Json(gtk_window_get_decorated(w) != FALSE); }},
        {"is_resizable", [](GtkWindow* w) { return Json(gtk_window_get_resizable(w) != FALSE); }},
        // GTK has no separate switches: a resizable window can be maximized, any can be minimized.
        {"is_maximizable", [](GtkWindow* w) { return Json(gtk_window_get_resizable(w) != FALSE); }},
        {"is_minimizable", [](GtkWindow*) { return Json(true); }},
        {"is_closable", [](GtkWindow* w) { return Json(gtk_window_get_deletable(w) != FALSE); }},
        {"is_visible",
         [](GtkWindow* w) { return Json(gtk_widget_get_visible(GTK_WIDGET(w)) != FALSE); }},
        {"is_enabled",
         [](GtkWindow* w) { return Json(gtk_widget_get_sensitive(GTK_WIDGET(w)) != FALSE); }},
        {"theme",
         [](GtkWindow*) {
             gboolean dark = FALSE;
             g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark,
                          nullptr);
             return Json(dark ? "dark" : "light");
         }},
        {"internal_toggle_maximize",
         [](GtkWindow* w) {
             if (gtk_window_get_resizable(w)) {
                 gtk_window_is_maximized(w) ? gtk_window_unmaximize(w) : gtk_window_maximize(w);
             }
             return Json(nullptr);
         }},
    };
    return queries;
}

GdkDisplay* display() {
    return gdk_display_get_default();
}

Json all_monitors() {
    Json monitors = Json::array();
    for (int i = 0; i < gdk_display_get_n_monitors(display()); ++i) {
        monitors.push_back(monitor_json(gdk_display_get_monitor(display(), i)));
    }
    return monitors;
}

Json cursor_position() {
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display()));
    int x = 0;
    int y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    GdkMonitor* monitor = gdk_display_get_monitor_at_point(display(), x, y);
    return physical_position(x, y, monitor != nullptr ? gdk_monitor_get_scale_factor(monitor) : 1);
}

std::expected<Json, std::string> monitor_from_point(const Json& args) {
    auto x = decode_arg<double>(args, "monitor_from_point", "x");
    if (!x) {
        return std::unexpected(std::move(x.error()));
    }
    auto y = decode_arg<double>(args, "monitor_from_point", "y");
    if (!y) {
        return std::unexpected(std::move(y.error()));
    }
    return monitor_json(
        gdk_display_get_monitor_at_point(display(), static_cast<int>(*x), static_cast<int>(*y)));
}

}  // namespace

void WindowPlugin::invoke(std::string_view command, Invocation invocation, const CallSite& site) {
    if (const auto query = window_queries().find(command); query != window_queries().end()) {
        auto window = target_window(shell_, invocation, command, site);
        if (!window) {
            return invocation.reject(std::move(window.error()));
        }
        return invocation.resolve(query->second((*window)->window()));
    }
    if (command == "available_monitors") {
        return invocation.resolve(all_monitors());
    }
    if (command == "primary_monitor") {
        return invocation.resolve(monitor_json(gdk_display_get_primary_monitor(display())));
    }
    if (command == "cursor_position") {
        return invocation.resolve(cursor_position());
    }
    if (command == "monitor_from_point") {
        auto monitor = monitor_from_point(invocation.args());
        return monitor ? invocation.resolve(*monitor)
                       : invocation.reject(std::move(monitor.error()));
    }
    if (command == "get_all_windows") {
        Json labels = Json::array();
        for (const PageWindow* window : shell_.windows()) {
            labels.push_back(window->label());
        }
        return invocation.resolve(labels);
    }
    // activity_name and scene_identifier belong to mobile systems.
    invocation.reject(unimplemented_command_text(name(), command));
}

}  // namespace tarnwell::shell::gtk
