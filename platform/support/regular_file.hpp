#pragma once
// Reading a whole file that must be a regular one. What is not (a folder, a FIFO, a device, a
// socket) is refused without ever blocking: the file is opened non-blocking and its type is
// checked on the opened descriptor, so it cannot be swapped between check and read.

#include <expected>
#include <filesystem>
#include <string>

namespace tarnwell {

inline constexpr const char* not_regular_file_text = "not a regular file";

struct FileReadError {
    enum class Kind { missing, not_regular, failed };
    Kind kind;
    std::string message;  // the operating system's text, or not_regular_file_text
};

std::expected<std::string, FileReadError> read_regular_file(const std::filesystem::path& path);

}  // namespace tarnwell
