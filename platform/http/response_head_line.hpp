#pragma once
// Building a response head from its lines as curl hands them over, one at a time with their
// line end: status lines, header fields, folded continuations and the empty line that ends it.

#include <string_view>

#include "http/response_head.hpp"

namespace tarnwell::http {

enum class HeadLine { status, field, end, ignored };

// What the lines read so far make of the response's heads. Interim answers and redirect hops
// come first, each a head of its own; `head` is the latest.
struct HeadReading {
    ResponseHead head;
    bool open = false;      // a status line has started `head` and no end line has closed it
    bool foldable = false;  // the last line kept a field that a folded line would continue
};

// Adds what the line says to the head (RFC 9112, as curl splits the lines). The first line of a
// head is its status line and starts it afresh, whether or not it can be read (then the status
// is 0). An empty line ends the head, and so does a line that starts with a CR, where curl ends
// it too. A line that starts with a blank continues the field before it; a field line holds a
// token, a colon and the value.
HeadLine add_head_line(HeadReading& reading, std::string_view line);

}  // namespace tarnwell::http
