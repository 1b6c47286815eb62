#pragma once
// Stored error texts are bounded: at most this many Unicode scalar values of UTF-8 text.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwell {

inline constexpr std::size_t max_message_chars = 512;

// The first max_message_chars scalar values of the text, never cut inside a multi-byte sequence.
// Ill-formed UTF-8 (error texts may come from anywhere) is stored as U+FFFD, one per maximal
// ill-formed subsequence, each counting as one character, so every stored text stays writable
// as JSON.
std::string truncate_message(std::string_view text);

}  // namespace tarnwell
