#include "diagnostics/truncate_message.hpp"

#include <algorithm>
#include <cstdint>

namespace tarnwell {
namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

struct LeadByte {
    std::size_t length;        // bytes of a well-formed sequence starting with it; 0: never a lead
    std::uint8_t second_low;   // the range the second byte must fall in
    std::uint8_t second_high;  // (later continuation bytes are always 0x80..0xBF)
};

// Well-formed sequences as Unicode defines them: no overlong forms, no surrogates, nothing
// above U+10FFFF.
constexpr LeadByte classify(std::uint8_t byte) {
    if (byte < 0x80) {
        return {1, 0, 0};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (byte == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (byte == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (byte == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (byte == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

// Bytes of the valid prefix starting at `at`: the whole sequence when it is well formed, else the
// length of its maximal ill-formed subpart (at least 1) and false.
struct Sequence {
    std::size_t length;
    bool well_formed;
};

Sequence next_sequence(std::string_view text, std::size_t at) {
    const auto lead = classify(static_cast<std::uint8_t>(text[at]));
    if (lead.length <= 1) {
        return {1, lead.length == 1};
    }
    std::size_t length = 1;
    while (length < lead.length && at + length < text.size()) {
        const auto byte = static_cast<std::uint8_t>(text[at + length]);
        const auto low = length == 1 ? lead.second_low : std::uint8_t{0x80};
        const auto high = length == 1 ? lead.second_high : std::uint8_t{0xBF};
        if (byte < low || byte > high) {
            break;
        }
        ++length;
    }
    return {length, length == lead.length};
}

}  // namespace

std::string truncate_message(std::string_view text) {
    std::string kept;
    kept.reserve(std::min(text.size(), max_message_chars * 4));
    std::size_t chars = 0;
    for (std::size_t at = 0; at < text.size() && chars < max_message_chars; ++chars) {
        const auto sequence = next_sequence(text, at);
        if (sequence.well_formed) {
            kept.append(text.substr(at, sequence.length));
        } else {
            kept.append(replacement_character);
        }
        at += sequence.length;
    }
    return kept;
}

}  // namespace tarnwell
