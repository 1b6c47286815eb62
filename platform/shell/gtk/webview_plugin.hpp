#pragma once
// The "webview" plug-in: the queries a page may make about the web views.

#include "shell/gtk/web_shell.hpp"
#include "shell/plugins/plugin.hpp"

namespace tarnwell::shell::gtk {

class WebviewPlugin final : public Plugin {
  public:
    explicit WebviewPlugin(WebShell& shell) : shell_(shell) {}

    std::string_view name() const override { return "webview"; }
    void invoke(std::string_view command, Invocation invocation, const CallSite& site) override;

  private:
    WebShell& shell_;
};

}  // namespace tarnwell::shell::gtk
