/*
 * Answers the page's "window" queries by reading GTK and GDK state, either of one window or of the
 * default display, and turning it into JSON. Each per-window query is a free function of a
 * GtkWindow*. on_window wraps it: it first resolves the target window and rejects the call if
 * there is none. Display-wide queries are wrapped by answer, which ignores the caller. commands()
 * binds every command name to one of these wrappers. Sizes and positions pass through
 * physical_size and physical_position, so they come out multiplied by an integer scale factor.
 */
#include "shell/gtk/window_plugin.hpp"

#include <gtk/gtk.h>

#include <array>
#include <string>

#include "shell/gtk/window_target.hpp"

namespace tarnwell::shell::gtk {

// Arguments of monitor_from_point. The coordinates arrive as doubles and are truncated to int when
// the monitor is looked up.
struct PointArgs {
    double x = 0;
    double y = 0;
};

}  // namespace tarnwell::shell::gtk

// Lets the JSON reader decode PointArgs from a call's arguments, using the keys "x" and "y".
template <>
struct tarnwell::json::JsonRecord<tarnwell::shell::gtk::PointArgs> {
    static constexpr std::string_view name = "PointArgs";
    static constexpr auto fields =
        std::tuple{Field{"x", &shell::gtk::PointArgs::x}, Field{"y", &shell::gtk::PointArgs::y}};
};

namespace tarnwell::shell::gtk {
namespace {

using Json = nlohmann::json;

// A monitor as {name, position, size, scaleFactor}. A null monitor gives JSON null, so callers can
// pass a lookup result straight in. Example: a 1920x1080 geometry at scale 2 reports a size of
// 3840x2160.
Json monitor_json(GdkMonitor* monitor) {
    if (monitor == nullptr) {
        return nullptr;
    }
    GdkRectangle area{};
    gdk_monitor_get_geometry(monitor, &area);
    const int scale = gdk_monitor_get_scale_factor(monitor);
    // The model string may be null, and then the name is JSON null rather than an empty string.
    const char* model = gdk_monitor_get_model(monitor);
    return {{"name", model != nullptr ? Json(model) : Json(nullptr)},
            {"position", physical_position(area.x, area.y, scale)},
            {"size", physical_size(area.width, area.height, scale)},
            {"scaleFactor", static_cast<double>(scale)}};
}

// A window that is not yet realized has no GdkWindow. Its state is then empty, so every has_state
// check reads false.
GdkWindowState window_state(GtkWindow* window) {
    GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
    return surface != nullptr ? gdk_window_get_state(surface) : GdkWindowState{};
}

bool has_state(GtkWindow* window, GdkWindowState flag) {
    return (window_state(window) & flag) != 0;
}

// Frame extents include the window manager's decorations. For a window without a GdkWindow the
// rectangle stays all zeros.
GdkRectangle frame_of(GtkWindow* window) {
    GdkRectangle frame{};
    if (GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window))) {
        gdk_window_get_frame_extents(surface, &frame);
    }
    return frame;
}

// A window without a title answers an empty string, not null.
Json window_title(GtkWindow* w) {
    return Json(gtk_window_get_title(w) ? gtk_window_get_title(w) : "");
}

Json scale_factor(GtkWindow* w) {
    return Json(static_cast<double>(gtk_widget_get_scale_factor(GTK_WIDGET(w))));
}

// The client area without the frame, in logical pixels, scaled by the widget's factor.
Json inner_size(GtkWindow* w) {
    int width = 0;
    int height = 0;
    gtk_window_get_size(w, &width, &height);
    return physical_size(width, height, gtk_widget_get_scale_factor(GTK_WIDGET(w)));
}

Json outer_size(GtkWindow* w) {
    const GdkRectangle frame = frame_of(w);
    return physical_size(frame.width, frame.height, gtk_widget_get_scale_factor(GTK_WIDGET(w)));
}

