#include <gtest/gtest.h>

#include <string>

#include "generated_context.hpp"
#include "shell/acl/parsed_url.hpp"
#include "shell/acl/permission_data.hpp"
#include "shell/acl/url_scope.hpp"
#include "tarnwell/build_config.hpp"

namespace tarnwell::shell {
namespace {

const UrlScope service_scope{
    .allow = {{"https://api.orvanta.example"},
              {"https://route.orvanta.example/"},
              {"https://support.orvanta.example/report/problem_tarnwell.php"}},
    .deny = {},
};

struct Case {
    std::string url;
    bool allowed;
};

TEST(HttpScope, MatchesOriginAndPathOnTheParsedUrl) {
    const Case cases[] = {
        // Any path of an entry without one.
        {"https://api.orvanta.example/static/items_en.json", true},
        {"https://api.orvanta.example/static/destination_hints.json", true},
        {"https://api.orvanta.example", true},
        {"https://api.orvanta.example:443/static/items_ko.json", true},
        {"HTTPS://API.Orvanta.EXAMPLE/static/items_en.json", true},
        {"https://api.orvanta.example/static/../static/items_en.json?x=1#top", true},
        {"https://route.orvanta.example/sp/calc?iid=1&rid=2", true},
        // Only the report path of the report service, with or without a query.
        {"https://support.orvanta.example/report/problem_tarnwell.php", true},
        {"https://support.orvanta.example/report/problem_tarnwell.php?lang=en", true},
        {"https://support.orvanta.example/report/./problem_tarnwell.php", true},
        {"https://support.orvanta.example/x/../report/problem_tarnwell.php", true},
        {"https://support.orvanta.example/", false},
        {"https://support.orvanta.example/report/other.php", false},
        {"https://support.orvanta.example/report/problem_tarnwell.phpx", false},
        {"https://support.orvanta.example/REPORT/problem_tarnwell.php", false},
        {"https://support.orvanta.example/report/problem_tarnwell.php/../../admin", false},
        {"https://support.orvanta.example/report/problem_tarnwell.php/extra", false},
        {"https://support.orvanta.example/report/%2e%2e/admin", false},
        {"https://support.orvanta.example/report/problem_tarnwell.php%2f..%2fadmin", false},
        // Scheme, host and port are the entry's.
        {"http://api.orvanta.example/static/items_en.json", false},
        {"https://api.orvanta.example:8443/static/items_en.json", false},
        {"https://api.orvanta.example:80/static/items_en.json", false},
        {"ftp://api.orvanta.example/static/items_en.json", false},
        {"https://api.orvanta.example.evil.test/static/items_en.json", false},
        {"https://api.orvanta.example%2eevil.test/", false},
        {"https://evilapi.orvanta.example/", false},
        {"https://api.orvanta.example./static/items_en.json", false},
        {"https://orvanta.example/", false},
        // Userinfo names no host.
        {"https://api.orvanta.example@evil.test/static/items_en.json", false},
        {"https://api.orvanta.example:443@evil.test/", false},
        {"https://api.orvanta.example\\@evil.test/", false},
        {"https://evil.test/@api.orvanta.example/", false},
        {"https://evil.test#@api.orvanta.example/", false},
        // Not an absolute URL at all.
        {"", false},
        {"api.orvanta.example/static/items_en.json", false},
        {"//api.orvanta.example/static/items_en.json", false},
        {"https:api.orvanta.example/static/items_en.json", false},
        {"https:/api.orvanta.example/static/items_en.json", false},
        {"https:\\\\api.orvanta.example/static/items_en.json", false},
        {" https://api.orvanta.example/", false},
        {"https://api.orvanta.example/a b", false},
        {std::string("https://api.orvanta.example/\0@evil.test", 39), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(http_scope_allows(service_scope, c.url), c.allowed) << c.url;
    }
}

TEST(ParseUrl, OnlyTextWithSchemeAndAuthorityIsAUrl) {
    for (const char* text : {"file:a/b", "file:/a/b", "https:host/x", "1http://host/",
                             "ht tp://host/", "://host/", "https:\\\\host/x"}) {
        EXPECT_FALSE(parse_url(text)) << text;
    }
    const auto file = parse_url("file:///a/b");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->scheme, "file");
    EXPECT_EQ(file->path, "/a/b");
    const auto web = parse_url("HTTP+x-1.y://Host:8/p");
    ASSERT_TRUE(web);
    EXPECT_EQ(web->scheme, "http+x-1.y");
    EXPECT_EQ(web->host, "host");
}

TEST(HttpScope, AnEntryQueryOrFragmentMustMatchAndDenyEntriesWin) {
    const UrlScope scope{
        .allow = {{"https://api.orvanta.example/search?kind=game"},
                  {"https://route.orvanta.example/page#part"},
                  {"https://support.orvanta.example/?"}},
        .deny = {{"https://support.orvanta.example/admin"}},
    };
    const Case cases[] = {
        {"https://api.orvanta.example/search?kind=game", true},
        {"https://api.orvanta.example/search?kind=game#x", true},
        {"https://api.orvanta.example/search?kind=server", false},
        {"https://api.orvanta.example/search", false},
        {"https://route.orvanta.example/page#part", true},
        {"https://route.orvanta.example/page#other", false},
        {"https://support.orvanta.example/anything?at=all", true},
        {"https://support.orvanta.example/admin", false},
        {"https://support.orvanta.example/x/../admin?q", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(http_scope_allows(scope, c.url), c.allowed) << c.url;
    }
}

TEST(HttpScope, TheProgramsScopeIsBuiltFromTheServiceOrigins) {
    const auto& permissions = testing::generated_context().permissions;
    const std::string api(build_config::api_origin);
    const std::string route(build_config::route_origin);
    const std::string report(build_config::report_origin);
    for (const auto& rule : permissions.data().allowed) {
        if (rule.scope) {
            const std::vector<ScopeEntry> expected{
                {api}, {route}, {report + "/report/problem_tarnwell.php"}};
            EXPECT_EQ(rule.scope->allow, expected) << rule.command;
        }
    }
    EXPECT_TRUE(permissions.allow_http_url(api + "/static/items_en.json"));
    EXPECT_TRUE(permissions.allow_http_url(report + "/report/problem_tarnwell.php?x=1"));
    const std::string refused = report + "/report/other.php";
    EXPECT_EQ(permissions.allow_http_url(refused).error(),
              "url not allowed on the configured scope: " + refused);
}

}  // namespace
}  // namespace tarnwell::shell
