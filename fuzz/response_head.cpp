// Response heads as a hostile server may send them, split into lines as curl hands them over
// (each up to and including its LF). Line by line, the head the client builds equals a reference
// model written straight from RFC 9112 with regular expressions: the first line of a head is its
// status line, only an empty line (or, as for curl, a line that starts with a CR) ends it, bare
// CRs and NULs read as blanks, a line that starts with a blank folds into the field before it,
// and a field is a token, a colon and a value without surrounding blanks.
//
// Input: the bytes of one or more heads, possibly followed by anything.

#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "http/response_head_line.hpp"

namespace {

using tarnwell::fuzz::require;
using tarnwell::http::HeadLine;

// std::regex recurses over its input; heads of a few hundred bytes show every shape.
constexpr std::size_t longest_input = 1024;

std::string strip_blanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos
               ? std::string()
               : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Model {
    tarnwell::http::ResponseHead head;
    bool open = false;
    bool foldable = false;

    HeadLine add(std::string_view line) {
        std::string content(line);
        if (content.ends_with('\n')) {
            content.pop_back();
        }
        if (content.ends_with('\r')) {
            content.pop_back();
        }
        for (char& c : content) {
            c = (c == '\r' || c == '\0') ? ' ' : c;
        }
        static const std::regex status_line("HTTP/[^ ]+ ([0-9]{3})(?: (.*))?");
        static const std::regex field_line("([-!#$%&'*+.^_`|~0-9A-Za-z]+)[ \t]*:(.*)");
        std::smatch match;
        if (!open) {
            *this = Model{};
            open = true;
            if (std::regex_match(content, match, status_line)) {
                head.status = static_cast<std::uint16_t>(std::stoi(match[1].str()));
                head.reason = strip_blanks(match[2].str());
            }
            return HeadLine::status;
        }
        if (line.empty() || line[0] == '\r' || line[0] == '\n') {
            open = foldable = false;
            return HeadLine::end;
        }
        if (content[0] == ' ' || content[0] == '\t') {
            if (!foldable) {
                return HeadLine::ignored;
            }
            const std::string piece = strip_blanks(content);
            std::string& value = head.headers.back().value;
            value = value.empty() ? piece : piece.empty() ? value : value + " " + piece;
            return HeadLine::field;
        }
        foldable = std::regex_match(content, match, field_line);
        if (!foldable) {
            return HeadLine::ignored;
        }
        head.headers.push_back({.name = match[1].str(), .value = strip_blanks(match[2].str())});
        return HeadLine::field;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > longest_input) {
        return 0;
    }
    std::string_view input(reinterpret_cast<const char*>(data), size);
    tarnwell::http::HeadReading reading;
    Model model;
    while (!input.empty()) {
        const auto end = input.find('\n');
        const auto line = input.substr(0, end == std::string_view::npos ? input.size() : end + 1);
        input.remove_prefix(line.size());
        const HeadLine kind = tarnwell::http::add_head_line(reading, line);
        require(kind == model.add(line), "each line is taken as the model takes it");
        require(reading.open == model.open, "a head ends where the model ends it");
        require(
            reading.head.status == model.head.status && reading.head.reason == model.head.reason,
            "the status line reads as the model reads it");
        require(reading.head.headers == model.head.headers, "the fields are the model's");
    }
    return 0;
}