// The client area's origin in root coordinates. It stays 0,0 while the window has no GdkWindow.
Json inner_position(GtkWindow* w) {
    int x = 0;
    int y = 0;
    if (GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(w))) {
        gdk_window_get_origin(surface, &x, &y);
    }
    return physical_position(x, y, gtk_widget_get_scale_factor(GTK_WIDGET(w)));
}

Json outer_position(GtkWindow* w) {
    const GdkRectangle frame = frame_of(w);
    return physical_position(frame.x, frame.y, gtk_widget_get_scale_factor(GTK_WIDGET(w)));
}

// An unrealized window answers null, just as monitor_json does when no monitor is found.
Json current_monitor(GtkWindow* w) {
    GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(w));
    return surface != nullptr ? monitor_json(gdk_display_get_monitor_at_window(
                                    gtk_widget_get_display(GTK_WIDGET(w)), surface))
                              : Json(nullptr);
}

Json is_fullscreen(GtkWindow* w) {
    return Json(has_state(w, GDK_WINDOW_STATE_FULLSCREEN));
}

Json is_minimized(GtkWindow* w) {
    return Json(has_state(w, GDK_WINDOW_STATE_ICONIFIED));
}

// Maximized is read from GtkWindow, not from the GDK state flags used by the fullscreen, minimized
// and always-on-top queries.
Json is_maximized(GtkWindow* w) {
    return Json(gtk_window_is_maximized(w) != FALSE);
}

Json is_always_on_top(GtkWindow* w) {
    return Json(has_state(w, GDK_WINDOW_STATE_ABOVE));
}

Json is_focused(GtkWindow* w) {
    return Json(gtk_window_is_active(w) != FALSE);
}

Json is_decorated(GtkWindow* w) {
    return Json(gtk_window_get_decorated(w) != FALSE);
}

Json is_resizable(GtkWindow* w) {
    return Json(gtk_window_get_resizable(w) != FALSE);
}

// GTK has no separate switches: a resizable window can be maximized, any can be minimized.
Json is_maximizable(GtkWindow* w) {
    return Json(gtk_window_get_resizable(w) != FALSE);
}

// Always true, whatever the window.
Json is_minimizable(GtkWindow*) {
    return Json(true);
}

Json is_closable(GtkWindow* w) {
    return Json(gtk_window_get_deletable(w) != FALSE);
}

Json is_visible(GtkWindow* w) {
    return Json(gtk_widget_get_visible(GTK_WIDGET(w)) != FALSE);
}

Json is_enabled(GtkWindow* w) {
    return Json(gtk_widget_get_sensitive(GTK_WIDGET(w)) != FALSE);
}

// Reads the application-wide GTK setting, not a property of the window, so every window gives the
// same answer.
Json theme(GtkWindow*) {
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
    return Json(dark ? "dark" : "light");
}

// A window that is not resizable is left alone. The answer is null in both cases.
Json internal_toggle_maximize(GtkWindow* w) {
    if (gtk_window_get_resizable(w)) {
        gtk_window_is_maximized(w) ? gtk_window_unmaximize(w) : gtk_window_maximize(w);
    }
    return Json(nullptr);
}

// Every display-wide query goes to the default display.
GdkDisplay* display() {
    return gdk_display_get_default();
}

// Monitors are listed in the display's index order. A monitor without a model still appears, with
// name null.
Json all_monitors() {
    Json monitors = Json::array();
    for (int i = 0; i < gdk_display_get_n_monitors(display()); ++i) {
        monitors.push_back(monitor_json(gdk_display_get_monitor(display(), i)));
    }
    return monitors;
}

// The pointer of the default seat, in logical coordinates. It is scaled by the factor of the
// monitor under it, or by 1 when no monitor is found there.
Json cursor_position() {
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display()));
    int x = 0;
    int y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    GdkMonitor* monitor = gdk_display_get_monitor_at_point(display(), x, y);
    return physical_position(x, y, monitor != nullptr ? gdk_monitor_get_scale_factor(monitor) : 1);
}

// Null when the display reports no primary monitor.
Json primary_monitor() {
    return monitor_json(gdk_display_get_primary_monitor(display()));
}

