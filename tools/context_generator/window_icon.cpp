/*
 * Picks the window icon from the project's bundle icon list by reading each listed .png file in
 * order and returning the first whose IHDR header gives 32 × 32. If none fits, it returns an empty
 * icon, and a failed read stops the search with that error.
 */
#include "window_icon.hpp"

#include <cstdint>
#include <string_view>

#include "config_files.hpp"

namespace tarnwell::tools {
namespace {

constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";
constexpr std::uint32_t window_icon_size = 32;

std::uint32_t big_endian_u32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) {
        // Bytes are taken most significant first, so 00 00 00 20 gives 32.
        value = (value << 8U) | static_cast<unsigned char>(byte);
    }
    return value;
}

// Width and height sit in the IHDR chunk, which a PNG file must start with.
bool is_png_of_size(std::string_view data, std::uint32_t size) {
    // Twenty-four bytes cover the signature, chunk length and type, and the width and height at
    // offsets 16 and 20.
    if (data.size() < 24 || !data.starts_with(png_signature) || data.substr(12, 4) != "IHDR") {
        return false;
    }
    return big_endian_u32(data.substr(16)) == size && big_endian_u32(data.substr(20)) == size;
}

}  // namespace

std::expected<WindowIcon, std::string> find_window_icon(const std::filesystem::path& project,
                                                        const std::vector<std::string>& icons) {
    for (const auto& icon : icons) {
        // Icons without a .png extension are skipped without being read.
        if (std::filesystem::path(icon).extension() != ".png") {
            continue;
        }
        const auto file = project / icon;
        auto data = read_file(file);
        if (!data) {
            return std::unexpected(data.error());
        }
        if (is_png_of_size(*data, window_icon_size)) {
            return WindowIcon{std::move(*data), file};
        }
    }
    return WindowIcon{};
}

}  // namespace tarnwell::tools
