#pragma once
// Glob patterns of the permission set: window labels and opener addresses.

#include <string_view>

namespace tarnwell::shell {

// '*' matches any run of characters (none included), '?' exactly one; every other character
// matches itself. The whole text must match.
bool glob_match(std::string_view pattern, std::string_view text);

}  // namespace tarnwell::shell
