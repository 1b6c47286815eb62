/*
 * Builds the shell's invalid-argument text and finds one key in a command's argument object.
 */
#include "shell/command_args.hpp"

namespace tarnwell::shell {

std::string invalid_args_text(std::string_view key, std::string_view command,
                              std::string_view reason) {
    // Key "path", command "open" and reason "expected string" give "invalid args `path` for
    // command `open`: expected string".
    return "invalid args `" + std::string(key) + "` for command `" + std::string(command) +
           "`: " + std::string(reason);
}

namespace detail {

const nlohmann::json* find_arg(const nlohmann::json& args, std::string_view key) {
    // Arrays, null and scalars yield null, which command_arg treats as a missing key.
    if (!args.is_object()) {
        return nullptr;
    }
    const auto found = args.find(key);
    return found == args.end() ? nullptr : &*found;
}

}  // namespace detail
}  // namespace tarnwell::shell
