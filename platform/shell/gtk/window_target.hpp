#pragma once
// The window a window or web-view command is about: the one named by the optional argument
// `label`, or the caller's own.

#include <expected>
#include <optional>
#include <string>

#include "shell/gtk/page_window.hpp"
#include "shell/gtk/web_shell.hpp"
#include "shell/plugins/plugin.hpp"
#include "support/json_reader.hpp"

namespace tarnwell::shell::gtk {

struct WindowArgs {
    std::optional<std::string> label;
};

std::expected<PageWindow*, std::string> target_window(const WebShell& shell, const WindowArgs& args,
                                                      const CallSite& site);

// Sizes and positions in physical pixels: logical ones times the scale factor.
nlohmann::json physical_size(int width, int height, int scale);
nlohmann::json physical_position(int x, int y, int scale);

}  // namespace tarnwell::shell::gtk

template <>
struct tarnwell::json::JsonRecord<tarnwell::shell::gtk::WindowArgs> {
    static constexpr std::string_view name = "WindowArgs";
    static constexpr auto fields = std::tuple{Field{"label", &shell::gtk::WindowArgs::label}};
};
