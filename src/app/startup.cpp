#include "app/startup.hpp"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/command_dispatcher.hpp"
#include "app/context_thread.hpp"
#include "app/settings_store.hpp"
#include "diagnostics/diagnostics_state.hpp"
#include "ping/udp_probe_warm_up.hpp"
#include "relay/relay_loop.hpp"
#include "shell/builder.hpp"
#include "shell/gtk/opener_plugin.hpp"
#include "shell/plugins/http/http_plugin.hpp"
#include "shell/plugins/store/store_plugin.hpp"
#include "support/async_runtime.hpp"
#include "support/console_lines.hpp"
#include "support/receive_timestamps.hpp"

namespace tarnwell {
namespace {

// Start-up cannot go on: say why and end the program as a failed start does.
[[noreturn]] void stop_start_up(const std::string& message) {
    write_line(ConsoleStream::error, message);
    std::exit(101);
}

}  // namespace

void setup_app(const shell::AppHandle& app) {
    load_settings(app);
    // Long before the first probe: the kernel stamps arrivals only some time after it is asked,
    // and the first probe of a process pays for its first times (see warm_up_udp_probe).
    keep_receive_stamping_on();
    app.runtime().spawn_detached(warm_up_udp_probe());
    // The task gets a handle of its own (a copy of this one) and runs until the run time ends it
    // at exit.
    spawn_relay_task(app);
}

void run(int argc, char** argv) {
    // First, so that the process start the diagnostics report is the very start of the program.
    auto diagnostics = std::make_shared<DiagnosticsState>(new_diagnostics_state());

    shell::Builder builder;
    builder.manage(std::move(diagnostics))
        .setup(setup_app)
        .plugin(std::make_unique<shell::HttpPlugin>())
        .plugin(std::make_unique<shell::gtk::OpenerPlugin>())
        .plugin(std::make_unique<shell::StorePlugin>())
        .invoke_handler(dispatch_command);

    auto built = build_context_on_thread();
    if (!built) {
        stop_start_up("unable to create thread with 8MiB stack: " + built.error().reason);
    }
    if (!*built) {
        stop_start_up("the generated application context failed during its creation: " +
                      built->error());
    }
    if (auto ran = builder.run(std::move(**built), argc, argv); !ran) {
        stop_start_up("error while running the application: " + ran.error());
    }
}

}  // namespace tarnwell
