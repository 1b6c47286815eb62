/*
 * Pure string helpers for the embedded page's address and for comparing URLs by origin. Origins
 * are compared lower-cased and with the port kept.
 */
#include "shell/bridge/page_origin.hpp"

#include <algorithm>
#include <cctype>

namespace tarnwell::shell {

std::string embedded_page_uri(std::string_view page) {
    std::string uri(embedded_origin);
    uri += '/';
    if (page != "index.html" && page != "/index.html") {
        uri += page.starts_with('/') ? page.substr(1) : page;
    }
    return uri;
}

std::string origin_of(std::string_view url) {
    const auto separator = url.find("://");
    // A URL that starts with "://" has no scheme and gets no origin.
    if (separator == std::string_view::npos || separator == 0) {
        return {};
    }
    const auto authority_start = separator + 3;
    const auto authority_end = url.find_first_of("/?#", authority_start);
    const std::string_view origin = url.substr(0, authority_end);
    if (origin.size() == authority_start) {
        return {};
    }
    std::string lowered(origin);
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool is_on_origin(std::string_view uri, std::string_view origin) {
    // Without the emptiness test, an empty origin would match every URL that also has no
    // authority.
    return !origin.empty() && origin_of(uri) == origin_of(origin);
}

std::string script_pattern(std::string_view origin) {
    std::string pattern = origin_of(origin);
    const auto authority = pattern.find("://") + 3;
    if (const auto port = pattern.find(':', authority); port != std::string::npos) {
        pattern.erase(port);
    }
    return pattern + "/*";
}

bool is_allowed_navigation(std::string_view uri, std::string_view app_origin) {
    // Blank and srcdoc frames are let through by exact text only.
    return uri == "about:blank" || uri == "about:srcdoc" || is_on_origin(uri, app_origin);
}

}  // namespace tarnwell::shell
