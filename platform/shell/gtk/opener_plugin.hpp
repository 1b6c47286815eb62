#pragma once
// The "opener" plug-in: opens an address in the system's default handler for its scheme, or
// shows a file in the file manager. Addresses are checked against the opener scope first, and
// nothing runs through a command line.

#include "shell/plugins/plugin.hpp"

namespace tarnwell::shell::gtk {

class OpenerPlugin final : public Plugin {
  public:
    std::string_view name() const override { return "opener"; }
    void invoke(std::string_view command, Invocation invocation, const CallSite& site) override;
};

}  // namespace tarnwell::shell::gtk
