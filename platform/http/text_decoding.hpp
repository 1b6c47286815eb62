#pragma once
// Turning a response body into UTF-8 text: the charset parameter of its Content-Type names the
// encoding, a byte-order mark overrides it, and malformed sequences become U+FFFD.

#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::http {

// A byte-order mark (UTF-8, UTF-16LE, UTF-16BE) decides the encoding and is removed; otherwise
// the charset of `content_type`, and UTF-8 when there is none or no encoding has that name.
std::string decode_body_text(std::string_view body, std::optional<std::string_view> content_type);

// The charset parameter of a Content-Type value, unquoted; none when absent.
std::optional<std::string> charset_of(std::string_view content_type);

}  // namespace tarnwell::http
