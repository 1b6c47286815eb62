/*
 * Reads the configuration document into a ShellConfig. The document is decoded, and every
 * capability is converted, rejecting any not marked local. Each plug-in gets an allow and a deny
 * permission per listed command before the permissions are resolved against the capabilities. The
 * app's info, windows, build and bundle fields are then moved across. Any failure stops the read
 * and comes back prefixed with "configuration: ".
 */
#include "shell/context/app_config.hpp"

#include <memory>
#include <utility>

#include "shell/acl/permission_resolver.hpp"
#include "shell/context/config_records.hpp"

namespace tarnwell::shell {
namespace {

// Only underscores change: "allow-" with "read_file" gives "allow-read-file".
std::string permission_name(std::string_view prefix, std::string_view command) {
    std::string name(prefix);
    for (const char c : command) {
        name.push_back(c == '_' ? '-' : c);
    }
    return name;
}

PluginPermissions plugin_permissions(config::Plugin plugin) {
    PluginPermissions result{.plugin = std::move(plugin.plugin),
                             .permissions = {},
                             .sets = std::move(plugin.sets),
                             .global_scope = std::move(plugin.global_scope)};
    for (const auto& command : plugin.commands) {
        // For each command, the allow permission lists it as allowed and the deny permission lists
        // it as denied. A plug-in with three commands thus gets six permissions, besides its own
        // sets.
        result.permissions.push_back({permission_name("allow-", command), {command}, {}});
        result.permissions.push_back({permission_name("deny-", command), {}, {command}});
    }
    return result;
}

std::expected<CapabilityPermission, std::string> capability_permission(
    const nlohmann::json& value) {
    // A bare string is a permission with no URL scope. Anything else must decode as a scoped
    // permission, whose allow and deny lists become the scope.
    if (value.is_string()) {
        return CapabilityPermission{value.get<std::string>(), std::nullopt};
    }
    auto scoped = json::decode<config::ScopedPermission>(value);
    if (!scoped) {
        return std::unexpected(scoped.error().message);
    }
    return CapabilityPermission{std::move(scoped->identifier),
                                UrlScope{std::move(scoped->allow), std::move(scoped->deny)}};
}

std::expected<Capability, std::string> capability(const config::Capability& file) {
    // One non-local capability fails the whole configuration, not just that entry.
    if (!file.local) {
        return std::unexpected("capability `" + file.identifier +
                               "`: only the embedded page can be granted commands");
    }
    Capability result{.identifier = file.identifier, .windows = file.windows, .permissions = {}};
    for (const auto& value : file.permissions) {
        auto permission = capability_permission(value);
        if (!permission) {
            // The first permission that does not decode stops the loop. Its message is prefixed
            // with the capability's identifier.
            return std::unexpected("capability `" + file.identifier + "`: " + permission.error());
        }
        result.permissions.push_back(std::move(*permission));
    }
    return result;
}

WindowConfig window_config(const config::Window& file) {
    WindowConfig window;
    window.label = file.label;
    window.url = file.url;
    window.title = file.title;
    window.width = file.width;
    window.height = file.height;
    return window;
}

}  // namespace

std::expected<ShellConfig, std::string> read_shell_config(std::string_view document) {
    auto parsed = json::read<config::Document>(document);
    if (!parsed) {
        return std::unexpected("configuration: " + parsed.error().message);
    }
    std::vector<Capability> capabilities;
    // Capabilities are converted in file order, and the first failure ends the read.
    for (const auto& file : parsed->capabilities) {
        auto resolved = capability(file);
        if (!resolved) {
            return std::unexpected("configuration: " + resolved.error());
        }
        capabilities.push_back(std::move(*resolved));
    }
    std::vector<PluginPermissions> plugins;
    for (auto& file : parsed->plugins) {
        plugins.push_back(plugin_permissions(std::move(file)));
    }
    // Plug-in permissions are resolved against the converted capabilities. Its error is reported
    // with the configuration prefix like the others.
    auto permissions = resolve_permissions(std::move(plugins), capabilities);
    if (!permissions) {
        return std::unexpected("configuration: " + permissions.error());
    }

    config::App& app = parsed->app;
    ShellConfig result;
    result.info = {.name = std::move(app.product_name),
                   .version = std::move(app.version),
                   .identifier = std::move(app.identifier)};
    result.description = std::move(app.description);
    for (const auto& window : app.windows) {
        result.windows.push_back(window_config(window));
    }
    result.dev_url = std::move(app.build.dev_url);
    result.page_dist = std::move(app.build.page_dist);
    result.bundle_icons = std::move(app.bundle.icons);
    // The resolved data is frozen as shared const, so copies of the set share one table.
    result.permissions =
        PermissionSet(std::make_shared<const PermissionSet::Data>(std::move(*permissions)));
    return result;
}

}  // namespace tarnwell::shell
