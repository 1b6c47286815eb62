/*
 * Reads whole cache files as checked UTF-8 text and removes them, turning each failure into its
 * message string.
 */
#include "relay/file_io.hpp"

#include <utility>

#include "support/regular_file.hpp"
#include "support/utf8.hpp"

namespace tarnwell {

std::expected<std::string, std::string> read_utf8_file(const std::filesystem::path& path) {
    auto content = read_regular_file(path);
    if (!content) {
        return std::unexpected(std::move(content.error().message));
    }
    // A file that reads but is not UTF-8 fails with not_utf8_text, and its content is dropped.
    if (!is_valid_utf8(*content)) {
        return std::unexpected(not_utf8_text);
    }
    return std::move(*content);
}

std::expected<void, std::string> remove_file_if_present(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) || error) {
        return {};
    }
    // remove returns false with no error when the file has gone since the check; that counts as
    // success.
    if (!std::filesystem::remove(path, error) && error) {
        return std::unexpected(error.message());
    }
    return {};
}

}  // namespace tarnwell
