// A response as the HTTP client takes it apart: head lines (one per line end, as curl hands them
// over), then the body decoded by the charset of its Content-Type. Decoded text is always valid
// UTF-8; header names and values never hold a line end or surrounding blanks.
//
// Input: head lines, an empty line, then the body.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "http/headers.hpp"
#include "http/response_head_line.hpp"
#include "http/text_decoding.hpp"
#include "support/utf8.hpp"

namespace {

using tarnwell::fuzz::require;

bool trimmed_single_line(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos &&
           (text.empty() || (text.front() != ' ' && text.front() != '\t' && text.back() != ' ' &&
                             text.back() != '\t'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    tarnwell::http::HeadReading reading;
    while (!input.empty()) {
        const auto end = input.find('\n');
        const auto line = input.substr(0, end == std::string_view::npos ? input.size() : end + 1);
        input.remove_prefix(line.size());
        if (tarnwell::http::add_head_line(reading, line) == tarnwell::http::HeadLine::end) {
            break;
        }
    }
    const tarnwell::http::ResponseHead& head = reading.head;
    require(head.status <= 999, "a status has three digits");
    for (const auto& header : head.headers) {
        require(trimmed_single_line(header.name) && trimmed_single_line(header.value),
                "header names and values are trimmed single lines");
        (void)tarnwell::http::valid_header_name(header.name);
        (void)tarnwell::http::valid_header_value(header.value);
    }
    const auto content_type = head.header("Content-Type");
    if (content_type) {
        (void)tarnwell::http::charset_of(*content_type);
    }
    const std::string text = tarnwell::http::decode_body_text(input, content_type);
    require(tarnwell::is_valid_utf8(text), "decoded text is UTF-8");
    return 0;
}
