/*
 * Tests the header helpers and the line-by-line reader of a response head. valid_header_value and
 * valid_header_name decide what a request may carry, find_header looks up a name without regard to
 * case, and standard_reason_phrase maps known codes to their phrases. add_head_line takes each raw
 * line of a head into a HeadReading, returns how it classified that line, and builds the status,
 * reason and headers as it goes. The cases therefore feed lines in order and check each
 * classification as well as the final head.
 */
#include "http/headers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "http/reason_phrase.hpp"
#include "http/response_head_line.hpp"

namespace tarnwell::http {
namespace {

TEST(HeaderValue, AllowsTabAndVisibleBytesButNoControls) {
    EXPECT_TRUE(valid_header_value(""));
    EXPECT_TRUE(valid_header_value("W/\"abc\"\tdef ~"));
    EXPECT_TRUE(valid_header_value("caf\xc3\xa9"));  // obs-text may pass through
    // Line feed, carriage return, 0x1f and DEL are control bytes, and each is refused.
    for (const char* bad : {"tag\n", "tag\r", "a\x1f", "a\x7f"}) {
        EXPECT_FALSE(valid_header_value(bad)) << bad;
    }
    // The explicit length keeps the embedded NUL inside the view instead of ending the string
    // there.
    EXPECT_FALSE(valid_header_value(std::string_view("a\0b", 3)));
}

TEST(HeaderName, MustBeAToken) {
    EXPECT_TRUE(valid_header_name("If-None-Match"));
    // An empty name, a space, a colon and CR/LF each break the token rule.
    for (const char* bad : {"", "Bad Name", "Bad:Name", "Bad\r\nName"}) {
        EXPECT_FALSE(valid_header_name(bad)) << bad;
    }
}

TEST(FindHeader, FirstOfTheNameWithoutRegardToCase) {
    // Two ETag entries differ only in case; the first in list order wins.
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
    using enum HeadLine;
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, HeadLine>> lines;  // each with what it must be taken for
        std::uint16_t status;
        std::string reason;
        HeaderList headers;
    };
    // A status line starts a new head and drops the fields of an interim one, so after 100
    // Continue only the 204's empty head remains. A line starting with a space or tab folds into
    // the previous value with one space, so "a" plus " \t b" gives "a b". A CR or NUL inside a
    // line reads as a space.
    const std::vector<Case> cases{
        {"status and fields",
         {{"HTTP/1.1 200 OK\r\n", status},
          {"Content-Type:  text/plain \r\n", field},
          {"ETag:\"v1\"\r\n", field},
          {"\r\n", end}},
         200,
         "OK",
         {{"Content-Type", "text/plain"}, {"ETag", "\"v1\""}}},
        {"an interim answer is forgotten",
         {{"HTTP/1.1 100 Continue\r\n", status},
          {"X-A: 1\r\n", field},
          {"\r\n", end},
          {"HTTP/2 204 \r\n", status},
          {"\r\n", end}},
         204,
         "",
         {}},
        {"folded value",
         {{"HTTP/1.1 200 OK\n", status}, {"X-A: a\n", field}, {" \t b\n", field}, {"\n", end}},
         200,
         "OK",
         {{"X-A", "a b"}}},
        {"a line of blanks folds nothing in and the head goes on",
         {{"HTTP/1.1 200 OK\r\n", status},
          {"X-A: 1\r\n", field},
          {"   \r\n", field},
          {"\t\r\n", field},
          {"ETag: \"v1\"\r\n", field},
          {"\r\n", end}},
         200,
         "OK",
         {{"X-A", "1"}, {"ETag", "\"v1\""}}},
        {"blanks before the first field are passed over",
         {{"HTTP/1.1 200 OK\r\n", status},
          {" \t\r\n", ignored},
          {"  early: 1\r\n", ignored},
          {"X-A: 1\r\n", field},
          {"\r\n", end}},
         200,
         "OK",
         {{"X-A", "1"}}},
        {"a bare CR or a NUL inside a line reads as a blank",
         {{"HTTP/1.1 200 O\rK\r\n", status},
          {"X-A: x\ry\r\n", field},
          {std::string("X-B: x\0y\r\n", 10), field},
          {"X\rC: 1\r\n", ignored},
          {"\r\n", end}},
         200,
         "O K",
         {{"X-A", "x y"}, {"X-B", "x y"}}},
        {"a CR at the start of a line ends the head, as it does for curl",
         {{"HTTP/1.1 200 OK\r\n", status}, {"X-A: 1\r\n", field}, {"\rX-B: 2\r\n", end}},
         200,
         "OK",
         {{"X-A", "1"}}},
        {"an unreadable status line still starts a new head",
         {{"HTTP/1.1 100 Continue\r\n", status},
          {"X-A: 1\r\n", field},
          {"\r\n", end},
          {"HTTP/ 100\r\n", status},
          {"X-B: 2\r\n", field},
          {"\r\n", end}},
         0,
         "",
         {{"X-B", "2"}}},
        {"only the first line of a head is its status line",
         {{"HTTP/1.1 200 OK\r\n", status},
          {"X-A: 1\r\n", field},
          {"HTTP/1.1 500 Bad: x\r\n", ignored},
          {"\r\n", end}},
         200,
         "OK",
         {{"X-A", "1"}}},
        {"lines that hold no field, and what folds into them, are left out",
         {{"HTTP/1.1 404 Not Found\r\n", status},
          {"junk\r\n", ignored},
          {"Bad Name: x\r\n", ignored},
          {" more\r\n", ignored},
          {": no name\r\n", ignored},
          {"Spaced : kept\r\n", field},
          {"\r\n", end}},
         404,
         "Not Found",
         {{"Spaced", "kept"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh HeadReading for each case, so no state carries over from one case to the next.
        HeadReading reading;
        for (const auto& [line, kind] : c.lines) {
            // Every line's classification is checked, not only the final head.
            EXPECT_EQ(add_head_line(reading, line), kind) << ::testing::PrintToString(line);
        }
        EXPECT_EQ(reading.head.status, c.status);
        EXPECT_EQ(reading.head.reason, c.reason);
        EXPECT_EQ(reading.head.headers, c.headers);
    }
}

TEST(ResponseHeadLines, ReadTheStatusLineStrictly) {
    // The code must follow exactly one space and be three digits with no sign. Anything else is
    // still classified as a status line but leaves status 0 and an empty reason. Inner spaces of
    // the reason are kept, and trailing ones are trimmed.
    const std::vector<std::tuple<std::string, std::uint16_t, std::string>> cases{
        {"HTTP/1.1 200 OK\r\n", 200, "OK"}, {"HTTP/1.0 404 Not  Found \r\n", 404, "Not  Found"},
        {"HTTP/2 304\r\n", 304, ""},        {"HTTP/1.1 2000 OK\r\n", 0, ""},
        {"HTTP/1.1 20x OK\r\n", 0, ""},     {"HTTP/1.1  200 OK\r\n", 0, ""},
        {"HTTP/1.1 +20 OK\r\n", 0, ""},     {"HTTP/ 200 OK\r\n", 0, ""},
        {"ICY 200 OK\r\n", 0, ""},          {"\r\n", 0, ""},
    };
    for (const auto& [line, status, reason] : cases) {
        // A fresh reading makes each line the first line of a head, so it is always classified as
        // a status line.
        HeadReading reading;
        EXPECT_EQ(add_head_line(reading, line), HeadLine::status) << line;
        EXPECT_EQ(reading.head.status, status) << line;
        EXPECT_EQ(reading.head.reason, reason) << line;
    }
}

}  // namespace
}  // namespace tarnwell::http
