#pragma once
// Assembles and runs the application: managed state, the setup hook, plug-ins, the app's
// command handler, then the window, the web view and the main loop.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "shell/app_handle.hpp"
#include "shell/bridge/command_router.hpp"
#include "shell/context/context.hpp"
#include "shell/plugins/plugin.hpp"

namespace tarnwell::shell {

using SetupHook = std::function<void(const AppHandle&)>;

class Builder {
  public:
    // One state per type; a second registration of a type is a fatal error.
    template <class T>
    Builder& manage(std::shared_ptr<T> state) {
        add_state(typeid(T), std::move(state));
        return *this;
    }
    // Runs once on the main thread when the loop is ready, before any page command.
    Builder& setup(SetupHook hook);
    // Plug-ins are initialised in the order they are added.
    Builder& plugin(std::unique_ptr<Plugin> plugin);
    Builder& invoke_handler(InvokeHandler handler);

    // Runs until the last window closes. With "--automation" in argv the program opens no
    // window of its own and lets a WebDriver session drive it.
    std::expected<void, std::string> run(Context context, int argc, char** argv);

  private:
    void add_state(std::type_index type, std::shared_ptr<void> state);

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> states_;
    SetupHook setup_;
    std::vector<std::unique_ptr<Plugin>> plugins_;
    InvokeHandler handler_;
};

}  // namespace tarnwell::shell
