#pragma once
// Typed reading of one key of a command's argument object, with the shell's error texts:
//   invalid args `KEY` for command `COMMAND`: REASON
// where a missing key gives the reason "command COMMAND missing required key KEY".

#include <expected>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "support/json_reader.hpp"

namespace tarnwell::shell {

std::string invalid_args_text(std::string_view key, std::string_view command,
                              std::string_view reason);

namespace detail {
// The value under `key`, or null when the arguments are no object or lack the key.
const nlohmann::json* find_arg(const nlohmann::json& args, std::string_view key);
}  // namespace detail

// A required key. std::optional<T> makes the key optional: absent or null gives nullopt.
template <class T>
std::expected<T, std::string> command_arg(const nlohmann::json& args, std::string_view key,
                                          std::string_view command) {
    const nlohmann::json* value = detail::find_arg(args, key);
    if (value == nullptr) {
        if constexpr (json::detail::IsOptional<T>::value) {
            return T{};
        } else {
            return std::unexpected(invalid_args_text(
                key, command,
                "command " + std::string(command) + " missing required key " + std::string(key)));
        }
    }
    auto decoded = json::decode<T>(*value);
    if (!decoded) {
        return std::unexpected(invalid_args_text(key, command, decoded.error().message));
    }
    return std::move(*decoded);
}

}  // namespace tarnwell::shell
