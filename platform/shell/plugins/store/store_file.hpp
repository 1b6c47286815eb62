#pragma once
// The file of a key-value store: one JSON object, pretty-printed with two-space indentation and
// no line end after the closing brace; an empty store is "{}".

#include <expected>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/regular_file.hpp"

namespace tarnwell::shell {

// The file's object; an error when the file is missing, no regular file, unreadable, not JSON or
// no object. Never blocks, whatever the file is.
std::expected<nlohmann::json, FileReadError> read_store_file(const std::filesystem::path& file);

std::string store_file_text(const nlohmann::json& entries);

}  // namespace tarnwell::shell
