#include "http/response_head_line.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace tarnwell::http {
namespace {

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// "HTTP/1.1 200 OK": the status code and the phrase after it.
std::optional<std::pair<std::uint16_t, std::string>> parse_status_line(std::string_view line) {
    const auto space = line.find(' ');
    if (space == std::string_view::npos || line.size() < space + 4) {
        return std::nullopt;
    }
    std::uint16_t status = 0;
    const char* digits = line.data() + space + 1;
    const auto [end, error] = std::from_chars(digits, digits + 3, status);
    if (error != std::errc{} || end != digits + 3) {
        return std::nullopt;
    }
    return std::pair{status, std::string(trim(line.substr(space + 4)))};
}

}  // namespace

HeadLine add_head_line(ResponseHead& head, std::string_view line) {
    if (line.starts_with("HTTP/")) {
        head.headers.clear();
        if (auto status = parse_status_line(trim(line))) {
            head.status = status->first;
            head.reason = std::move(status->second);
        }
        return HeadLine::status;
    }
    // A bare CR inside a line counts as a blank (RFC 9112, 2.2), so no name or value holds one.
    std::string text(trim(line));
    std::ranges::replace(text, '\r', ' ');
    if (text.empty()) {
        return HeadLine::end;
    }
    if ((line.front() == ' ' || line.front() == '\t') && !head.headers.empty()) {
        auto& value = head.headers.back().value;
        value += value.empty() ? "" : " ";
        value += text;
        return HeadLine::field;
    }
    const std::string_view field(text);
    const auto colon = field.find(':');
    if (colon == std::string_view::npos) {
        return HeadLine::ignored;
    }
    head.headers.push_back({.name = std::string(trim(field.substr(0, colon))),
                            .value = std::string(trim(field.substr(colon + 1)))});
    return HeadLine::field;
}

}  // namespace tarnwell::http
