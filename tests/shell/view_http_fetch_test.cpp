/*
 * Checks the pure helpers behind the HTTP plug-in without any network. The body framing turns
 * bytes into the JSON frames a page reads, and a separate set decides which statuses carry no
 * body. The config reader turns the page's `clientConfig` object into a fetch request or a
 * prefixed error message. The resource table holds the ids the plug-in hands out for pending
 * requests and bodies.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/plugins/http/http_body_frame.hpp"
#include "shell/plugins/http/http_fetch_config.hpp"
#include "shell/plugins/resource_table.hpp"

namespace tarnwell::shell {
namespace {

using nlohmann::json;

// A chunk frame lists each byte as an unsigned number from 0 to 255 and then a trailing 0, so "ok"
// becomes [111,107,0] and an empty chunk is just [0]. The end frame is the lone [1].
TEST(BodyFrame, ListsTheChunksBytesThenZeroAndEndsWithOne) {
    EXPECT_EQ(body_chunk_message(std::string("\x00\x7f\x80\xff", 4)), "[0,127,128,255,0]");
    EXPECT_EQ(body_chunk_message("ok"), "[111,107,0]");
    EXPECT_EQ(body_chunk_message(""), "[0]");
    EXPECT_EQ(body_end_message(), "[1]");
    // 70,000 bytes of 0xff must come back as 70,001 elements, which shows that large chunks are
    // neither truncated nor sign-extended.
    const std::string large(70'000, '\xff');
    EXPECT_EQ(json::parse(body_chunk_message(large)).size(), large.size() + 1);
}

// The statuses listed in the first loop must report no body. The second loop covers neighbouring
// statuses that must not, including 100 and 206.
TEST(BodyFrame, KnowsTheStatusesWithoutBody) {
    for (unsigned status : {101u, 103u, 204u, 205u, 304u}) {
        EXPECT_TRUE(status_has_no_body(status)) << status;
    }
    for (unsigned status : {100u, 200u, 206u, 301u, 404u}) {
        EXPECT_FALSE(status_has_no_body(status)) << status;
    }
}

// `read_fetch_config` only reads settings nested under "clientConfig"; without that key it fails,
// as the last case of the next test shows.
json page_request(json config) {
    return {{"clientConfig", std::move(config)}};
}

// "data" is an array of byte values, so [104, 105] arrives as the body "hi". Headers are [name,
// value] pairs.
TEST(FetchConfig, ReadsWhatThePageSends) {
    const auto config = read_fetch_config(
        page_request({{"method", "POST"},
                      {"url", "https://x.example/a?b=1"},
                      {"headers", json::array({json::array({"Content-Type", "text/plain"})})},
                      {"data", json::parse("[104, 105]")},
                      {"maxRedirections", 3u},
                      {"connectTimeout", 2500u}}));
    ASSERT_TRUE(config) << config.error();
    EXPECT_EQ(config->method, "POST");
    EXPECT_EQ(config->url, "https://x.example/a?b=1");
    ASSERT_EQ(config->headers.size(), 1u);
    EXPECT_EQ(config->headers[0].first, "Content-Type");
    EXPECT_EQ(config->body, "hi");
    EXPECT_EQ(config->max_redirections, 3u);
    EXPECT_EQ(config->connect_timeout_ms, 2500u);

    // What the page leaves unset may be absent or null.
    const auto plain = read_fetch_config(page_request({{"method", "GET"},
                                                       {"url", "https://x.example/"},
                                                       {"headers", json::array()},
                                                       {"data", nullptr},
                                                       {"proxy", nullptr}}));
    ASSERT_TRUE(plain) << plain.error();
    EXPECT_TRUE(plain->body.empty());
    // With no "maxRedirections" the limit is left unset rather than zero.
    EXPECT_FALSE(plain->max_redirections);
}

TEST(FetchConfig, RefusesMalformedOrUnsupportedSettings) {
    const json base = {
        {"method", "GET"}, {"url", "https://x.example/"}, {"headers", json::array()}};
    struct Case {
        const char* key;
        json value;
        const char* error;
    };
    // Every refusal names the offending key in the form "invalid args `<key>` for command `fetch`:
    // <reason>". A one-element header pair is malformed, while "proxy" and "danger" are refused
    // even when well formed.
    const Case cases[] = {
        {"headers", json::parse(R"([["X-A"]])"),
         "invalid args `headers` for command `fetch`: each header is a [name, value] pair"},
        {"proxy",
         {{"all", "http://127.0.0.1:9"}},
         "invalid args `proxy` for command `fetch`: not supported by this shell"},
        {"danger",
         {{"acceptInvalidCerts", true}},
         "invalid args `danger` for command `fetch`: not supported by this shell"},
    };
    for (const auto& c : cases) {
        json config = base;
        config[c.key] = c.value;
        const auto read = read_fetch_config(page_request(config));
        ASSERT_FALSE(read) << c.key;
        EXPECT_EQ(read.error(), c.error);
    }
    json oversized = base;
    // 256 does not fit in a byte, so the data is refused. Only the message prefix is fixed here.
    oversized["data"] = json::parse("[1, 256]");
    EXPECT_TRUE(read_fetch_config(page_request(oversized))
                    .error()
                    .starts_with("invalid args `data` for command `fetch`: "));
    EXPECT_EQ(read_fetch_config(json::object()).error(),
              "invalid args `clientConfig` for command `fetch`: command fetch missing required "
              "key clientConfig");
}

// `take` removes the entry and hands it back, so a second `take` or a `find` on that id yields
// null. An id freed this way is not given to the next `add`.
TEST(ResourceTable, HandsOutFreshIdsAndForgetsTakenOnes) {
    ResourceTable<int> table;
    const auto first = table.add(std::make_shared<int>(1));
    const auto second = table.add(std::make_shared<int>(2));
    EXPECT_NE(first, second);
    EXPECT_EQ(*table.find(second), 2);
    EXPECT_EQ(*table.take(first), 1);
    EXPECT_EQ(table.find(first), nullptr);
    EXPECT_EQ(table.take(first), nullptr);
    EXPECT_NE(table.add(std::make_shared<int>(3)), first);
}

}  // namespace
}  // namespace tarnwell::shell
