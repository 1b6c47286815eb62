#pragma once
// The request headers a page may not set, because they frame or route the request: with them a
// page could end its request early and smuggle a second one onto the kept-alive connection, or
// send it to another host than its URL names. They are dropped as a browser's fetch drops them;
// the HTTP client writes framing and Host itself.

#include <string_view>

namespace tarnwell::shell {

bool is_forbidden_request_header(std::string_view name);

}  // namespace tarnwell::shell
