#pragma once
// An absolute URL taken apart the way the HTTP client will read it, so that a check made on the
// parts holds for the request that is then sent: libcurl's own parser, with the parts brought to
// one spelling.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::shell {

struct ParsedUrl {
    std::string scheme;    // lower case
    std::string host;      // lower case (ASCII letters); an IPv6 address keeps its brackets
    std::string port;      // always spelled out: the scheme's default when the URL names none
    std::string path;      // never empty; dot segments removed, percent-escapes kept as written
    std::string query;     // empty when absent
    std::string fragment;  // empty when absent
    std::string text;      // the whole URL rebuilt from the parts above
};

// Nothing when the text is no absolute URL with a "scheme://" authority.
std::optional<ParsedUrl> parse_url(std::string_view url);

// The length of the scheme that starts the text (a letter, then letters, digits, "+", "-" and
// ".", ended by ":"); 0 when it starts with none.
std::size_t scheme_length(std::string_view url);

// ASCII letters to lower case; other bytes unchanged.
std::string ascii_lower(std::string_view text);

}  // namespace tarnwell::shell
