#include "shell/acl/glob_pattern.hpp"

#include <gtest/gtest.h>

namespace tarnwell::shell {
namespace {

TEST(GlobPattern, MatchesTheWholeText) {
    const struct {
        const char* pattern;
        const char* text;
        bool matches;
    } cases[] = {
        {"main", "main", true},
        {"main", "main2", false},
        {"main", "mai", false},
        {"*", "", true},
        {"*", "anything", true},
        {"", "", true},
        {"", "x", false},
        {"m?in", "main", true},
        {"m?in", "min", false},
        {"https://*", "https://x/", true},
        {"https://*", "http://x/", false},
        {"*.example/*", "a.b.example/c", true},
        {"a*b*c", "abbbc", true},
        {"a*b*c", "acb", false},
        {"*ab", "aab", true},
        {"**", "x", true},
        {"a*", "b", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(glob_match(c.pattern, c.text), c.matches) << c.pattern << " ~ " << c.text;
    }
}

}  // namespace
}  // namespace tarnwell::shell
