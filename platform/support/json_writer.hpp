#pragma once
// Compact JSON text: no spaces or line ends, floats in their shortest round-trip form (whole
// values keep ".0"), non-finite floats as null, text in UTF-8 without escaping beyond JSON's own.
// ordered_json keeps members in insertion (declared) order; json sorts keys ascending.

#include <nlohmann/json.hpp>
#include <string>

namespace tarnwell::json {

inline std::string to_compact_text(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

inline std::string to_compact_text(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tarnwell::json
