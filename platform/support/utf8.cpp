/*
 * Repairs UTF-8 in one pass: ASCII is copied, a lead byte fixes how many continuation bytes follow
 * and the range of the first one, a complete sequence is copied as it stands, and a broken one
 * becomes a single U+FFFD. Validity is judged by whether the repair changed anything.
 */
#include "support/utf8.hpp"

#include <cstdint>

namespace tarnwell {

std::string decode_utf8_lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        std::size_t needed = 0;
        std::uint8_t lower = 0x80;
        std::uint8_t upper_bound = 0xBF;
        if (lead <= 0x7F) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            // E0 needs A0 or more to reject overlong forms; ED stops at 9F to reject surrogates.
            lower = lead == 0xE0 ? 0xA0 : 0x80;
            upper_bound = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed = 3;
            lower = lead == 0xF0 ? 0x90 : 0x80;
            upper_bound = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            out += replacement_character_utf8;
            ++i;
            continue;
        }
        // Only the first continuation byte has the narrowed range; the rest take 80..BF.
        std::size_t seen = 0;
        while (seen < needed && i + 1 + seen < bytes.size()) {
            const auto byte = static_cast<std::uint8_t>(bytes[i + 1 + seen]);
            if (byte < lower || byte > upper_bound) {
                break;
            }
            lower = 0x80;
            upper_bound = 0xBF;
            ++seen;
        }
        if (seen == needed) {
            out.append(bytes.substr(i, needed + 1));
        } else {
            out += replacement_character_utf8;  // the lead byte and the valid continuations so far
        }
        // For E2 82 41, the lead and 82 are consumed, 41 breaks the sequence, one U+FFFD is
        // written, and 41 is read again as ASCII.
        i += seen + 1;
    }
    return out;
}

bool is_valid_utf8(std::string_view bytes) {
    return decode_utf8_lossy(bytes) == bytes;
}

}  // namespace tarnwell
