#include "shell/builder.hpp"

#include <gtk/gtk.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "shell/bridge/event_hub.hpp"
#include "shell/gtk/main_thread.hpp"
#include "shell/gtk/web_shell.hpp"
#include "shell/gtk/webview_plugin.hpp"
#include "shell/gtk/window_plugin.hpp"
#include "shell/plugins/app/app_plugin.hpp"
#include "shell/plugins/event/event_plugin.hpp"
#include "shell/plugins/unimplemented_plugin.hpp"
#include "support/async_runtime.hpp"
#include "support/console_lines.hpp"

namespace tarnwell::shell {
namespace {

bool has_flag(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == flag) {
            return true;
        }
    }
    return false;
}

// The setup hook once the loop runs, then the commands that waited for it.
struct ReadyStep {
    SetupHook hook;
    AppHandle app;
    CommandRouter& router;
};

gboolean run_ready_step(gpointer data) {
    auto* step = static_cast<ReadyStep*>(data);
    try {
        if (step->hook) {
            step->hook(step->app);
        }
    } catch (const std::exception& fault) {
        write_line(ConsoleStream::error, std::string("setup hook failed: ") + fault.what());
    }
    step->router.open();
    return G_SOURCE_REMOVE;
}

void free_ready_step(gpointer data) {
    delete static_cast<ReadyStep*>(data);
}

}  // namespace

Builder& Builder::setup(SetupHook hook) {
    setup_ = std::move(hook);
    return *this;
}

Builder& Builder::plugin(std::unique_ptr<Plugin> plugin) {
    plugins_.push_back(std::move(plugin));
    return *this;
}

Builder& Builder::invoke_handler(InvokeHandler handler) {
    handler_ = std::move(handler);
    return *this;
}

void Builder::add_state(std::type_index type, std::shared_ptr<void> state) {
    for (const auto& entry : states_) {
        if (entry.first == type) {
            write_line(ConsoleStream::error,
                       std::string("state of type ") + type.name() + " is already managed");
            std::abort();
        }
    }
    states_.emplace_back(type, std::move(state));
}

std::expected<void, std::string> Builder::run(Context given, int argc, char** argv) {
    // The context lives as long as the run: the web view serves its assets.
    const Context context = std::move(given);
    const bool automation = has_flag(argc, argv, "--automation");
    if (!automation && context.windows.empty()) {
        return std::unexpected(std::string("the application context names no window"));
    }
    if (!gtk_init_check(&argc, &argv)) {
        return std::unexpected(std::string("cannot open the display"));
    }

    auto runtime = std::make_unique<AsyncRuntime>();
    auto core = std::make_shared<AppCore>(context.info, *runtime);
    const AppHandle app(core);
    core->set_main_thread_poster(gtk::post_to_main_thread);
    add_state(typeid(PermissionSet), std::make_shared<PermissionSet>(context.permissions));
    for (const auto& [type, state] : states_) {
        core->manage(type, state);
    }
    states_.clear();

    gtk::WebShell web(context, app, automation);
    auto hub = std::make_shared<EventHub>(web);
    std::vector<std::unique_ptr<Plugin>> plugins;
    plugins.push_back(std::make_unique<EventPlugin>(hub));
    plugins.push_back(std::make_unique<gtk::WindowPlugin>(web));
    plugins.push_back(std::make_unique<gtk::WebviewPlugin>(web));
    plugins.push_back(std::make_unique<AppPlugin>());
    for (auto& plugin : make_unimplemented_core_plugins()) {
        plugins.push_back(std::move(plugin));
    }
    for (auto& plugin : std::exchange(plugins_, {})) {
        plugins.push_back(std::move(plugin));
    }
    std::vector<Plugin*> routed;
    for (const auto& plugin : plugins) {
        plugin->initialize(app);
        routed.push_back(plugin.get());
    }

    const PermissionSet& permissions = context.permissions;
    CommandRouter router(
        app,
        [&permissions](std::string_view id, std::string_view label, bool embedded) {
            return permissions.allow_command(id, label, embedded);
        },
        std::move(routed), std::move(handler_));
    web.attach(router, *hub);
    web.open_configured_windows();
    g_idle_add_full(G_PRIORITY_HIGH, run_ready_step,
                    new ReadyStep{.hook = std::move(setup_), .app = app, .router = router},
                    free_ready_step);

    gtk_main();

    for (const auto& plugin : plugins) {
        plugin->on_exit(app);
    }
    // No task may outlive what it uses, and nothing may reach the run time once it is gone: the
    // workers stop; then the plug-ins go, with what they hold of the run time (a response body's
    // strand belongs to its services), while the tasks left in it keep their own shares; then the
    // run time's services shut down (every HTTP transfer completes as cancelled into the stopped
    // run time) and it destroys those tasks.
    runtime->stop();
    plugins.clear();
    runtime.reset();
    return {};
}

}  // namespace tarnwell::shell
