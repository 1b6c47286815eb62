/*
 * Checks the text form of messages between page and shell, and the rules that tie a page to its
 * origin. decode_bridge_request turns one JSON text into an id, a command name and an args value,
 * or into an error that always starts "malformed bridge message: ". encode_reply and encode_event
 * write a one-line JSON header, a newline, and then the body exactly as given. is_on_origin,
 * embedded_page_uri, script_pattern and is_allowed_navigation compare or build URIs against an
 * origin, mostly embedded_origin, which the cases place at host localhost under the tarnwell
 * scheme.
 */
#include <gtest/gtest.h>

#include "shell/bridge/bridge_protocol.hpp"
#include "shell/bridge/page_origin.hpp"

namespace tarnwell::shell {
namespace {

// The args are compared as parsed JSON, so key order and spacing in the text do not matter, only
// the structure.
TEST(BridgeRequest, DecodesIdCommandAndArguments) {
    const auto request =
        decode_bridge_request(R"({"id":7,"cmd":"plugin:http|fetch","args":{"rid":3,"x":[1,2]}})");
    ASSERT_TRUE(request.has_value()) << request.error();
    EXPECT_EQ(request->id, 7u);
    EXPECT_EQ(request->cmd, "plugin:http|fetch");
    EXPECT_EQ(request->args, nlohmann::json::parse(R"({"rid":3,"x":[1,2]})"));
}

TEST(BridgeRequest, RefusesMalformedMessages) {
    // In turn: no id, a negative id, a cmd that is a number, valid JSON followed by trailing text,
    // text that is not JSON, and an empty string. Every one must fail with the same prefix.
    for (const char* text : {R"({"cmd":"x","args":{}})", R"({"id":-1,"cmd":"x","args":{}})",
                             R"({"id":1,"cmd":5,"args":{}})", R"([1,"x"] x)", "not json", ""}) {
        const auto request = decode_bridge_request(text);
        ASSERT_FALSE(request.has_value()) << text;
        EXPECT_TRUE(request.error().starts_with("malformed bridge message: ")) << request.error();
    }
}

// The header's keys come in the order kind, id, ok. The body is not escaped again, so the JSON
// escape \n stays as the two characters backslash and n.
TEST(BridgeAnswer, PutsTheBodyAfterAOneLineHeader) {
    EXPECT_EQ(encode_reply(4, {.ok = true, .body = R"({"a":"x\ny"})"}),
              "{\"kind\":\"reply\",\"id\":4,\"ok\":true}\n{\"a\":\"x\\ny\"}");
    // An error text travels as it is, line ends and quotes included.
    EXPECT_EQ(encode_reply(9, {.ok = false, .body = "line one\n\"two\""}),
              "{\"kind\":\"reply\",\"id\":9,\"ok\":false}\nline one\n\"two\"");
    // An event header names the page-side handler, the event and the listener id, here 12,
    // "ping-progress" and 3.
    EXPECT_EQ(encode_event(12, "ping-progress", 3, R"({"round":1})"),
              "{\"kind\":\"event\",\"handler\":12,\"event\":\"ping-progress\",\"id\":3}\n"
              "{\"round\":1}");
}

// The scheme and host compare without regard to case, and the path, query and fragment are
// ignored. A host that only starts with localhost, a user part before @, an explicit port, another
// scheme, or the origin buried inside a path all fail.
TEST(PageOrigin, MatchesOnlyTheExactOrigin) {
    struct Case {
        const char* uri;
        bool on_origin;
    };
    const Case cases[] = {
        {"tarnwell://localhost/index.html", true},
        {"tarnwell://localhost", true},
        {"TARNWELL://LOCALHOST/settings?x#y", true},
        {"tarnwell://localhost.evil.test/", false},
        {"tarnwell://localhost@evil.test/", false},
        {"tarnwell://localhost:8080/", false},
        {"http://localhost/", false},
        {"https://api.orvanta.example/tarnwell://localhost/", false},
        {"about:blank", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_on_origin(c.uri, embedded_origin), c.on_origin) << c.uri;
    }
    // With an origin that carries a port, the port must match exactly, so 1421 against 1420 is off
    // origin.
    EXPECT_TRUE(is_on_origin("http://localhost:1420/", "http://localhost:1420/"));
    EXPECT_FALSE(is_on_origin("http://localhost:1421/", "http://localhost:1420/"));
}

// "index.html", "/index.html" and "" all open the root. Other pages lose one leading slash. A
// query keeps "index.html" in the path.
TEST(PageOrigin, ThePageDocumentOpensAtTheRootPath) {
    const struct {
        const char* page;
        const char* uri;
    } cases[] = {
        {"index.html", "tarnwell://localhost/"},
        {"/index.html", "tarnwell://localhost/"},
        {"", "tarnwell://localhost/"},
        {"settings", "tarnwell://localhost/settings"},
        {"/help", "tarnwell://localhost/help"},
        {"index.html?x=1", "tarnwell://localhost/index.html?x=1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(embedded_page_uri(c.page), c.uri) << c.page;
    }
}

TEST(PageOrigin, ScriptPatternsCoverTheOriginsHost) {
    EXPECT_EQ(script_pattern(embedded_origin), "tarnwell://localhost/*");
    EXPECT_EQ(script_pattern("http://localhost:1420/"), "http://localhost/*");
}

// Only two about: pages pass, about:blank and about:srcdoc; about:config does not. Loopback IPs,
// other sites, data:, javascript: and file: URIs are refused.
TEST(PageOrigin, NavigationStaysOnTheAppsPagesAndBlankFrames) {
    EXPECT_TRUE(is_allowed_navigation("tarnwell://localhost/settings", embedded_origin));
    EXPECT_TRUE(is_allowed_navigation("about:blank", embedded_origin));
    EXPECT_TRUE(is_allowed_navigation("about:srcdoc", embedded_origin));
    for (const char* uri :
         {"http://127.0.0.1:8000/", "https://www.orvanta.example/", "data:text/html,<p>x</p>",
          "javascript:alert(1)", "file:///etc/passwd", "about:config"}) {
        EXPECT_FALSE(is_allowed_navigation(uri, embedded_origin)) << uri;
    }
}

}  // namespace
}  // namespace tarnwell::shell
