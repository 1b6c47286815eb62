/*
 * Resolves per-application folders as a base directory joined with the identifier. The base comes
 * from an XDG variable, or from a HOME-relative default when that variable is unusable. No folder
 * is created or checked on disk.
 */
#include "shell/context/data_dirs.hpp"

#include <cstdlib>

namespace tarnwell::shell {
namespace {

// XDG asks to ignore a variable that is empty or not an absolute path.
std::expected<std::filesystem::path, std::string> base_dir(const char* variable,
                                                           std::string_view home_relative) {
    // Example: with XDG_DATA_HOME unset and HOME=/home/u, the base is /home/u/.local/share, and
    // identifier "my.app" gives /home/u/.local/share/my.app.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return std::filesystem::path(value);
    }
    const char* home = std::getenv("HOME");
    // An empty HOME also fails here, because its first character is the terminator and not '/'.
    if (home == nullptr || home[0] != '/') {
        return std::unexpected(std::string("could not resolve the ") + variable +
                               " directory: HOME is not set to an absolute path");
    }
    return std::filesystem::path(home) / home_relative;
}

std::expected<std::filesystem::path, std::string> joined(
    std::expected<std::filesystem::path, std::string> base, std::string_view identifier) {
    // A failed base passes through unchanged and keeps its message.
    if (!base) {
        return base;
    }
    return *base / identifier;
}

}  // namespace

std::expected<std::filesystem::path, std::string> local_data_dir(std::string_view identifier) {
    return joined(base_dir("XDG_DATA_HOME", ".local/share"), identifier);
}

std::expected<std::filesystem::path, std::string> roaming_data_dir(std::string_view identifier) {
    return joined(base_dir("XDG_CONFIG_HOME", ".config"), identifier);
}

}  // namespace tarnwell::shell
