/*
 * Takes an absolute URL apart with libcurl's URL API, so the parts are the ones the HTTP client
 * will read, then brings scheme and host to lower case. A unique_ptr with a cleanup deleter owns
 * the libcurl handle, and get_part copies each part out before freeing libcurl's string.
 * scheme_length screens the text before libcurl sees it, and ascii_lower normalises the parts
 * after.
 */
#include "shell/acl/parsed_url.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <new>

namespace tarnwell::shell {
namespace {

// Lets the handle be released with curl_url_cleanup on every return of parse_url, the early
// nullopt ones included.
struct CurlUrlCleanup {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlCleanup>;

// Any failure of curl_url_get, a part the URL lacks included, gives nothing; each caller picks its
// own fallback.
std::optional<std::string> get_part(CURLU* handle, CURLUPart part, unsigned int flags = 0) {
    char* value = nullptr;
    if (curl_url_get(handle, part, &value, flags) != CURLUE_OK) {
        return std::nullopt;
    }
    // The string belongs to libcurl, so it is copied before curl_free.
    std::string result(value);
    curl_free(value);
    return result;
}

}  // namespace

std::size_t scheme_length(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == 0 || colon == std::string_view::npos) {
        return 0;
    }
    const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // The first byte is checked apart because the loop below also accepts digits and "+-." in any
    // position.
    const bool valid =
        is_letter(url.front()) && std::ranges::all_of(url.substr(0, colon), [&](char c) {
            return is_letter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        });
    return valid ? colon : 0;
}

std::string ascii_lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

std::optional<ParsedUrl> parse_url(std::string_view url) {
    // libcurl reads a C string: an embedded NUL would hide the rest of the text from the check.
    if (url.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // libcurl alone also takes "file:a/b", reading as a path what a scope check takes for a host.
    const std::size_t scheme = scheme_length(url);
    if (scheme == 0 || !url.substr(scheme + 1).starts_with("//")) {
        return std::nullopt;
    }
    // curl_url fails only when it cannot allocate, so that is reported as std::bad_alloc.
    const CurlUrl handle(curl_url());
    if (!handle) {
        throw std::bad_alloc();
    }
    // A string_view need not end in NUL, and libcurl reads a C string.
    const std::string text(url);
    // CURLU_NON_SUPPORT_SCHEME lets schemes libcurl cannot fetch still be parsed.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK) {
        return std::nullopt;
    }
    ParsedUrl parsed;
    parsed.scheme = ascii_lower(get_part(handle.get(), CURLUPART_SCHEME).value_or(""));
    parsed.host = ascii_lower(get_part(handle.get(), CURLUPART_HOST).value_or(""));
    // Writes the lower-cased host back, so the URL rebuilt below carries it too; a URL with no
    // host skips this.
    if (!parsed.host.empty() &&
        curl_url_set(handle.get(), CURLUPART_HOST, parsed.host.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    parsed.port = get_part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("");
    parsed.path = get_part(handle.get(), CURLUPART_PATH).value_or("/");
    parsed.query = get_part(handle.get(), CURLUPART_QUERY).value_or("");
    parsed.fragment = get_part(handle.get(), CURLUPART_FRAGMENT).value_or("");
    parsed.text = get_part(handle.get(), CURLUPART_URL).value_or("");
    return parsed;
}

}  // namespace tarnwell::shell
