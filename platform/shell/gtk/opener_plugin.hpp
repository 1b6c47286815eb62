#pragma once
// The "opener" plug-in: opens an address in the system's default handler for its scheme, or
// shows a file in the file manager. Addresses are checked against the opener scope first, and
// nothing runs through a command line.

#include <span>

#include "shell/plugins/table_plugin.hpp"

namespace tarnwell::shell::gtk {

class OpenerPlugin final : public TablePlugin<OpenerPlugin> {
  public:
    std::string_view name() const override { return "opener"; }
    static std::span<const Entry> commands();
};

}  // namespace tarnwell::shell::gtk
