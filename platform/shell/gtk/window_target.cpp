/*
 * Finds the window a command targets, and converts GTK's logical sizes and positions to physical
 * pixels.
 */
#include "shell/gtk/window_target.hpp"

namespace tarnwell::shell::gtk {

std::expected<PageWindow*, std::string> target_window(const WebShell& shell, const WindowArgs& args,
                                                      const CallSite& site) {
    // An explicit label wins even when it names another window. Without one, the caller's window
    // label is looked up.
    const std::string wanted = args.label.value_or(std::string(site.window_label));
    PageWindow* window = shell.find_window(wanted);
    if (window == nullptr) {
        return std::unexpected("window not found: " + std::string(wanted));
    }
    return window;
}

// A plain integer product with no rounding: 800x600 at scale 2 gives 1600x1200.
nlohmann::json physical_size(int width, int height, int scale) {
    return {{"width", width * scale}, {"height", height * scale}};
}

nlohmann::json physical_position(int x, int y, int scale) {
    return {{"x", x * scale}, {"y", y * scale}};
}

}  // namespace tarnwell::shell::gtk
