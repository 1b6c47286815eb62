#include "http/headers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "http/reason_phrase.hpp"
#include "http/response_head_line.hpp"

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

TEST(ResponseHeadLines, BuildTheHeadAsCurlHandsItOver) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::uint16_t status;
        std::string reason;
        HeaderList headers;
    };
    const std::vector<Case> cases{
        {"status and fields",
         {"HTTP/1.1 200 OK\r\n", "Content-Type:  text/plain \r\n", "ETag:\"v1\"\r\n", "\r\n"},
         200,
         "OK",
         {{"Content-Type", "text/plain"}, {"ETag", "\"v1\""}}},
        {"an interim answer is forgotten",
         {"HTTP/1.1 100 Continue\r\n", "X-A: 1\r\n", "\r\n", "HTTP/2 204\r\n", "\r\n"},
         204,
         "",
         {}},
        {"folded value",
         {"HTTP/1.1 200 OK\n", "X-A: a\n", " \t b\n", "\n"},
         200,
         "OK",
         {{"X-A", "a b"}}},
        {"bare CR reads as a blank",
         {"HTTP/1.1 200 OK\r\n", "Ct\ront: x\ry\r\n", "\r\n"},
         200,
         "OK",
         {{"Ct ont", "x y"}}},
        {"line without a colon",
         {"HTTP/1.1 404 Not Found\r\n", "junk\r\n", "\r\n"},
         404,
         "Not Found",
         {}},
    };
    for (const auto& c : cases) {
        ResponseHead head;
        HeadLine last = HeadLine::ignored;
        for (const auto& line : c.lines) {
            last = add_head_line(head, line);
        }
        EXPECT_EQ(last, HeadLine::end) << c.name;
        EXPECT_EQ(head.status, c.status) << c.name;
        EXPECT_EQ(head.reason, c.reason) << c.name;
        EXPECT_EQ(head.headers, c.headers) << c.name;
    }
}

}  // namespace
}  // namespace tarnwell::http
