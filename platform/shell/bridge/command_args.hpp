#pragma once
// Decoding a command's arguments by key, with the texts the page gets when it cannot be done.

#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "support/json_reader.hpp"

namespace tarnwell::shell {

namespace detail {
template <class T>
struct IsOptionalArg : std::false_type {};
template <class E>
struct IsOptionalArg<std::optional<E>> : std::true_type {};
}  // namespace detail

// "invalid args `KEY` for command `COMMAND`: REASON"
inline std::string invalid_args_text(std::string_view key, std::string_view command,
                                     std::string_view reason) {
    return "invalid args `" + std::string(key) + "` for command `" + std::string(command) +
           "`: " + std::string(reason);
}

// The value under `key` of the argument object; a std::optional argument may be absent.
template <class T>
std::expected<T, std::string> decode_arg(const nlohmann::json& args, std::string_view command,
                                         std::string_view key) {
    const auto found = args.is_object() ? args.find(std::string(key)) : args.end();
    if (!args.is_object() || found == args.end()) {
        if constexpr (detail::IsOptionalArg<T>::value) {
            return T{};
        } else {
            return std::unexpected(invalid_args_text(
                key, command,
                "command " + std::string(command) + " missing required key " + std::string(key)));
        }
    }
    auto value = json::decode<T>(*found);
    if (!value) {
        return std::unexpected(invalid_args_text(key, command, value.error().message));
    }
    return std::move(*value);
}

}  // namespace tarnwell::shell
