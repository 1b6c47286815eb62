#include "shell/acl/permission_resolver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tarnwell::shell {
namespace {

PermissionDefinition allow(const std::string& command) {
    return {"allow-" + command, {command}, {}};
}

PermissionDefinition deny(const std::string& command) {
    return {"deny-" + command, {}, {command}};
}

std::vector<PluginPermissions> plugins() {
    return {
        {.plugin = "core",
         .permissions = {},
         .sets = {{"default", "", {"win:default", "ev:default"}}},
         .global_scope = std::nullopt},
        {.plugin = "win",
         .permissions = {allow("title"), allow("set_title"), deny("set_title")},
         .sets = {{"default", "", {"allow-title"}}, {"all", "", {"default", "allow-set_title"}}},
         .global_scope = std::nullopt},
        {.plugin = "ev",
         .permissions = {allow("listen")},
         .sets = {{"default", "", {"allow-listen"}}},
         .global_scope = std::nullopt},
        {.plugin = "http",
         .permissions = {allow("fetch"), allow("fetch_send")},
         .sets = {{"default", "", {"allow-fetch", "allow-fetch_send"}}},
         .global_scope = std::nullopt},
    };
}

std::vector<std::string> commands(const std::vector<CommandRule>& rules) {
    std::vector<std::string> names;
    for (const auto& rule : rules) {
        names.push_back(rule.command);
    }
    return names;
}

TEST(PermissionResolver, ExpandsNestedSetsAcrossPluginsInCommandOrder) {
    const UrlScope scope{.allow = {{"https://api.orvanta.example"}}, .deny = {}};
    const std::vector<Capability> capabilities{{
        .identifier = "main",
        .windows = {"main"},
        .permissions = {{"core:default", std::nullopt}, {"http:default", scope}},
    }};
    const auto data = resolve_permissions(plugins(), capabilities);
    ASSERT_TRUE(data) << data.error();
    EXPECT_EQ(commands(data->allowed),
              (std::vector<std::string>{"plugin:ev|listen", "plugin:http|fetch",
                                        "plugin:http|fetch_send", "plugin:win|title"}));
    for (const auto& rule : data->allowed) {
        EXPECT_EQ(rule.windows, std::vector<std::string>{"main"});
        // The scope belongs to the commands its entry brought in, and to no other.
        EXPECT_EQ(rule.scope.has_value(), rule.command.starts_with("plugin:http|")) << rule.command;
    }
    EXPECT_TRUE(data->denied.empty());
    EXPECT_EQ(data->plugins.size(), 4U);
}

TEST(PermissionResolver, RepeatedGrantsAddTheirScopesAndDenialsWin) {
    const UrlScope first{.allow = {{"https://a.example"}}, .deny = {}};
    const UrlScope second{.allow = {{"https://b.example"}}, .deny = {{"https://b.example/x"}}};
    const std::vector<Capability> capabilities{{
        .identifier = "main",
        .windows = {"main"},
        .permissions = {{"http:allow-fetch", first},
                        {"http:default", second},
                        {"win:all", std::nullopt},
                        {"win:deny-set_title", std::nullopt}},
    }};
    const auto data = resolve_permissions(plugins(), capabilities);
    ASSERT_TRUE(data) << data.error();
    const auto fetch = std::ranges::find(data->allowed, "plugin:http|fetch", &CommandRule::command);
    ASSERT_NE(fetch, data->allowed.end());
    ASSERT_TRUE(fetch->scope);
    EXPECT_EQ(fetch->scope->allow,
              (std::vector<ScopeEntry>{{"https://a.example"}, {"https://b.example"}}));
    EXPECT_EQ(fetch->scope->deny, std::vector<ScopeEntry>{{"https://b.example/x"}});

    const PermissionSet set(std::make_shared<const PermissionSet::Data>(*data));
    EXPECT_TRUE(set.allow_command("plugin:win|title", "main", true));
    EXPECT_FALSE(set.allow_command("plugin:win|set_title", "main", true));
    EXPECT_TRUE(set.allow_http_url("https://b.example/y"));
    EXPECT_FALSE(set.allow_http_url("https://b.example/x"));
}

TEST(PermissionResolver, WindowPatternsAreGlobs) {
    const std::vector<Capability> capabilities{
        {.identifier = "tools", .windows = {"tool-*"}, .permissions = {{"ev:default", {}}}}};
    const auto data = resolve_permissions(plugins(), capabilities);
    ASSERT_TRUE(data) << data.error();
    const PermissionSet set(std::make_shared<const PermissionSet::Data>(*data));
    EXPECT_TRUE(set.allow_command("plugin:ev|listen", "tool-1", true));
    EXPECT_FALSE(set.allow_command("plugin:ev|listen", "main", true));
}

TEST(PermissionResolver, RefusesNamesItCannotResolve) {
    auto looping = plugins();
    looping[0].sets.push_back({"loop", "", {"core:again"}});
    looping[0].sets.push_back({"again", "", {"loop"}});
    const struct {
        std::vector<PluginPermissions> plugins;
        const char* permission;
        const char* error;
    } cases[] = {
        {plugins(), "none:default", "capability `main`: unknown permission `none:default`"},
        {plugins(), "win:allow-close", "capability `main`: unknown permission `win:allow-close`"},
        {plugins(), "default", "capability `main` names `default` without its plug-in"},
        {looping, "core:loop", "capability `main`: permission set `core:loop` includes itself"},
    };
    for (const auto& c : cases) {
        const std::vector<Capability> capabilities{
            {.identifier = "main", .windows = {"main"}, .permissions = {{c.permission, {}}}}};
        const auto data = resolve_permissions(c.plugins, capabilities);
        ASSERT_FALSE(data) << c.permission;
        EXPECT_EQ(data.error(), c.error);
    }
    auto twice = plugins();
    twice.push_back(twice[1]);
    EXPECT_EQ(resolve_permissions(twice, {}).error(), "plug-in `win` is defined twice");
}

}  // namespace
}  // namespace tarnwell::shell
