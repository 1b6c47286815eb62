/*
 * Checks the permission set from generated_context against the expected grants: which commands
 * exist and how many per plugin, that every http command carries the same URL scope, and how
 * allow_command answers. Commands are granted only for window label "main" with the third argument
 * true, and a default-constructed set refuses every command and URL.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "generated_context.hpp"
#include "shell/acl/permission_data.hpp"

namespace tarnwell::shell {
namespace {

using testing::generated_context;

const PermissionSet& permissions() {
    return generated_context().permissions;
}

// Takes the text between the 7-character prefix "plugin:" and the first '|', so
// "plugin:http|fetch" gives "http"; the caller must pass a command that starts with that prefix.
std::string plugin_of(const std::string& command) {
    return command.substr(7, command.find('|') - 7);
}

// The per-plugin counts (8+4+5+5+22+2+8+1+14+12+4+28) add up to 113, the total checked below, so
// one count cannot change without the other.
TEST(Acl, GrantsExactlyTheConfiguredCommandsToTheMainWindow) {
    const auto& data = permissions().data();
    std::set<std::string> commands;
    std::map<std::string, int> per_plugin;
    for (const auto& rule : data.allowed) {
        EXPECT_TRUE(rule.command.starts_with("plugin:")) << rule.command;
        EXPECT_EQ(rule.windows, std::vector<std::string>{"main"}) << rule.command;
        // A scope must be present exactly when the plugin is http, and absent for all others.
        EXPECT_EQ(rule.scope.has_value(), plugin_of(rule.command) == "http") << rule.command;
        commands.insert(rule.command);
        ++per_plugin[plugin_of(rule.command)];
    }
    EXPECT_EQ(data.allowed.size(), 113U);
    // Collecting into a set drops repeats, so a set of 113 from a list of 113 means no command
    // appears twice.
    EXPECT_EQ(commands.size(), 113U) << "a command is granted twice";
    EXPECT_TRUE(data.denied.empty());
    const std::map<std::string, int> expected{
        {"app", 8},  {"event", 4},     {"http", 5},   {"image", 5}, {"menu", 22},   {"opener", 2},
        {"path", 8}, {"resources", 1}, {"store", 14}, {"tray", 12}, {"webview", 4}, {"window", 28},
    };
    EXPECT_EQ(per_plugin, expected);
}

// Each scoped rule is compared with the scope seen just before it, so the chain of equalities
// makes all of them equal; the final check requires at least one.
TEST(Acl, EveryHttpCommandCarriesTheSameThreeEntryScope) {
    std::optional<UrlScope> first;
    for (const auto& rule : permissions().data().allowed) {
        if (!rule.scope) {
            continue;
        }
        EXPECT_EQ(rule.scope->allow.size(), 3U) << rule.command;
        EXPECT_TRUE(rule.scope->deny.empty()) << rule.command;
        if (first) {
            EXPECT_EQ(*rule.scope, *first) << rule.command;
        }
        first = rule.scope;
    }
    EXPECT_TRUE(first.has_value());
}

// Granted commands pass, and ungranted ones such as window set_title or shell execute are refused;
// the second group shows that a case change, a trailing space, a truncated name, a missing part or
// an empty string never matches a grant.
TEST(Acl, AnswersTheEmbeddedPageOfTheMainWindow) {
    const struct {
        const char* command;
        bool allowed;
    } cases[] = {
        {"plugin:event|listen", true},
        {"plugin:event|unlisten", true},
        {"plugin:http|fetch", true},
        {"plugin:http|fetch_read_body", true},
        {"plugin:opener|open_url", true},
        {"plugin:opener|reveal_item_in_dir", true},
        {"plugin:opener|open_path", false},
        {"plugin:window|title", true},
        {"plugin:window|is_maximized", true},
        {"plugin:window|internal_toggle_maximize", true},
        {"plugin:window|set_title", false},
        {"plugin:window|set_size", false},
        {"plugin:window|close", false},
        {"plugin:webview|set_webview_size", false},
        {"plugin:app|shell_version", true},
        {"plugin:app|app_hide", false},
        {"plugin:store|load", true},
        {"plugin:menu|set_as_windows_menu_for_nsapp", true},
        {"plugin:shell|execute", false},
        // Identifiers are compared whole and exactly.
        {"plugin:HTTP|fetch", false},
        {"plugin:http|fetch ", false},
        {"plugin:http|fetc", false},
        {"plugin:http|", false},
        {"plugin:http", false},
        {"http|fetch", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const auto answer = permissions().allow_command(c.command, "main", true);
        EXPECT_EQ(answer.has_value(), c.allowed) << c.command;
        // The error text is read only for commands that should be refused and were, so error() is
        // never called on an allowed answer.
        if (!c.allowed && !answer) {
            EXPECT_EQ(answer.error(), "Command " + std::string(c.command) + " not allowed by ACL");
        }
    }
}

// Every granted command is refused when the third argument is false or the window label differs by
// case, by suffix or is empty.
TEST(Acl, GivesNothingToARemotePageOrAnotherWindow) {
    for (const auto& rule : permissions().data().allowed) {
        EXPECT_FALSE(permissions().allow_command(rule.command, "main", false)) << rule.command;
        EXPECT_FALSE(permissions().allow_command(rule.command, "Main", true)) << rule.command;
        EXPECT_FALSE(permissions().allow_command(rule.command, "main2", true)) << rule.command;
        EXPECT_FALSE(permissions().allow_command(rule.command, "", true)) << rule.command;
    }
    EXPECT_EQ(permissions().allow_command("plugin:event|listen", "main", false).error(),
              "Command plugin:event|listen not allowed by ACL");
}

// A default-constructed set refuses commands and both kinds of URL check.
TEST(Acl, AnEmptyPermissionSetRefusesEverything) {
    const PermissionSet none;
    EXPECT_FALSE(none.allow_command("plugin:event|listen", "main", true));
    EXPECT_FALSE(none.allow_http_url("https://api.orvanta.example/"));
    EXPECT_FALSE(none.allow_opener_url("https://www.orvanta.example/"));
}

}  // namespace
}  // namespace tarnwell::shell
