#include "relay/relay_loop.hpp"

#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "relay/app_state.hpp"
#include "relay/fetch_static_nodes.hpp"
#include "relay/measure_nodes.hpp"
#include "relay/recorders.hpp"
#include "support/async_runtime.hpp"
#include "support/atomic_file.hpp"
#include "support/end_if_cancelled.hpp"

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

asio::awaitable<Internal<>> run_cycle(const RelayTask& task) {
    std::uint64_t concurrent_pings = 0;
    {
        auto fields = task.app_state.lock();
        if (!fields) {
            co_return std::unexpected(InternalError{UnusableLock::message});
        }
        concurrent_pings = (*fields)->concurrent_pings;
    }
    if (auto started = record_cycle_started(task.diagnostics, concurrent_pings); !started) {
        co_return started;
    }
    {
        auto fetched = co_await fetch_static_nodes(task.client, task.etag_path, task.nodes_path,
                                                   task.diagnostics, task.settings.service);
        if (!fetched) {
            co_return std::unexpected(std::move(fetched.error()));
        }
        if (!*fetched) {
            co_await end_if_cancelled();
            const std::string line = "Error fetching static nodes: " + fetched->error() + "\n";
            std::fputs(line.c_str(), stderr);
            co_return record_cycle_failed(task.diagnostics, fetched->error());
        }
        if (auto succeeded = record_fetch_succeeded(task.diagnostics, **fetched); !succeeded) {
            co_return succeeded;
        }
        auto measured = co_await measure_nodes(task.app, task.app_state, task.diagnostics,
                                               task.client, (*fetched)->staticnodes, task.settings);
        if (!measured) {
            co_return measured;
        }
    }  // the node list goes before the cycle is recorded as completed
    co_return record_cycle_completed(task.diagnostics);
}

}  // namespace

asio::awaitable<Internal<>> relay_loop(shell::AppHandle app, RelaySettings settings) {
    const auto diagnostics = app.state<DiagnosticsState>();
    const auto app_state = app.state<AppState>();
    if (!diagnostics || !app_state) {
        co_return std::unexpected(InternalError{"the relay task's state is not managed"});
    }
    const auto directory = app.local_data_dir();
    if (!directory) {
        co_return record_data_dir_unavailable(*diagnostics, directory.error());
    }
    std::error_code created;
    std::filesystem::create_directories(*directory, created);
    if (created) {
        co_return record_data_dir_create_failed(*diagnostics, created.message());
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
        if (auto cycle = co_await run_cycle(task); !cycle) {
            co_return cycle;
        }
        pause.expires_after(settings.cycle_pause);
        co_await pause.async_wait(asio::use_awaitable);
    }
}

asio::awaitable<void> relay_task_poll(shell::AppHandle app) {
    // Set-up failures are in the diagnostics already, and an internal error has nowhere to go:
    // either way the relay measurement is over for this run.
    (void)co_await relay_loop(std::move(app));
}

void spawn_relay_task(const shell::AppHandle& app) {
    app.runtime().spawn_lifelong(relay_task_poll(app));
}

}  // namespace tarnwell
