/*
 * Tests three text helpers: lossy UTF-8 decoding, reading the charset parameter out of a
 * Content-Type value, and decoding a body whose byte-order mark wins over the charset parameter,
 * which wins over plain UTF-8. Each case is checked for its exact output, and every decoded result
 * must itself be valid UTF-8.
 */
#include "http/text_decoding.hpp"

#include <gtest/gtest.h>

#include "support/utf8.hpp"

namespace tarnwell::http {
namespace {

// The UTF-8 form of U+FFFD, the replacement character; each malformed run in the cases below turns
// into one or more copies of it.
const std::string fffd = "\xEF\xBF\xBD";

// The count of replacements depends on how long each maximal malformed run is: a truncated
// sequence is one run and gives one U+FFFD, while bytes that can never start or continue a valid
// sequence each count as a run of their own.
TEST(DecodeUtf8Lossy, ReplacesEachMaximalMalformedSubsequenceOnce) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Inputs that put a letter right after a hex escape are split into two literals, because a hex
    // escape would otherwise swallow the following hex digits such as A or a.
    const std::vector<Case> cases{
        {"plain \xC3\xA9 \xF0\x9F\x98\x80", "plain \xC3\xA9 \xF0\x9F\x98\x80"},
        {"\xE2\x82"
         "A",
         fffd + "A"},                                     // truncated three-byte sequence
        {"\xF0\x9F\x98", fffd},                           // truncated at the end
        {"\xC0\xAF", fffd + fffd},                        // overlong lead: never valid
        {"\xED\xA0\x80", fffd + fffd + fffd},             // a surrogate
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // above U+10FFFF
        {"\x80"
         "a\xFF",
         fffd + "a" + fffd},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decode_utf8_lossy(c.in), c.out) << ::testing::PrintToString(c.in);
        // Validity must agree with decoding: an input is valid exactly when lossy decoding returns
        // it unchanged, which here holds only for the first case.
        EXPECT_EQ(is_valid_utf8(c.in), c.in == c.out);
    }
}

// The parameter name matches regardless of case, surrounding quotes are stripped, and other
// parameters and spaces before the next semicolon are skipped; a longer name such as charsets is
// no match and gives nullopt.
TEST(CharsetOf, FindsTheParameterWithoutRegardToCaseOrQuotes) {
    EXPECT_EQ(charset_of("application/json; charset=utf-8"), "utf-8");
    EXPECT_EQ(charset_of("text/plain;format=flowed; CHARSET=\"Shift_JIS\" ;x=y"), "Shift_JIS");
    EXPECT_EQ(charset_of("application/json"), std::nullopt);
    EXPECT_EQ(charset_of("application/json; charsets=x"), std::nullopt);
}

// The first three cases show the mark deciding even against a charset that names another encoding,
// or when there is no Content-Type at all.
TEST(DecodeBodyText, MarkDecidesThenCharsetThenUtf8) {
    struct Case {
        const char* name;
        std::string body;
        std::optional<std::string_view> content_type;
        std::string text;
    };
    // Bodies holding NUL bytes are built with an explicit length, since the constructor from a
    // bare literal would stop at the first NUL.
    const std::vector<Case> cases{
        {"UTF-16LE mark", std::string("\xFF\xFE{\0\xE9\0}\0", 8), "text/plain; charset=utf-8",
         "{\xC3\xA9}"},
        {"UTF-16BE mark", std::string("\xFE\xFF\0{\0\xE9\0}", 8), std::nullopt, "{\xC3\xA9}"},
        {"UTF-8 mark over a latin-1 charset", "\xEF\xBB\xBF\xC3\xA9", "text/plain; charset=latin1",
         "\xC3\xA9"},
        {"latin-1 charset", "caf\xE9", "text/plain; charset=ISO-8859-1", "caf\xC3\xA9"},
        {"Shift_JIS charset", "\x93\xFA\x96\x7B", "text/plain; charset=shift_jis",
         "\xE6\x97\xA5\xE6\x9C\xAC"},
        {"utf-16 label without a mark is little-endian", std::string("a\0", 2),
         "x/y; charset=utf-16", "a"},
        {"unknown charset reads as UTF-8", "caf\xE9", "text/plain; charset=klingon", "caf" + fffd},
        {"conversion options are no charset", "caf\xE9", "text/plain; charset=latin1//TRANSLIT",
         "caf" + fffd},
        {"no Content-Type reads as UTF-8", "\xC3\xA9\xFF", std::nullopt, "\xC3\xA9" + fffd},
        {"lone surrogate in UTF-16",
         std::string("\xFF\xFE\x00\xD8"
                     "a\0",
                     6),
         std::nullopt, fffd + "a"},
        {"odd byte at the end of UTF-16",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         std::nullopt, "a" + fffd},
        {"invalid Shift_JIS byte",
         "\x80"
         "a",
         "text/plain; charset=shift_jis", fffd + "a"},
        // The four-byte family writes what is no scalar value in long forms: one U+FFFD each.
        {"UCS-4 beyond U+10FFFF", std::string("\0\x11\0\0", 4), "x/y; charset=ucs-4", fffd},
        {"UCS-4 far beyond U+10FFFF", std::string("\0\0\0a\x7F\xFF\xFF\xFF", 8),
         "x/y; charset=ucs-4", "a" + fffd},
        {"UCS-4 surrogate", std::string("\0\0\xD8\0\0\0\0b", 8), "x/y; charset=UCS-4BE",
         fffd + "b"},
        // After an invalid unit decoding resumes at the next unit of the encoding.
        {"UTF-32LE surrogate", std::string("a\0\0\0\0\xD8\0\0b\0\0\0", 12), "x/y; charset=utf-32le",
         "a" + fffd + "b"},
        {"UTF-32BE label", std::string("\0\0\0a\0\0\xDC\0\0\0\0b", 12), "x/y; charset=utf-32be",
         "a" + fffd + "b"},
        {"utf16be label", std::string("\0a\xDC\0\0b", 6), "x/y; charset=utf16be", "a" + fffd + "b"},
        {"UCS-2 surrogate",
         std::string("a\0\0\xD8"
                     "b\0",
                     6),
         "x/y; charset=ucs-2le", "a" + fffd + "b"},
    };
    for (const auto& c : cases) {
        const std::string text = decode_body_text(c.body, c.content_type);
        EXPECT_EQ(text, c.text) << c.name;
        // Even an unknown charset, a malformed body or an odd trailing byte must still yield valid
        // UTF-8.
        EXPECT_TRUE(is_valid_utf8(text)) << c.name;
    }
}

}  // namespace
}  // namespace tarnwell::http
