/*
 * Maps a path's last extension, compared in lower case, through a fixed table of 22 known types by
 * linear search.
 */
#include "shell/context/mime_types.hpp"

#include <array>
#include <string>
#include <utility>

#include "shell/acl/parsed_url.hpp"

namespace tarnwell::shell {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 22> types{{
    {"html", "text/html"},       {"htm", "text/html"},
    {"js", "text/javascript"},   {"mjs", "text/javascript"},
    {"css", "text/css"},         {"json", "application/json"},
    {"map", "application/json"}, {"webmanifest", "application/manifest+json"},
    {"svg", "image/svg+xml"},    {"png", "image/png"},
    {"jpg", "image/jpeg"},       {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},        {"webp", "image/webp"},
    {"avif", "image/avif"},      {"ico", "image/vnd.microsoft.icon"},
    {"woff", "font/woff"},       {"woff2", "font/woff2"},
    {"ttf", "font/ttf"},         {"otf", "font/otf"},
    {"txt", "text/plain"},       {"wasm", "application/wasm"},
}};

}  // namespace

std::string_view mime_type_for_path(std::string_view path) {
    // When the path has no '/', npos + 1 wraps to 0 and the whole path becomes the name, so dots
    // in folder names never supply the extension.
    const auto name = path.substr(path.find_last_of('/') + 1);
    const auto dot = name.find_last_of('.');
    // A name with no dot at all, such as "LICENSE", gets the fallback type.
    if (dot == std::string_view::npos) {
        return "application/octet-stream";
    }
    // Example: "/assets/App.MJS" gives "mjs" and so text/javascript. "name." gives an empty
    // extension, and ".bashrc" gives "bashrc"; both end at the fallback.
    const std::string extension = ascii_lower(name.substr(dot + 1));
    for (const auto& [known, type] : types) {
        if (known == extension) {
            return type;
        }
    }
    return "application/octet-stream";
}

}  // namespace tarnwell::shell
