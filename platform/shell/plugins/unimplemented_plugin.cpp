/*
 * Answers every command of the built-in plug-ins this shell does not carry out with a rejection
 * that names the plug-in and the command. make_unimplemented_core_plugins builds one such plug-in
 * per name.
 */
#include "shell/plugins/unimplemented_plugin.hpp"

#include <array>

namespace tarnwell::shell {

std::string unimplemented_command_text(std::string_view plugin, std::string_view command) {
    // For plug-in "menu" and command "popup" this gives "menu.popup is not implemented by this
    // shell".
    return std::string(plugin) + "." + std::string(command) + " is not implemented by this shell";
}

void UnimplementedPlugin::invoke(std::string_view command, Invocation invocation,
                                 const CallSite& /*site*/) {
    invocation.reject(unimplemented_command_text(name_, command));
}

std::vector<std::unique_ptr<Plugin>> make_unimplemented_core_plugins() {
    constexpr std::array<std::string_view, 5> names{"path", "image", "resources", "menu", "tray"};
    std::vector<std::unique_ptr<Plugin>> plugins;
    plugins.reserve(names.size());
    for (const auto name : names) {
        plugins.push_back(std::make_unique<UnimplementedPlugin>(std::string(name)));
    }
    return plugins;
}

}  // namespace tarnwell::shell
