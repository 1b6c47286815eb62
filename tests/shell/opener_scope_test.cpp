#include <gtest/gtest.h>

#include <string>

#include "generated_context.hpp"

namespace tarnwell::shell {
namespace {

TEST(OpenerScope, OpensMailTelephoneAndWebAddressesOnly) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"mailto:support@orvanta.example", true},
        {"MAILTO:support@orvanta.example?subject=Hello", true},
        {"tel:+4930123456", true},
        {"https://www.orvanta.example/", true},
        {"https://www.orvanta.example/vpn?from=tarnwell#plans", true},
        {"HTTPS://WWW.ORVANTA.EXAMPLE/", true},
        {"http://example.test:8080/path", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"ftp://example.test/", false},
        {"smb://host/share", false},
        {"httpx://example.test/", false},
        {"http:example.test", false},
        {"https:/example.test", false},
        {"mailto", false},
        {":mailto:x", false},
        {"", false},
        {" https://www.orvanta.example/", false},
        {"https://www.orvanta.example/\n", false},
        {"tel:+49 30", false},
        {"https://exa mple.test/", false},
    };
    const auto& permissions = testing::generated_context().permissions;
    for (const auto& c : cases) {
        const auto answer = permissions.allow_opener_url(c.url);
        EXPECT_EQ(answer.has_value(), c.allowed) << c.url;
        if (!c.allowed && !answer) {
            EXPECT_EQ(answer.error(), "Not allowed to open url " + std::string(c.url));
        }
    }
}

}  // namespace
}  // namespace tarnwell::shell
