#include "http/response_head_line.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace tarnwell::http {
namespace {

constexpr std::string_view blanks = " \t";

// The line without its line end: the LF, and a CR right before it (RFC 9112, 2.2).
std::string_view without_line_end(std::string_view line) {
    if (line.ends_with('\n')) {
        line.remove_suffix(1);
    }
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

std::string_view trim_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A bare CR or a NUL inside a line reads as a blank (RFC 9112, 2.2; RFC 9110, 5.5), so no name,
// value or phrase holds one.
std::string with_blanks_for_controls(std::string_view text) {
    std::string result(text);
    std::ranges::replace_if(
        result, [](char c) { return c == '\r' || c == '\0'; }, ' ');
    return result;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// "HTTP/1.1 200 OK": a version, a blank, three digits, and the phrase after a blank.
std::optional<std::pair<std::uint16_t, std::string>> parse_status_line(std::string_view line) {
    constexpr std::string_view version_prefix = "HTTP/";
    const auto space = line.find(' ');
    if (!line.starts_with(version_prefix) || space == std::string_view::npos ||
        space == version_prefix.size()) {
        return std::nullopt;
    }
    const std::string_view rest = line.substr(space + 1);
    if (rest.size() < 3 || !std::ranges::all_of(rest.substr(0, 3), is_digit) ||
        (rest.size() > 3 && rest[3] != ' ')) {
        return std::nullopt;
    }
    const auto status = static_cast<std::uint16_t>(((rest[0] - '0') * 100) +
                                                   ((rest[1] - '0') * 10) + (rest[2] - '0'));
    return std::pair{status, std::string(trim_blanks(rest.substr(3)))};
}

HeadLine start_head(HeadReading& reading, std::string_view text) {
    reading = HeadReading{};
    reading.open = true;
    if (auto status = parse_status_line(text)) {
        reading.head.status = status->first;
        reading.head.reason = std::move(status->second);
    }
    return HeadLine::status;
}

// An obsolete line folding: one blank in its place. Before the first field there is nothing to
// continue, and after a line that was no field there is nothing that should be.
HeadLine continue_field(HeadReading& reading, std::string_view piece) {
    if (!reading.foldable) {
        return HeadLine::ignored;
    }
    if (!piece.empty()) {
        auto& value = reading.head.headers.back().value;
        value += value.empty() ? "" : " ";
        value += piece;
    }
    return HeadLine::field;
}

// "Name: value". Blanks before the colon are dropped, as a proxy must (RFC 9112, 5.1).
HeadLine add_field(HeadReading& reading, std::string_view text) {
    reading.foldable = false;
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return HeadLine::ignored;
    }
    const std::string_view name = trim_blanks(text.substr(0, colon));
    if (!valid_header_name(name)) {
        return HeadLine::ignored;
    }
    reading.head.headers.push_back(
        {.name = std::string(name), .value = std::string(trim_blanks(text.substr(colon + 1)))});
    reading.foldable = true;
    return HeadLine::field;
}

}  // namespace

HeadLine add_head_line(HeadReading& reading, std::string_view line) {
    const std::string text = with_blanks_for_controls(without_line_end(line));
    if (!reading.open) {
        return start_head(reading, text);
    }
    // curl ends the head at a line that starts with a CR, whatever follows on it.
    if (line.empty() || line.front() == '\r' || line.front() == '\n') {
        reading.open = false;
        reading.foldable = false;
        return HeadLine::end;
    }
    if (text.front() == ' ' || text.front() == '\t') {
        return continue_field(reading, trim_blanks(text));
    }
    return add_field(reading, text);
}

}  // namespace tarnwell::http
