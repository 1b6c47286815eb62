#pragma once
// Writing JSON. A record is written from its JsonRecord<T> table, the one its reader uses, so both
// name the same members in the same declared order.
//
// Compact text: no spaces or line ends, floats in their shortest round-trip form (whole values
// keep ".0"), non-finite floats as null, text in UTF-8 without escaping beyond JSON's own.
// ordered_json keeps members in insertion (declared) order; json sorts keys ascending.

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>

#include "json_record.hpp"

namespace tarnwell::json {

inline std::string to_compact_text(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

inline std::string to_compact_text(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A value as a JSON tree: a record as an object of its fields, a vector as an array, an empty
// optional and a non-finite float as null.
template <class Json = nlohmann::ordered_json, class T>
Json to_value(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        std::apply(
            [&](const auto&... field) {
                ((object[std::string(field.name)] = to_value<Json>(value.*(field.member))), ...);
            },
            JsonRecord<T>::fields);
        return object;
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(to_value<Json>(element));
        }
        return array;
    } else if constexpr (IsOptional<T>::value) {
        return value ? to_value<Json>(*value) : Json(nullptr);
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(value) ? Json(value) : Json(nullptr);
    } else {
        return Json(value);
    }
}

// A value as compact text, members in declared order. A list is written element by element:
// one tree for a whole 10,000-node upload would take twice as long to build and write.
template <class T>
std::string write(const T& value) {
    if constexpr (IsVector<T>::value) {
        std::string text = "[";
        for (const auto& element : value) {
            if (text.size() > 1) {
                text += ',';
            }
            text += write(element);
        }
        text += ']';
        return text;
    } else {
        return to_compact_text(to_value(value));
    }
}

}  // namespace tarnwell::json
