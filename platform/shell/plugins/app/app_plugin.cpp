#include "shell/plugins/app/app_plugin.hpp"

#include <array>

#include "shell/plugins/app/shell_version.hpp"

namespace tarnwell::shell {
namespace {

using Query = nlohmann::json (*)(const AppInfo&);

template <Query query>
void answer(AppPlugin&, const CallSite& site, Invocation& invocation) {
    invocation.resolve(query(site.app.info()));
}

nlohmann::json app_name(const AppInfo& info) {
    return info.name;
}

nlohmann::json version(const AppInfo& info) {
    return info.version;
}

nlohmann::json identifier(const AppInfo& info) {
    return info.identifier;
}

nlohmann::json version_of_shell(const AppInfo&) {
    return shell_version;
}

// The program runs from the build or an install, never from a package bundle.
nlohmann::json bundle_type(const AppInfo&) {
    return nullptr;
}

nlohmann::json supports_multiple_windows(const AppInfo&) {
    return true;
}

}  // namespace

// register_listener and remove_listener are not here: the shell sends no application events to
// the page.
std::span<const AppPlugin::Entry> AppPlugin::commands() {
    static constexpr std::array table{
        Entry::of<&answer<app_name>>("name"),
        Entry::of<&answer<version>>("version"),
        Entry::of<&answer<identifier>>("identifier"),
        Entry::of<&answer<version_of_shell>>("shell_version"),
        Entry::of<&answer<bundle_type>>("bundle_type"),
        Entry::of<&answer<supports_multiple_windows>>("supports_multiple_windows"),
    };
    return table;
}

}  // namespace tarnwell::shell
