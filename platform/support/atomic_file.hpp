#pragma once
// Replacing a file so that a crash or a full disk never leaves half of it: the content goes to a
// temporary file in the same folder, which then takes the file's name in one step.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwell {

// Creates the folder first when it is missing.
std::expected<void, std::string> write_file_atomically(const std::filesystem::path& file,
                                                       std::string_view content);

}  // namespace tarnwell
