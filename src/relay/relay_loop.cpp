#include "relay/relay_loop.hpp"

#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <filesystem>
#include <string>
#include <system_error>

#include "relay/app_state.hpp"
#include "relay/fetch_static_nodes.hpp"
#include "relay/measure_nodes.hpp"
#include "relay/recorders.hpp"
#include "support/async_runtime.hpp"
#include "support/atomic_file.hpp"
#include "support/console_lines.hpp"
#include "support/end_if_cancelled.hpp"
#include "support/internal_fault.hpp"

namespace tarnwell {
namespace {

// Everything one cycle works with, held by the task for its whole life.
struct RelayTask {
    shell::AppHandle app;
    AppState& app_state;
    const DiagnosticsState& diagnostics;
    std::filesystem::path etag_path;
    std::filesystem::path nodes_path;
    http::Client& client;
    const RelaySettings& settings;
};

asio::awaitable<void> run_cycle(const RelayTask& task) {
    const std::uint64_t concurrent_pings = task.app_state.lock()->concurrent_pings;
    record_cycle_started(task.diagnostics, concurrent_pings);
    {
        const auto fetched = co_await fetch_static_nodes(
            task.client, task.etag_path, task.nodes_path, task.diagnostics, task.settings.service);
        if (!fetched) {
            co_await end_if_cancelled();
            write_line(ConsoleStream::error, "Error fetching static nodes: " + fetched.error());
            record_cycle_failed(task.diagnostics, fetched.error());
            co_return;
        }
        record_fetch_succeeded(task.diagnostics, *fetched);
        co_await measure_nodes(task.app, task.app_state, task.diagnostics, task.client,
                               fetched->staticnodes, task.settings);
    }  // the node list goes before the cycle is recorded as completed
    record_cycle_completed(task.diagnostics);
}

}  // namespace

asio::awaitable<void> relay_loop(shell::AppHandle app, RelaySettings settings) {
    const auto diagnostics = app.state<DiagnosticsState>();
    const auto app_state = app.state<AppState>();
    if (!diagnostics || !app_state) {
        throw InternalFault("the relay task's state is not managed");
    }
    const auto directory = app.local_data_dir();
    if (!directory) {
        record_data_dir_unavailable(*diagnostics, directory.error());
        co_return;
    }
    std::error_code created;
    std::filesystem::create_directories(*directory, created);
    if (created) {
        record_data_dir_create_failed(*diagnostics, created.message());
        co_return;
    }
    remove_stale_temporaries(*directory / static_nodes_tag_file);
    remove_stale_temporaries(*directory / static_nodes_file);
    http::Client client(app.runtime().context());
    const RelayTask task{.app = app,
                         .app_state = *app_state,
                         .diagnostics = *diagnostics,
                         .etag_path = *directory / static_nodes_tag_file,
                         .nodes_path = *directory / static_nodes_file,
                         .client = client,
                         .settings = settings};
    asio::steady_timer pause(co_await asio::this_coro::executor);
    for (;;) {
        co_await run_cycle(task);
        pause.expires_after(settings.cycle_pause);
        co_await pause.async_wait(asio::use_awaitable);
    }
}

namespace {

// The task's body: runs relay_loop to its end, an internal fault included. Nothing awaits or
// joins it.
asio::awaitable<void> relay_task_poll(shell::AppHandle app) {
    try {
        co_await relay_loop(std::move(app));
    } catch (const InternalFault&) {
        // Set-up failures are in the diagnostics already, and an internal fault has nowhere to
        // go: either way the relay measurement is over for this run, and the rest of the
        // program carries on.
        co_return;
    }
}

}  // namespace

void spawn_relay_task(const shell::AppHandle& app) {
    app.runtime().spawn_lifelong(relay_task_poll(app));
}

}  // namespace tarnwell
