/*
 * Turns a redirect answer into the next request to send, or into an error. The Location is
 * resolved with curl's URL parser against the sent URL and checked against the permission scope. A
 * 303, or a 301 or 302 after a POST, becomes a GET with no body and no content headers. Any body
 * that is left may only go on to the same scheme, host and port. Each call builds and frees its
 * own curl URL handles and keeps no state.
 */
#include "shell/plugins/http/http_redirect.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

namespace tarnwell::shell {
namespace {

bool is_redirect(std::uint16_t status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::string url_part(const UrlHandle& url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, flags) != CURLUE_OK) {
        return {};
    }
    std::string value(text);
    curl_free(text);
    return value;
}

// The Location resolved against the URL it answered, as curl itself would resolve it.
std::expected<std::string, std::string> resolve(const std::string& base,
                                                std::string_view location) {
    const UrlHandle url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, std::string(location).c_str(), 0) != CURLUE_OK) {
        return std::unexpected("invalid redirect location: " + std::string(location));
    }
    std::string resolved = url_part(url, CURLUPART_URL);
    if (resolved.empty()) {
        return std::unexpected("invalid redirect location: " + std::string(location));
    }
    return resolved;
}

// Scheme, host and port (the scheme's own when none is written); none for what is no URL.
std::optional<std::string> origin_of(const std::string& url_text) {
    const UrlHandle url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, url_text.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    std::string host = url_part(url, CURLUPART_HOST);
    std::ranges::transform(host, host.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return url_part(url, CURLUPART_SCHEME) + "://" + host + ":" +
           url_part(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

bool same_origin(const std::string& a, const std::string& b) {
    const auto first = origin_of(a);
    // An unparsable first URL is never same-origin, even with itself. An unparsable second URL
    // gives none, which equals no origin.
    return first && first == origin_of(b);
}

// A redirected POST (301, 302) and every 303 go on as a GET, without the body or what describes it.
bool becomes_get(std::uint16_t status, std::string_view method) {
    // HEAD keeps its method on a 303. A PUT answered with a 302, for example, stays a PUT and
    // keeps its body.
    return (status == 303 && !equals_ignoring_case(method, "HEAD")) ||
           ((status == 301 || status == 302) && equals_ignoring_case(method, "POST"));
}

}  // namespace

std::optional<std::expected<http::Request, std::string>> redirect_request(
    const http::Request& sent, const http::ResponseHead& answer, const PermissionSet& scope) {
    const auto location = answer.header("Location");
    if (!is_redirect(answer.status) || !location) {
        return std::nullopt;
    }
    auto target = resolve(sent.url, *location);
    if (!target) {
        return std::unexpected(std::move(target.error()));
    }
    if (auto allowed = scope.allow_http_url(*target); !allowed) {
        return std::unexpected(std::move(allowed.error()));
    }
    http::Request next = sent;
    next.url = std::move(*target);
    if (becomes_get(answer.status, sent.method)) {
        next.method = "GET";
        next.body.clear();
        // Content-Type, Content-Length and any other header beginning with "content-", in any
        // case, describe the dropped body and are dropped with it.
        std::erase_if(next.headers, [](const http::Header& header) {
            return header.name.size() >= 8 &&
                   equals_ignoring_case(header.name.substr(0, 8), "content-");
        });
    }
    // The body was meant for the service it was sent to, even where the scope admits another.
    if (!next.body.empty() && !same_origin(sent.url, next.url)) {
        // This check runs after the GET rewrite. So a POST that a 302 turns into a GET may cross
        // origins, while a POST answered with 307 to another host is refused.
        return std::unexpected(std::string(body_to_other_origin_text) + next.url);
    }
    return next;
}

}  // namespace tarnwell::shell
