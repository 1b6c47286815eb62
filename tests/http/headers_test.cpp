#include "http/headers.hpp"

#include <gtest/gtest.h>

#include "http/reason_phrase.hpp"

namespace tarnwell::http {
namespace {

TEST(HeaderValue, AllowsTabAndVisibleBytesButNoControls) {
    EXPECT_TRUE(valid_header_value(""));
    EXPECT_TRUE(valid_header_value("W/\"abc\"\tdef ~"));
    EXPECT_TRUE(valid_header_value("caf\xc3\xa9"));  // obs-text may pass through
    for (const char* bad : {"tag\n", "tag\r", "a\x1f", "a\x7f"}) {
        EXPECT_FALSE(valid_header_value(bad)) << bad;
    }
    EXPECT_FALSE(valid_header_value(std::string_view("a\0b", 3)));
}

TEST(HeaderName, MustBeAToken) {
    EXPECT_TRUE(valid_header_name("If-None-Match"));
    for (const char* bad : {"", "Bad Name", "Bad:Name", "Bad\r\nName"}) {
        EXPECT_FALSE(valid_header_name(bad)) << bad;
    }
}

TEST(FindHeader, FirstOfTheNameWithoutRegardToCase) {
    const HeaderList headers{{"Set-Cookie", "a"}, {"ETag", "\"1\""}, {"etag", "\"2\""}};
    EXPECT_EQ(find_header(headers, "ETAG"), "\"1\"");
    EXPECT_EQ(find_header(headers, "Content-Type"), std::nullopt);
}

TEST(ReasonPhrase, StandardPhrasesAndCodesWithout) {
    EXPECT_EQ(standard_reason_phrase(200), "OK");
    EXPECT_EQ(standard_reason_phrase(404), "Not Found");
    EXPECT_EQ(standard_reason_phrase(500), "Internal Server Error");
    EXPECT_EQ(standard_reason_phrase(502), "Bad Gateway");
    EXPECT_EQ(standard_reason_phrase(503), "Service Unavailable");
    EXPECT_EQ(standard_reason_phrase(599), std::nullopt);
    EXPECT_EQ(standard_reason_phrase(0), std::nullopt);
}

}  // namespace
}  // namespace tarnwell::http
