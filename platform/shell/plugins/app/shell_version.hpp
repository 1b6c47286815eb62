#pragma once
// The version of the shell itself, as distinct from the application's.

#include <string_view>

namespace tarnwell::shell {

inline constexpr std::string_view shell_version = "0.1.0";

}  // namespace tarnwell::shell
