#pragma once
// Building a response head from its lines as curl hands them over, one at a time with their
// line end: status lines, header fields, folded continuations and the blank line that ends it.

#include <string_view>

#include "http/response_head.hpp"

namespace tarnwell::http {

enum class HeadLine { status, field, end, ignored };

// Adds what the line says to the head. A status line starts a new head (an interim answer or a
// redirect hop came before); a line that starts with a blank continues the last field.
HeadLine add_head_line(ResponseHead& head, std::string_view line);

}  // namespace tarnwell::http
