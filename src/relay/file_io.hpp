#pragma once
// The relay cache files: whole-file reads and removal, each failure carrying the operating
// system's text (replacement: support/atomic_file.hpp).

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwell {

inline constexpr const char* not_utf8_text = "file is not valid UTF-8";

// The file's whole content; it must be a regular file (anything else fails at once, never
// blocks) holding UTF-8 text.
std::expected<std::string, std::string> read_utf8_file(const std::filesystem::path& path);

// Deletes the file if it exists. Not being able to tell whether it exists counts as absence.
std::expected<void, std::string> remove_file_if_present(const std::filesystem::path& path);

}  // namespace tarnwell
