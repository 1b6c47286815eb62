#pragma once
// Decoding a command's arguments by key, with the texts the page gets when it cannot be done.

#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "support/json_reader.hpp"

namespace tarnwell::shell {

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
        if constexpr (json::IsOptional<T>::value) {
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

// A command's whole argument record, its fields decoded by key in the order its table declares
// them; the first field that cannot be decoded gives the rejection.
template <json::Record T>
std::expected<T, std::string> decode_args(const nlohmann::json& args, std::string_view command) {
    T record{};
    std::string error;
    const auto decode_field = [&](const auto& field) {
        using Member = std::remove_cvref_t<decltype(record.*(field.member))>;
        auto value = decode_arg<Member>(args, command, field.name);
        if (!value) {
            error = std::move(value.error());
            return false;
        }
        record.*(field.member) = std::move(*value);
        return true;
    };
    const bool decoded =
        std::apply([&](const auto&... fields) { return (decode_field(fields) && ...); },
                   json::JsonRecord<T>::fields);
    if (!decoded) {
        return std::unexpected(std::move(error));
    }
    return record;
}

}  // namespace tarnwell::shell
