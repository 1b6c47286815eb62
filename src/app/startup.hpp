#pragma once
// The program's start-up: the application assembled on the shell, then its event loop.

#include "shell/app_handle.hpp"

namespace tarnwell {

// Runs the application; returns only after the event loop has ended normally.
void run(int argc, char** argv);

// The setup hook: loads the setting, registers AppState, then starts the relay task.
void setup_app(const shell::AppHandle& app);

}  // namespace tarnwell
