#include "shell/gtk/window_target.hpp"

#include <optional>

#include "shell/bridge/command_args.hpp"

namespace tarnwell::shell::gtk {

std::expected<PageWindow*, std::string> target_window(const WebShell& shell,
                                                      const Invocation& invocation,
                                                      std::string_view command,
                                                      const CallSite& site) {
    auto label = decode_arg<std::optional<std::string>>(invocation.args(), command, "label");
    if (!label) {
        return std::unexpected(std::move(label.error()));
    }
    const std::string wanted = label->value_or(std::string(site.window_label));
    PageWindow* window = shell.find_window(wanted);
    if (window == nullptr) {
        return std::unexpected("window not found: " + std::string(wanted));
    }
    return window;
}

nlohmann::json physical_size(int width, int height, int scale) {
    return {{"width", width * scale}, {"height", height * scale}};
}

nlohmann::json physical_position(int x, int y, int scale) {
    return {{"x", x * scale}, {"y", y * scale}};
}

}  // namespace tarnwell::shell::gtk
