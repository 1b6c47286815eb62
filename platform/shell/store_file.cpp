/*
 * Reads a store's file back as a JSON object and produces the text a store is saved as. Each
 * failure becomes an error message that names the file.
 */
#include "shell/store_file.hpp"

#include <fstream>
#include <iterator>

#include "support/json_reader.hpp"

namespace tarnwell::shell {

std::expected<nlohmann::json, std::string> read_store_file(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        return std::unexpected("could not open " + file.string());
    }
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    // Only bad() means a failed read; reaching the end of the file sets eof and fail, which is
    // expected here.
    if (input.bad()) {
        return std::unexpected("could not read " + file.string());
    }
    auto value = json::read_any(text);
    if (!value) {
        return std::unexpected(file.string() + ": " + value.error().message);
    }
    if (!value->is_object()) {
        return std::unexpected(file.string() + " holds no JSON object");
    }
    return std::move(*value);
}

std::string store_file_text(const nlohmann::json& entries) {
    // Indents by two spaces. Invalid UTF-8 in a string is replaced instead of making dump throw,
    // so saving never fails on such text.
    return entries.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tarnwell::shell
