/*
 * Checks that truncate_message keeps at most 512 Unicode scalar values of its input, counting
 * characters rather than bytes and never splitting a multi-byte sequence. It also checks that each
 * ill-formed UTF-8 piece is stored as U+FFFD, in the counts the rows list, with every replacement
 * counting as one character toward the limit. The last test passes the result to nlohmann::json,
 * whose dump throws on invalid UTF-8 by default, so a dump that does not throw shows the output is
 * valid UTF-8.
 */
#include "diagnostics/truncate_message.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace tarnwell {
namespace {

// Concatenates unit the given number of times; zero times gives an empty string.
std::string repeat(std::string_view unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += unit;
    }
    return text;
}

// One table row: a label printed on failure, the input, and the exact expected output.
struct Case {
    const char* name;
    std::string text;
    std::string kept;
};

TEST(TruncateMessage, KeepsTheFirst512ScalarValues) {
    // In the straddling row, 511 ASCII bytes are followed by a three-byte character as the 512th
    // value. That character is kept whole and only the trailing b is dropped.
    const Case cases[] = {
        {"empty", "", ""},
        {"short text whole", "Connection refused", "Connection refused"},
        {"exactly 512 kept whole", repeat("a", 512), repeat("a", 512)},
        {"ascii cut", repeat("a", 513), repeat("a", 512)},
        {"two-byte characters", repeat("\xC3\xA9", 600), repeat("\xC3\xA9", 512)},
        {"three-byte characters", repeat("\xE2\x82\xAC", 513), repeat("\xE2\x82\xAC", 512)},
        {"four-byte characters", repeat("\xF0\x9F\x98\x80", 600), repeat("\xF0\x9F\x98\x80", 512)},
        {"multi-byte character straddling the limit", repeat("a", 511) + "\xE2\x82\xAC" + "b",
         repeat("a", 511) + "\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncate_message(c.text), c.kept) << c.name;
    }
    // 600 two-byte sequences cut to 512 leave 1024 bytes, so the limit counts characters, not
    // bytes.
    EXPECT_EQ(truncate_message(repeat("\xC3\xA9", 600)).size(), 1024U);
}

TEST(TruncateMessage, StoresIllFormedSequencesAsReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"lone continuation byte", "a\x80z", "a" + fffd + "z"},
        {"byte never used in UTF-8", "\xFF", fffd},
        {"overlong encoding", "\xC0\xAF", fffd + fffd},
        {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"above U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"sequence cut short by a letter", "\xE2\x82z", fffd + "z"},
        {"sequence cut short by the end", "ok\xF0\x9F\x98", "ok" + fffd},
        {"embedded zero byte kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncate_message(c.text), c.kept) << c.name;
    }
    // Each replacement counts as one character.
    EXPECT_EQ(truncate_message(repeat("\xFF", 600)), repeat(fffd, 512));
}

TEST(TruncateMessage, ResultIsAlwaysWritableAsJson) {
    const std::string noisy = repeat("\xC3\x28\xA0\xA1\xE2\x28\xA1\xF0\x28\x8C\xBC", 80);
    EXPECT_NO_THROW((void)nlohmann::json(truncate_message(noisy)).dump());
}

}  // namespace
}  // namespace tarnwell
