/*
 * Parses and prints the text of a store file, turning each failure into a FileReadError whose
 * message names the path.
 */
#include "shell/plugins/store/store_file.hpp"

#include "support/json_reader.hpp"

namespace tarnwell::shell {

std::expected<nlohmann::json, FileReadError> read_store_file(const std::filesystem::path& file) {
    auto text = read_regular_file(file);
    if (!text) {
        // The read failure's kind is passed on, so callers can tell not_regular apart. Parse and
        // shape failures are all of kind failed.
        return std::unexpected(FileReadError{
            .kind = text.error().kind,
            .message = "could not read " + file.string() + ": " + text.error().message});
    }
    auto value = json::read_any(*text);
    if (!value) {
        return std::unexpected(
            FileReadError{.kind = FileReadError::Kind::failed,
                          .message = file.string() + ": " + value.error().message});
    }
    if (!value->is_object()) {
        return std::unexpected(FileReadError{.kind = FileReadError::Kind::failed,
                                             .message = file.string() + " holds no JSON object"});
    }
    return std::move(*value);
}

std::string store_file_text(const nlohmann::json& entries) {
    // Indent is two spaces and non-ASCII is written as it is. Invalid UTF-8 in a string becomes
    // U+FFFD instead of throwing, so saving does not fail on bad text.
    return entries.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tarnwell::shell
