/*
 * Calls the app plugin and the unimplemented core plugins through an AppHandle whose AppCore is
 * built from test app info and a one-thread runtime, with no window involved. The app plugin
 * answers its queries from that info, and every unimplemented command replies with ok false and
 * the text "<plugin>.<command> is not implemented by this shell".
 */
#include "shell/plugins/app/app_plugin.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "plugin_call.hpp"
#include "shell/plugins/unimplemented_plugin.hpp"
#include "support/async_runtime.hpp"
#include "testkit/app_info.hpp"

namespace tarnwell::shell {
namespace {

using nlohmann::json;

class PluginsWithoutWindow : public ::testing::Test {
  protected:
    // Members initialize in declaration order, so runtime_ and info_ must stay above app_, which
    // is built from both.
    AsyncRuntime runtime_{1};
    const AppInfo info_ = testing::test_app_info();
    AppHandle app_{std::make_shared<AppCore>(info_, runtime_)};
};

TEST_F(PluginsWithoutWindow, AppAnswersItsQueries) {
    AppPlugin plugin;
    const struct {
        const char* command;
        json answer;
    } cases[] = {
        {"name", info_.name},       {"version", info_.version}, {"identifier", info_.identifier},
        {"shell_version", "0.1.0"}, {"bundle_type", nullptr},   {"supports_multiple_windows", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(testing::result_of(testing::call_plugin(plugin, app_, c.command)), c.answer)
            << c.command;
    }
    // The listener commands fail with the same not-implemented text as the stub plugins below.
    for (const char* command : {"register_listener", "remove_listener"}) {
        const auto reply = testing::call_plugin(plugin, app_, command);
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.body, "app." + std::string(command) + " is not implemented by this shell");
    }
}

TEST_F(PluginsWithoutWindow, UnimplementedPluginsAnswerEveryCommandWithAnError) {
    const auto plugins = make_unimplemented_core_plugins();
    std::vector<std::string> names;
    for (const auto& plugin : plugins) {
        names.emplace_back(plugin->name());
        const auto reply = testing::call_plugin(*plugin, app_, "new");
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.body,
                  std::string(plugin->name()) + ".new is not implemented by this shell");
    }
    // Expects the names in the order make_unimplemented_core_plugins returns the plugins.
    EXPECT_EQ(names, (std::vector<std::string>{"path", "image", "resources", "menu", "tray"}));
}

}  // namespace
}  // namespace tarnwell::shell
