#include "shell/command_args.hpp"

namespace tarnwell::shell {

std::string invalid_command_arg_text(std::string_view key, std::string_view command,
                                     std::string_view reason) {
    std::string text = "invalid args `";
    text.append(key).append("` for command `").append(command).append("`: ").append(reason);
    return text;
}

std::string missing_command_arg_reason(std::string_view command, std::string_view key) {
    std::string text = "command ";
    text.append(command).append(" missing required key ").append(key);
    return text;
}

}  // namespace tarnwell::shell
