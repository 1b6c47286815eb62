#pragma once
// The answer to a granted plug-in command that this shell does not carry out.

#include <string_view>

#include "shell/invocation.hpp"

namespace tarnwell::shell {

void reject_unimplemented(Invocation invocation, std::string_view plugin, std::string_view command);

}  // namespace tarnwell::shell
