#pragma once
// The window a window or web-view command is about: the one named by the optional argument
// `label`, or the caller's own.

#include <expected>
#include <string>
#include <string_view>

#include "shell/bridge/invocation.hpp"
#include "shell/gtk/page_window.hpp"
#include "shell/gtk/web_shell.hpp"
#include "shell/plugins/plugin.hpp"

namespace tarnwell::shell::gtk {

std::expected<PageWindow*, std::string> target_window(const WebShell& shell,
                                                      const Invocation& invocation,
                                                      std::string_view command,
                                                      const CallSite& site);

// Sizes and positions in physical pixels: logical ones times the scale factor.
nlohmann::json physical_size(int width, int height, int scale);
nlohmann::json physical_position(int x, int y, int scale);

}  // namespace tarnwell::shell::gtk
