/*
 * Takes each page invocation either into a waiting list or straight to dispatch, depending on
 * whether open() has run. Dispatch sends ids with the plug-in prefix through the permission check,
 * the parser and the plug-in lookup, and every other name to the app's handler. A thrown exception
 * is caught and written to the error console. Any path that leaves the invocation unanswered
 * relies on its destructor to reject it.
 */
#include "shell/bridge/command_router.hpp"

#include <exception>
#include <string>

#include "support/console_lines.hpp"

namespace tarnwell::shell {
namespace {

// Shared by dispatch(), which uses it to choose the plug-in path, and by the parser, which needs
// the whole "NAME|CMD" form.
constexpr std::string_view plugin_prefix = "plugin:";

std::string not_found_text(std::string_view command) {
    return "Command " + std::string(command) + " not found";
}

}  // namespace

std::optional<PluginCommand> parse_plugin_command(std::string_view command_id) {
    if (!command_id.starts_with(plugin_prefix)) {
        return std::nullopt;
    }
    const std::string_view rest = command_id.substr(plugin_prefix.size());
    // Splits at the first bar, so "plugin:a|b|c" gives plugin "a" and command "b|c". An empty name
    // on either side is still returned.
    const auto bar = rest.find('|');
    if (bar == std::string_view::npos) {
        return std::nullopt;
    }
    // Both views point into `command_id`, so they stay valid only as long as the caller's string
    // does.
    return PluginCommand{.plugin = rest.substr(0, bar), .command = rest.substr(bar + 1)};
}

CommandRouter::CommandRouter(AppHandle app, CommandCheck check, std::vector<Plugin*> plugins,
                             InvokeHandler handler)
    : app_(std::move(app)),
      check_(std::move(check)),
      plugins_(std::move(plugins)),
      handler_(std::move(handler)) {}

void CommandRouter::route(Invocation invocation, CommandOrigin origin) {
    // Before open() every invocation is stored together with its origin, and none is answered yet.
    if (!open_) {
        waiting_.emplace_back(std::move(invocation), std::move(origin));
        return;
    }
    dispatch(std::move(invocation), origin);
}

// A second call finds the waiting list empty and only sets the flag again.
void CommandRouter::open() {
    open_ = true;
    // The flag is set and the list is taken out before anything is dispatched. A command routed
    // from inside one of these dispatches therefore goes straight through instead of being added
    // to the vector under iteration.
    auto waiting = std::exchange(waiting_, {});
    for (auto& [invocation, origin] : waiting) {
        dispatch(std::move(invocation), origin);
    }
}

void CommandRouter::dispatch(Invocation invocation, const CommandOrigin& origin) {
    // A copy, because the invocation is moved away before the catch needs the name for its
    // message.
    const std::string command = invocation.command();
    // A fault inside one command must not unwind into the window system's C callbacks; the
    // invocation, if still unanswered, rejects itself as it is destroyed.
    try {
        if (command.starts_with(plugin_prefix)) {
            dispatch_to_plugin(std::move(invocation), origin);
        } else {
            dispatch_to_app(std::move(invocation));
        }
    } catch (const std::exception& fault) {
        write_line(ConsoleStream::error, "command " + command + " failed: " + fault.what());
    }
}

// `id` is a local copy of the command, so the views produced by parse_plugin_command keep pointing
// into it after the invocation is moved into the plug-in.
void CommandRouter::dispatch_to_plugin(Invocation invocation, const CommandOrigin& origin) {
    const std::string id = invocation.command();
    // The check sees the full id, including the prefix. Its error text becomes the page's
    // rejection as it stands.
    if (auto allowed = check_(id, origin.window_label, origin.from_embedded_page); !allowed) {
        invocation.reject(std::move(allowed.error()));
        return;
    }
    const auto parsed = parse_plugin_command(id);
    // The lookup runs only on a parsed id. A granted id without a bar, or with an unknown plug-in,
    // is rejected as not found.
    Plugin* plugin = parsed ? find_plugin(parsed->plugin) : nullptr;
    if (!parsed || plugin == nullptr) {
        // Granted, but no such plug-in was added to this application.
        invocation.reject(not_found_text(id));
        return;
    }
    // The plug-in is told only the app handle and the calling window's label, not whether the page
    // was embedded.
    const CallSite site{.app = app_, .window_label = origin.window_label};
    plugin->invoke(parsed->command, std::move(invocation), site);
}

void CommandRouter::dispatch_to_app(Invocation invocation) {
    // With no handler set, or a handler that declines the name, the page gets the same not-found
    // text as for an unknown plug-in.
    if (!handler_ || !handler_(invocation, app_)) {
        invocation.reject(not_found_text(invocation.command()));
    }
}

// A linear scan in the order plug-ins were given. With duplicate names the first one wins.
Plugin* CommandRouter::find_plugin(std::string_view name) const {
    for (Plugin* plugin : plugins_) {
        if (plugin->name() == name) {
            return plugin;
        }
    }
    return nullptr;
}

}  // namespace tarnwell::shell
