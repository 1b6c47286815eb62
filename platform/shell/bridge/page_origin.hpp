#pragma once
// The origin the app's own page is served from, and the test of an address against it.

#include <string>
#include <string_view>

namespace tarnwell::shell {

// The embedded page: the custom scheme on a fixed host.
inline constexpr std::string_view app_scheme = "tarnwell";
inline constexpr std::string_view embedded_origin = "tarnwell://localhost";

// The address a window opens for its configured page. The page document ("index.html") opens at
// the origin's root path, where the page's routes begin; any other page at its own path.
std::string embedded_page_uri(std::string_view page);

// "scheme://authority" of an absolute URL, lower-cased; empty when the URL has no authority.
std::string origin_of(std::string_view url);

// True when `uri` lies on exactly `origin` (a look-alike host, another port or userinfo fails).
bool is_on_origin(std::string_view uri, std::string_view origin);

// The user-script pattern covering `origin`: "scheme://host/*". Script patterns name no port, so
// a development server's port is left out; the bridge still checks the exact origin.
std::string script_pattern(std::string_view origin);

// Whether a frame may navigate to `uri`: only the app's own pages, and blank frames.
bool is_allowed_navigation(std::string_view uri, std::string_view app_origin);

}  // namespace tarnwell::shell
