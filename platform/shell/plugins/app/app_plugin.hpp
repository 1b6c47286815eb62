#pragma once
// The "app" plug-in: the application's identity as the page may query it.

#include <span>

#include "shell/plugins/table_plugin.hpp"

namespace tarnwell::shell {

class AppPlugin final : public TablePlugin<AppPlugin> {
  public:
    std::string_view name() const override { return "app"; }
    static std::span<const Entry> commands();
};

}  // namespace tarnwell::shell
