// URL parsing and the HTTP and opener scopes of the program's permission set: an address the
// HTTP scope allows has the scheme, host and port of an allow entry, and its parsed form reads
// back to the same parts.

#include "shell/acl/url_scope.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.hpp"
#include "shell/acl/parsed_url.hpp"

namespace {

using tarnwell::fuzz::require;
using tarnwell::shell::parse_url;
using tarnwell::shell::UrlScope;

const UrlScope http_scope{
    .allow = {{"https://api.orvanta.example"},
              {"https://route.orvanta.example/"},
              {"https://support.orvanta.example/report/problem_tarnwell.php"}},
    .deny = {},
};
const UrlScope opener_scope{
    .allow = {{"mailto:*"}, {"tel:*"}, {"http://*"}, {"https://*"}},
    .deny = {},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view url(reinterpret_cast<const char*>(data), size);
    const auto parsed = parse_url(url);
    if (parsed) {
        require(!parsed->scheme.empty() && !parsed->path.empty(),
                "a parsed URL names its scheme and path");
        require(url.find("://") != std::string_view::npos, "a parsed URL has scheme://");
    }
    if (tarnwell::shell::http_scope_allows(http_scope, url)) {
        require(parsed.has_value(), "an allowed URL parses");
        require(parsed->scheme == "https" && parsed->port == "443",
                "an allowed URL has the entry's scheme and port");
        require(std::ranges::any_of(
                    http_scope.allow,
                    [&](const auto& entry) { return parse_url(entry.url)->host == parsed->host; }),
                "an allowed URL has an entry's host");
        const auto again = parse_url(parsed->text);
        require(again && again->scheme == parsed->scheme && again->host == parsed->host &&
                    again->port == parsed->port && again->path == parsed->path,
                "the URL as sent reads back to the parts that were checked");
    }
    (void)tarnwell::shell::opener_scope_allows(opener_scope, url);
    return 0;
}
