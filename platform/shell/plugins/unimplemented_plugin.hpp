#pragma once
// Plug-ins whose commands the page is granted but this shell does not carry out: each call is
// answered with an error that says so, rather than left without an answer.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/plugins/plugin.hpp"

namespace tarnwell::shell {

// "<plugin>.<command> is not implemented by this shell"
std::string unimplemented_command_text(std::string_view plugin, std::string_view command);

class UnimplementedPlugin final : public Plugin {
  public:
    explicit UnimplementedPlugin(std::string name) : name_(std::move(name)) {}
    std::string_view name() const override { return name_; }
    void invoke(std::string_view command, Invocation invocation, const CallSite& site) override;

  private:
    std::string name_;
};

// The built-in plug-ins of which this shell implements nothing: path, image, resources, menu and
// tray.
std::vector<std::unique_ptr<Plugin>> make_unimplemented_core_plugins();

}  // namespace tarnwell::shell
