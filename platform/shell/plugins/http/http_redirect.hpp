#pragma once
// Redirects of the page's requests. The plug-in follows them itself rather than leaving it to the
// HTTP client, so that every hop is checked against the URL scope before it is sent: a server
// inside the scope cannot lead the page to one outside it.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "http/request.hpp"
#include "http/response_head.hpp"
#include "shell/acl/permission_set.hpp"

namespace tarnwell::shell {

// curl's own wording for the same limit, so the page sees one text whoever follows.
inline constexpr const char* too_many_redirects_text = "Number of redirects hit maximum amount";

inline constexpr std::string_view body_to_other_origin_text =
    "the request body is not sent on to another origin: ";

// The request that a redirect answer to `sent` leads to, when it is a redirect with a Location
// (301, 302, 303, 307, 308): the target resolved against the sent URL and checked against the
// scope; 303, and 301/302 after a POST, continue as a GET without body. A body goes on only to
// the origin it was sent to. None when the answer is not a redirect; the error text when the
// target is invalid, outside the scope, or would take the body to another origin.
std::optional<std::expected<http::Request, std::string>> redirect_request(
    const http::Request& sent, const http::ResponseHead& answer, const PermissionSet& scope);

}  // namespace tarnwell::shell
