#pragma once
// Decoding one named argument of a page command, with the error texts the page receives:
//   invalid args `{key}` for command `{command}`: {reason}
// where the reason for an absent key is "command {command} missing required key {key}" and for a
// value of the wrong type or range the JSON reader's description.

#include <expected>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "support/json_reader.hpp"

namespace tarnwell::shell {

std::string invalid_command_arg_text(std::string_view key, std::string_view command,
                                     std::string_view reason);
std::string missing_command_arg_reason(std::string_view command, std::string_view key);

// A non-object `args` has no keys, so every key counts as missing.
template <class T>
std::expected<T, std::string> decode_command_arg(const nlohmann::json& args, std::string_view key,
                                                 std::string_view command) {
    const auto found = args.is_object() ? args.find(key) : args.end();
    if (found == args.end()) {
        return std::unexpected(
            invalid_command_arg_text(key, command, missing_command_arg_reason(command, key)));
    }
    auto value = json::decode<T>(*found);
    if (!value) {
        return std::unexpected(invalid_command_arg_text(key, command, value.error().message));
    }
    return std::move(*value);
}

}  // namespace tarnwell::shell
