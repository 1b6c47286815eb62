#pragma once
// Where the application keeps its files on this system (XDG base directories).

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwell::shell {

// $XDG_DATA_HOME/<identifier>, or ~/.local/share/<identifier>.
std::expected<std::filesystem::path, std::string> local_data_dir(std::string_view identifier);
// $XDG_CONFIG_HOME/<identifier>, or ~/.config/<identifier>.
std::expected<std::filesystem::path, std::string> roaming_data_dir(std::string_view identifier);

}  // namespace tarnwell::shell
