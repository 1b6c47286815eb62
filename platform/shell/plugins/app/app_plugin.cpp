#include "shell/plugins/app/app_plugin.hpp"

#include <array>
#include <utility>

#include "shell/plugins/app/shell_version.hpp"
#include "shell/plugins/unimplemented_plugin.hpp"

namespace tarnwell::shell {
namespace {

using Query = nlohmann::json (*)(const AppInfo&);

constexpr std::array<std::pair<std::string_view, Query>, 6> queries{{
    {"name", [](const AppInfo& info) { return nlohmann::json(info.name); }},
    {"version", [](const AppInfo& info) { return nlohmann::json(info.version); }},
    {"identifier", [](const AppInfo& info) { return nlohmann::json(info.identifier); }},
    {"shell_version", [](const AppInfo&) { return nlohmann::json(shell_version); }},
    // The program runs from the build or an install, never from a package bundle.
    {"bundle_type", [](const AppInfo&) { return nlohmann::json(nullptr); }},
    {"supports_multiple_windows", [](const AppInfo&) { return nlohmann::json(true); }},
}};

}  // namespace

void AppPlugin::invoke(std::string_view command, Invocation invocation, const CallSite& site) {
    for (const auto& [query_name, query] : queries) {
        if (query_name == command) {
            invocation.resolve(query(site.app.info()));
            return;
        }
    }
    // register_listener and remove_listener: the shell sends no application events to the page.
    invocation.reject(unimplemented_command_text(name(), command));
}

}  // namespace tarnwell::shell
