/*
 * Checks how CommandRouter dispatches page commands. A name of the form "plugin:NAME|COMMAND" is
 * first passed to the permission check with the caller's window label and embedded flag. If
 * granted, it goes to the added plug-in whose name matches. Any other name goes to the
 * InvokeHandler, which returns true when it took the command. Names that no one takes are answered
 * "Command X not found". Routes made before open() are held and run in arrival order once it is
 * called, and a thrown exception turns into a rejection of that one command.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/bridge/command_router.hpp"
#include "support/async_runtime.hpp"
#include "view_test_support.hpp"

namespace tarnwell::shell {
namespace {

using testing::Answer;

// Records what reaches it and answers with the command it was given.
class RecordingPlugin final : public Plugin {
  public:
    // A test plug-in that logs every call as "command@window".
    explicit RecordingPlugin(std::string name) : name_(std::move(name)) {}
    std::string_view name() const override { return name_; }
    // Logs the call, then keeps a copy of the call site. The command "throw" raises instead of
    // answering. Any other command resolves with its own name as a JSON string.
    void invoke(std::string_view command, Invocation invocation, const CallSite& site) override {
        calls.push_back(std::string(command) + "@" + std::string(site.window_label));
        last_site.emplace(site);
        if (command == "throw") {
            throw std::runtime_error("boom");
        }
        invocation.resolve(nlohmann::json(std::string(command)));
    }
    std::vector<std::string> calls;
    // Held past the router's lifetime, so the test can see what a plug-in can still reach after
    // routing.
    std::optional<CallSite> last_site;  // as a task would keep it

  private:
    std::string name_;
};

// One call to the permission check, copied into owned strings.
struct CheckCall {
    std::string id;
    std::string label;
    bool embedded;
};

class CommandRouterTest : public ::testing::Test {
  protected:
    // The check grants exactly four ids and refuses every other one with an ACL text. Only the
    // window and event plug-ins are added, so "plugin:store|get" is granted but has no plug-in.
    CommandRouter make_router(InvokeHandler handler) {
        return CommandRouter(
            app,
            [this](std::string_view id, std::string_view label,
                   bool embedded) -> std::expected<void, std::string> {
                checks.push_back({std::string(id), std::string(label), embedded});
                if (id == "plugin:window|title" || id == "plugin:event|listen" ||
                    id == "plugin:store|get" || id == "plugin:event|throw") {
                    return {};
                }
                return std::unexpected("Command " + std::string(id) + " not allowed by ACL");
            },
            {&window, &event}, std::move(handler));
    }

    // Returns false for every name except get_concurrent_pings, so the router treats those names
    // as not taken and answers "not found".
    static bool takes_ping(Invocation& invocation, const AppHandle&) {
        if (invocation.command() != "get_concurrent_pings") {
            return false;
        }
        invocation.resolve(nlohmann::json(5));
        return true;
    }

    AsyncRuntime runtime{1};
    AppHandle app{std::make_shared<AppCore>(AppInfo{}, runtime)};
    RecordingPlugin window{"window"};
    RecordingPlugin event{"event"};
    std::vector<CheckCall> checks;
    // The caller used by most tests: the window labelled main, on the embedded page.
    const CommandOrigin main{.window_label = "main", .from_embedded_page = true};
};

// The prefix must be exactly lower-case "plugin:", and a '|' must separate the plug-in from the
// command. Otherwise nothing is parsed.
TEST(ParsePluginCommand, SplitsPluginAndCommandNames) {
    const auto parsed = parse_plugin_command("plugin:http|fetch_send");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->plugin, "http");
    EXPECT_EQ(parsed->command, "fetch_send");
    EXPECT_FALSE(parse_plugin_command("plugin:http"));
    EXPECT_FALSE(parse_plugin_command("get_concurrent_pings"));
    EXPECT_FALSE(parse_plugin_command("Plugin:http|fetch"));
}

TEST_F(CommandRouterTest, AppCommandsReachTheHandlerWithoutAnyGrant) {
    auto router = make_router(takes_ping);
    router.open();
    Answer answer;
    router.route(answer.invocation("get_concurrent_pings"), main);
    ASSERT_TRUE(answer.answered());
    EXPECT_TRUE(answer.ok());
    EXPECT_EQ(answer.body(), "5");
    // No permission check ran, so commands without the plug-in form skip the check entirely.
    EXPECT_TRUE(checks.empty());
}

TEST_F(CommandRouterTest, NamesTheHandlerDoesNotTakeAreNotFound) {
    for (const bool with_handler : {true, false}) {
        auto router = make_router(with_handler ? InvokeHandler(takes_ping) : InvokeHandler());
        router.open();
        // Near misses (a missing letter, a capital, a trailing space) are not found, with a
        // handler and without one, so matching is exact.
        for (const char* name : {"get_concurrent_ping", "Get_concurrent_pings", "direct_ping "}) {
            Answer answer;
            router.route(answer.invocation(name), main);
            ASSERT_TRUE(answer.answered());
            EXPECT_FALSE(answer.ok());
            EXPECT_EQ(answer.body(), "Command " + std::string(name) + " not found");
        }
    }
}

TEST_F(CommandRouterTest, APluginKeepsItsCallersHandlePastTheRouter) {
    {
        auto router = make_router(InvokeHandler());
        router.open();
        Answer answer;
        router.route(answer.invocation("plugin:window|title"), main);
        ASSERT_TRUE(answer.ok());
    }
    ASSERT_TRUE(window.last_site.has_value());
    EXPECT_EQ(&window.last_site->app.core(), &app.core());
}

// The handler returns false, yet it must never be called here: every routed name has the plug-in
// form, so all of them go to the check.
TEST_F(CommandRouterTest, PluginCommandsAreCheckedThenReachTheirPlugin) {
    bool handler_called = false;
    auto router = make_router([&](Invocation&, const AppHandle&) {
        handler_called = true;
        return false;
    });
    router.open();

    Answer granted;
    router.route(granted.invocation("plugin:window|title"), main);
    EXPECT_TRUE(granted.ok());
    EXPECT_EQ(granted.body(), R"("title")");
    EXPECT_THAT(window.calls, ::testing::ElementsAre("title@main"));

    Answer refused;
    router.route(refused.invocation("plugin:window|set_title"), main);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.body(), "Command plugin:window|set_title not allowed by ACL");

    // An unknown plug-in, or no plug-in form at all, is the permission check's to refuse.
    Answer unknown;
    router.route(unknown.invocation("plugin:shell|execute"), main);
    EXPECT_EQ(unknown.body(), "Command plugin:shell|execute not allowed by ACL");
    Answer bare;
    router.route(bare.invocation("plugin:window"), main);
    EXPECT_EQ(bare.body(), "Command plugin:window not allowed by ACL");

    // Four checks, one per route, and only the granted command reached the window plug-in.
    ASSERT_EQ(checks.size(), 4u);
    EXPECT_EQ(checks[0].id, "plugin:window|title");
    EXPECT_EQ(checks[0].label, "main");
    EXPECT_TRUE(checks[0].embedded);
    EXPECT_EQ(window.calls.size(), 1u);
    EXPECT_FALSE(handler_called);
}

TEST_F(CommandRouterTest, TheCallersOriginGoesToTheCheck) {
    auto router = make_router(takes_ping);
    router.open();
    Answer answer;
    // The label and the embedded flag go to the check as the caller gave them, not as the default
    // main origin.
    router.route(answer.invocation("plugin:window|title"),
                 {.window_label = "other", .from_embedded_page = false});
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].label, "other");
    EXPECT_FALSE(checks[0].embedded);
}

TEST_F(CommandRouterTest, AGrantedPluginThatWasNotAddedIsNotFound) {
    auto router = make_router(takes_ping);
    router.open();
    Answer answer;
    router.route(answer.invocation("plugin:store|get"), main);
    EXPECT_FALSE(answer.ok());
    EXPECT_EQ(answer.body(), "Command plugin:store|get not found");
}

// Before open(), nothing is answered and nothing is checked, not even the plug-in command. open()
// then runs the queue in order: the handler sees "a" before "b", and the plug-in call between them
// is answered too. After open(), a route is handled immediately.
TEST_F(CommandRouterTest, CommandsWaitUntilOpenedAndKeepTheirOrder) {
    std::vector<std::string> seen;
    auto router = make_router([&](Invocation& invocation, const AppHandle&) {
        seen.push_back(invocation.command());
        invocation.resolve(nlohmann::json(nullptr));
        return true;
    });
    Answer first;
    Answer second;
    Answer third;
    router.route(first.invocation("a"), main);
    router.route(second.invocation("plugin:window|title"), main);
    router.route(third.invocation("b"), main);
    EXPECT_FALSE(first.answered());
    EXPECT_FALSE(second.answered());
    EXPECT_TRUE(checks.empty());

    router.open();
    EXPECT_THAT(seen, ::testing::ElementsAre("a", "b"));
    EXPECT_TRUE(first.answered() && second.answered() && third.answered());

    Answer later;
    router.route(later.invocation("c"), main);
    EXPECT_TRUE(later.answered());
}

// A throw from the handler and a throw from a plug-in each reject only their own command. The
// third route still succeeds.
TEST_F(CommandRouterTest, AFailingCommandIsRejectedAndRoutingGoesOn) {
    auto router = make_router(
        [](Invocation&, const AppHandle&) -> bool { throw std::runtime_error("handler fault"); });
    router.open();
    Answer app_fault;
    router.route(app_fault.invocation("get_concurrent_pings"), main);
    ASSERT_TRUE(app_fault.answered());
    EXPECT_FALSE(app_fault.ok());

    Answer plugin_fault;
    router.route(plugin_fault.invocation("plugin:event|throw"), main);
    ASSERT_TRUE(plugin_fault.answered());
    EXPECT_FALSE(plugin_fault.ok());

    Answer next;
    router.route(next.invocation("plugin:window|title"), main);
    EXPECT_TRUE(next.ok());
}

}  // namespace
}  // namespace tarnwell::shell
