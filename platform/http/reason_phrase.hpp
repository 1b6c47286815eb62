#pragma once
// The standard reason phrases of the HTTP status codes (the IANA status code registry).

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwell::http {

// The registered phrase of a status code; none for a code without one.
std::optional<std::string_view> standard_reason_phrase(std::uint16_t status);

}  // namespace tarnwell::http