// Adapter for queries that need no window: the plug-in and the call site are ignored.
template <Json (*Query)()>
void answer(WindowPlugin&, const CallSite&, Invocation& invocation) {
    invocation.resolve(Query());
}

// The cast drops the fraction, so x 10.7 looks up 10. With no monitor at that point the answer is
// null.
void monitor_from_point(WindowPlugin&, const CallSite&, const PointArgs& args,
                        Invocation& invocation) {
    invocation.resolve(monitor_json(gdk_display_get_monitor_at_point(
        display(), static_cast<int>(args.x), static_cast<int>(args.y))));
}

}  // namespace

// activity_name and scene_identifier belong to mobile systems.
std::span<const WindowPlugin::Entry> WindowPlugin::commands() {
    // The windowed entries decode WindowArgs through on_window, so they accept an optional
    // "label". The display entries take no window.
    static constexpr std::array table{
        Entry::of<&WindowPlugin::on_window<window_title>>("title"),
        Entry::of<&WindowPlugin::on_window<scale_factor>>("scale_factor"),
        Entry::of<&WindowPlugin::on_window<inner_size>>("inner_size"),
        Entry::of<&WindowPlugin::on_window<outer_size>>("outer_size"),
        Entry::of<&WindowPlugin::on_window<inner_position>>("inner_position"),
        Entry::of<&WindowPlugin::on_window<outer_position>>("outer_position"),
        Entry::of<&WindowPlugin::on_window<current_monitor>>("current_monitor"),
        Entry::of<&WindowPlugin::on_window<is_fullscreen>>("is_fullscreen"),
        Entry::of<&WindowPlugin::on_window<is_minimized>>("is_minimized"),
        Entry::of<&WindowPlugin::on_window<is_maximized>>("is_maximized"),
        Entry::of<&WindowPlugin::on_window<is_always_on_top>>("is_always_on_top"),
        Entry::of<&WindowPlugin::on_window<is_focused>>("is_focused"),
        Entry::of<&WindowPlugin::on_window<is_decorated>>("is_decorated"),
        Entry::of<&WindowPlugin::on_window<is_resizable>>("is_resizable"),
        Entry::of<&WindowPlugin::on_window<is_maximizable>>("is_maximizable"),
        Entry::of<&WindowPlugin::on_window<is_minimizable>>("is_minimizable"),
        Entry::of<&WindowPlugin::on_window<is_closable>>("is_closable"),
        Entry::of<&WindowPlugin::on_window<is_visible>>("is_visible"),
        Entry::of<&WindowPlugin::on_window<is_enabled>>("is_enabled"),
        Entry::of<&WindowPlugin::on_window<theme>>("theme"),
        Entry::of<&WindowPlugin::on_window<internal_toggle_maximize>>("internal_toggle_maximize"),
        Entry::of<&answer<all_monitors>>("available_monitors"),
        Entry::of<&answer<primary_monitor>>("primary_monitor"),
        Entry::of<&answer<cursor_position>>("cursor_position"),
        Entry::of<&monitor_from_point>("monitor_from_point"),
        Entry::of<&WindowPlugin::all_windows>("get_all_windows"),
    };
    return table;
}

// target_window picks the labelled window or else the caller's own. If neither exists, the call is
// rejected with its message and the query never runs.
template <Json (*Query)(GtkWindow*)>
void WindowPlugin::on_window(const CallSite& site, const WindowArgs& args, Invocation& invocation) {
    auto window = target_window(shell_, args, site);
    if (!window) {
        return invocation.reject(std::move(window.error()));
    }
    invocation.resolve(Query((*window)->window()));
}

// Labels come in the order shell_.windows() yields them. With no windows the answer is [].
void WindowPlugin::all_windows(const CallSite&, Invocation& invocation) {
    Json labels = Json::array();
    for (const PageWindow* window : shell_.windows()) {
        labels.push_back(window->label());
    }
    invocation.resolve(labels);
}

}  // namespace tarnwell::shell::gtk
