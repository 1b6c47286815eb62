#pragma once
// The standard reason phrases of the HTTP status codes (the IANA status code registry).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::http {

// The registered phrase of a status code; none for a code without one.
std::optional<std::string_view> standard_reason_phrase(std::uint16_t status);

// The code, a blank and its phrase ("503 Service Unavailable"); "<unknown status code>" stands in
// for the phrase of a code that has none.
std::string status_with_reason(std::uint16_t status);

}  // namespace tarnwell::http
