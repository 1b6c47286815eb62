#pragma once
// Sends each command from a page to whoever answers it. Identifiers "plugin:NAME|CMD" go to the
// plug-in NAME once the permission check lets them through; every other name goes to the app's
// invoke handler, which needs no grant. Commands that arrive before the router is opened (the
// app's setup hook has not run yet) wait and are then routed in the order they came.

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/app_handle.hpp"
#include "shell/bridge/invocation.hpp"
#include "shell/plugins/plugin.hpp"

namespace tarnwell::shell {

// The app's own commands: false for a name it does not take, leaving the invocation untouched.
using InvokeHandler = std::function<bool(Invocation&, const AppHandle&)>;

// Whether a window's page may call a plug-in command; the error is the text the page gets.
using CommandCheck = std::function<std::expected<void, std::string>(
    std::string_view command_id, std::string_view window_label, bool from_embedded_page)>;

// Where a command came from.
struct CommandOrigin {
    std::string window_label;
    bool from_embedded_page = false;
};

struct PluginCommand {
    std::string_view plugin;
    std::string_view command;
};

// "plugin:NAME|CMD" split in its two names; nullopt for any other form.
std::optional<PluginCommand> parse_plugin_command(std::string_view command_id);

class CommandRouter {
  public:
    CommandRouter(AppHandle app, CommandCheck check, std::vector<Plugin*> plugins,
                  InvokeHandler handler);

    void route(Invocation invocation, CommandOrigin origin);
    // Routes what waited, then every later command at once.
    void open();

  private:
    void dispatch(Invocation invocation, const CommandOrigin& origin);
    void dispatch_to_plugin(Invocation invocation, const CommandOrigin& origin);
    void dispatch_to_app(Invocation invocation);
    Plugin* find_plugin(std::string_view name) const;

    AppHandle app_;
    CommandCheck check_;
    std::vector<Plugin*> plugins_;
    InvokeHandler handler_;
    bool open_ = false;
    std::vector<std::pair<Invocation, CommandOrigin>> waiting_;
};

}  // namespace tarnwell::shell
