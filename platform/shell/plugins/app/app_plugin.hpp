#pragma once
// The "app" plug-in: the application's identity as the page may query it.

#include "shell/plugins/plugin.hpp"

namespace tarnwell::shell {

class AppPlugin final : public Plugin {
  public:
    std::string_view name() const override { return "app"; }
    void invoke(std::string_view command, Invocation invocation, const CallSite& site) override;
};

}  // namespace tarnwell::shell
