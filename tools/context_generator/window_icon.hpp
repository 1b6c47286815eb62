#pragma once
// The window's icon: the bundle icon that is a 32 × 32 PNG image, the size a window icon is
// shown at.

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwell::tools {

struct WindowIcon {
    std::string png;  // empty when no bundle icon fits: the window then has none
    std::filesystem::path file;
};

std::expected<WindowIcon, std::string> find_window_icon(const std::filesystem::path& project,
                                                        const std::vector<std::string>& icons);

}  // namespace tarnwell::tools
