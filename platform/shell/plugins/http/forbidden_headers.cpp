/*
 * Decides whether a header name the page supplied is one the HTTP plug-in drops. Every comparison
 * goes through http::header_names_equal.
 */
#include "shell/plugins/http/forbidden_headers.hpp"

#include <algorithm>
#include <array>

#include "http/headers.hpp"

namespace tarnwell::shell {
namespace {

constexpr std::array<std::string_view, 9> framing_headers = {
    "Host",    "Content-Length", "Transfer-Encoding", "Connection", "Keep-Alive", "Upgrade", "TE",
    "Trailer", "Expect"};
constexpr std::string_view proxy_prefix = "Proxy-";

}  // namespace

bool is_forbidden_request_header(std::string_view name) {
    // A name that begins with Proxy-, such as Proxy-Authorization, is forbidden. Names shorter
    // than the prefix cannot match.
    if (name.size() >= proxy_prefix.size() &&
        http::header_names_equal(name.substr(0, proxy_prefix.size()), proxy_prefix)) {
        return true;
    }
    return std::ranges::any_of(framing_headers, [name](std::string_view forbidden) {
        return http::header_names_equal(name, forbidden);
    });
}

}  // namespace tarnwell::shell
