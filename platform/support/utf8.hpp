#pragma once
// Checking and repairing UTF-8 text.

#include <string>
#include <string_view>

namespace tarnwell {

inline constexpr std::string_view replacement_character_utf8 = "\xEF\xBF\xBD";

// UTF-8 with every maximal malformed subsequence replaced by U+FFFD.
std::string decode_utf8_lossy(std::string_view bytes);

bool is_valid_utf8(std::string_view bytes);

}  // namespace tarnwell
