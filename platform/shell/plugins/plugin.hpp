#pragma once
// A shell plug-in: the commands addressed "plugin:<name>|<command>". The shell checks each call
// against the permission set before it reaches the plug-in.

#include <string>
#include <string_view>

#include "shell/app_handle.hpp"
#include "shell/bridge/invocation.hpp"

namespace tarnwell::shell {

// Where a plug-in command came from. The handle is the site's own copy (cheap), so a site may be
// kept, or moved into a task, past the call; the label is only valid during the call.
struct CallSite {
    AppHandle app;
    std::string_view window_label;
};

class Plugin {
  public:
    virtual ~Plugin() = default;
    virtual std::string_view name() const = 0;
    // Called once when the application is built, before the event loop runs.
    virtual void initialize(const AppHandle&) {}
    // `command` is the part after "|". The invocation must be answered, now or later.
    virtual void invoke(std::string_view command, Invocation invocation, const CallSite& site) = 0;
    // Called once at a normal exit of the application.
    virtual void on_exit(const AppHandle&) {}
};

}  // namespace tarnwell::shell
