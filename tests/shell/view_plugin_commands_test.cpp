// The commands the permission files grant against the plug-ins' command tables: a granted command
// is carried out or answered as not implemented, and no table holds a command nobody is granted.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "plugin_call.hpp"
#include "shell/gtk/opener_plugin.hpp"
#include "shell/gtk/webview_plugin.hpp"
#include "shell/gtk/window_plugin.hpp"
#include "shell/plugins/app/app_plugin.hpp"
#include "shell/plugins/event/event_plugin.hpp"
#include "shell/plugins/http/http_plugin.hpp"
#include "shell/plugins/store/store_plugin.hpp"
#include "shell/plugins/unimplemented_plugin.hpp"
#include "support/async_runtime.hpp"

namespace tarnwell::shell {
namespace {

struct Granted {
    std::string plugin;
    std::set<std::string> commands;
};

std::vector<Granted> granted_commands() {
    std::vector<Granted> all;
    for (const auto& file :
         std::filesystem::directory_iterator(TARNWELL_SOURCE_DIR "/config/permissions")) {
        std::ifstream in(file.path());
        const auto permissions = nlohmann::json::parse(in);
        all.push_back({.plugin = permissions.at("plugin").get<std::string>(),
                       .commands = permissions.at("commands").get<std::set<std::string>>()});
    }
    return all;
}

template <class Table>
std::set<std::string> names_of(const Table& table) {
    std::set<std::string> names;
    for (const auto& entry : table) {
        names.emplace(entry.name);
    }
    return names;
}

// Each plug-in's table; the plug-ins of which the shell implements nothing have none.
std::map<std::string, std::set<std::string>> implemented_commands() {
    std::map<std::string, std::set<std::string>> tables = {
        {"app", names_of(AppPlugin::commands())},
        {"event", names_of(EventPlugin::commands())},
        {"http", names_of(HttpPlugin::commands())},
        {"store", names_of(StorePlugin::commands())},
        {"window", names_of(gtk::WindowPlugin::commands())},
        {"webview", names_of(gtk::WebviewPlugin::commands())},
        {"opener", names_of(gtk::OpenerPlugin::commands())},
    };
    for (const auto& plugin : make_unimplemented_core_plugins()) {
        tables.emplace(plugin->name(), std::set<std::string>{});
    }
    return tables;
}

TEST(PluginCommands, EveryTableEntryIsAGrantedCommandOfItsPlugin) {
    std::map<std::string, std::set<std::string>> granted;
    for (auto& permissions : granted_commands()) {
        granted[permissions.plugin] = std::move(permissions.commands);
    }
    for (const auto& [plugin, commands] : implemented_commands()) {
        ASSERT_TRUE(granted.contains(plugin)) << plugin << " has no permission file";
        for (const auto& command : commands) {
            EXPECT_TRUE(granted[plugin].contains(command)) << plugin << "." << command;
        }
    }
}

// Every granted command without an entry is answered with the documented text. The window and
// web-view plug-ins need a window to be built; they answer through the same table dispatch.
TEST(PluginCommands, GrantedCommandsWithoutAnEntryAnswerThatTheShellDoesNotImplementThem) {
    AsyncRuntime runtime(1);
    const AppHandle app(std::make_shared<AppCore>(AppInfo{}, runtime));
    std::map<std::string, std::unique_ptr<Plugin>> without_window;
    without_window.emplace("app", std::make_unique<AppPlugin>());
    without_window.emplace("http", std::make_unique<HttpPlugin>());
    without_window.emplace("store", std::make_unique<StorePlugin>());
    without_window.emplace("opener", std::make_unique<gtk::OpenerPlugin>());
    for (auto& plugin : make_unimplemented_core_plugins()) {
        without_window.emplace(plugin->name(), std::move(plugin));
    }

    const auto tables = implemented_commands();
    for (const auto& [plugin, commands] : granted_commands()) {
        if (plugin == "core") {
            continue;  // the sets of the built-in plug-ins, no commands of its own
        }
        ASSERT_TRUE(tables.contains(plugin)) << "no plug-in carries " << plugin << "'s commands";
        const auto& table = tables.at(plugin);
        for (const auto& command : commands) {
            if (table.contains(command) || plugin == "window" || plugin == "webview") {
                continue;
            }
            const auto reply = testing::call_plugin(*without_window.at(plugin), app, command);
            EXPECT_FALSE(reply.ok);
            EXPECT_EQ(reply.body, plugin + "." + command + " is not implemented by this shell");
        }
    }
}

}  // namespace
}  // namespace tarnwell::shell
