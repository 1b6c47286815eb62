/*
 * Compares header names with ASCII case folding, finds the first match in list order, and checks
 * names against the token characters and values against control bytes.
 */
#include "http/headers.hpp"

#include <algorithm>

namespace tarnwell::http {
namespace {

// Folds ASCII letters only, so bytes from 0x80 up compare unchanged.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool token_char(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

}  // namespace

bool header_names_equal(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

std::optional<std::string_view> find_header(const HeaderList& headers, std::string_view name) {
    const auto found = std::ranges::find_if(
        headers, [name](const Header& header) { return header_names_equal(header.name, name); });
    if (found == headers.end()) {
        return std::nullopt;
    }
    return std::string_view(found->value);
}

bool valid_header_name(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, token_char);
}

bool valid_header_value(std::string_view value) {
    return std::ranges::none_of(value, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // E.g. "a\r\nb" fails on the CR, while "a\tb" and bytes from 0x80 up pass because the
        // unsigned cast keeps them above 0x7F.
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
}

}  // namespace tarnwell::http
