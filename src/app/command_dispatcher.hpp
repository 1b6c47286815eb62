#pragma once
// The app's own commands, as the page invokes them through the shell's bridge.

#include "shell/app_handle.hpp"
#include "shell/bridge/invocation.hpp"

namespace tarnwell {

// Handles get_report_diagnostics, get_concurrent_pings, set_concurrent_pings and direct_ping
// (exact names) and returns true; any other name is left untouched and gives false. The two
// settings commands are answered before it returns; get_report_diagnostics and direct_ping answer
// later from a task on the run time.
bool dispatch_command(shell::Invocation& invocation, const shell::AppHandle& app);

}  // namespace tarnwell
