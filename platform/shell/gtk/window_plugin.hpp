#pragma once
// The "window" plug-in: what a page may ask about its window (title, sizes, positions, state
// flags, monitors) and the one toggle it may flip (maximize). Nothing here changes a property.

#include "shell/gtk/web_shell.hpp"
#include "shell/plugins/plugin.hpp"

namespace tarnwell::shell::gtk {

class WindowPlugin final : public Plugin {
  public:
    explicit WindowPlugin(WebShell& shell) : shell_(shell) {}

    std::string_view name() const override { return "window"; }
    void invoke(std::string_view command, Invocation invocation, const CallSite& site) override;

  private:
    WebShell& shell_;
};

}  // namespace tarnwell::shell::gtk
