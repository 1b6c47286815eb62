#pragma once
// The relay measurement task: one coroutine for the program's lifetime that fetches the node
// list, measures every node in three rounds and uploads the results, once at start and then an
// hour after each cycle ends.

#include <asio/awaitable.hpp>

#include "relay/relay_settings.hpp"
#include "shell/app_handle.hpp"

namespace tarnwell {

// Returns only when the local data directory cannot be resolved or created (recorded as the
// relay's fatal error), or throws an InternalFault; otherwise it ends only when cancelled
// (operation_aborted), reporting nothing of the operation it was waiting on. Needs
// DiagnosticsState and AppState managed by the application.
asio::awaitable<void> relay_loop(shell::AppHandle app, RelaySettings settings = RelaySettings());

// Starts the task on a strand of the application's asynchronous run time, which ends it through
// its cancellation signal when the run time stops.
void spawn_relay_task(const shell::AppHandle& app);

}  // namespace tarnwell
