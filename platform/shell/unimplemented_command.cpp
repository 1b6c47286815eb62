/*
 * Rejects a granted command that this shell does not carry out, naming it as "<plugin>.<command>".
 */
#include "shell/unimplemented_command.hpp"

#include <string>

namespace tarnwell::shell {

void reject_unimplemented(Invocation invocation, std::string_view plugin,
                          std::string_view command) {
    invocation.reject(std::string(plugin) + "." + std::string(command) +
                      " is not implemented by this shell");
}

}  // namespace tarnwell::shell
