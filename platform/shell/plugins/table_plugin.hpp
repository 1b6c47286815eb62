#pragma once
// A plug-in whose commands are the entries of its table, `Derived::commands()`; a command it has
// no entry for is answered as not implemented by this shell.

#include <span>
#include <string_view>

#include "shell/bridge/command_table.hpp"
#include "shell/plugins/plugin.hpp"
#include "shell/plugins/unimplemented_plugin.hpp"

namespace tarnwell::shell {

template <class Derived>
class TablePlugin : public Plugin {
  public:
    using Entry = Command<Derived&, const CallSite&>;

    void invoke(std::string_view command, Invocation invocation, const CallSite& site) final {
        if (!run_command(Derived::commands(), command, invocation, static_cast<Derived&>(*this),
                         site)) {
            invocation.reject(unimplemented_command_text(name(), command));
        }
    }

  private:
    TablePlugin() = default;
    friend Derived;
};

}  // namespace tarnwell::shell
