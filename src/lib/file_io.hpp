#pragma once
// The relay cache files: whole-file reads, atomic replacement and removal, each failure carrying
// the operating system's text.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwell {

inline constexpr const char* not_utf8_text = "file is not valid UTF-8";

// The file's whole content; it must be UTF-8 text.
std::expected<std::string, std::string> read_utf8_file(const std::filesystem::path& path);

// Replaces the file with `content` in one step: written to a new file in the same folder, then
// renamed over the old one, so that a reader (or a crash) never meets half a file.
std::expected<void, std::string> write_file_atomically(const std::filesystem::path& path,
                                                       std::string_view content);

// Deletes the file if it exists. Not being able to tell whether it exists counts as absence.
std::expected<void, std::string> remove_file_if_present(const std::filesystem::path& path);

}  // namespace tarnwell
