#pragma once
// Turns the capabilities of the configuration into the command rules of a permission set.

#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "shell/acl/permission_data.hpp"

namespace tarnwell::shell {

// A permission or set named by a capability ("core:default"), optionally with a URL scope for
// the commands it brings in.
struct CapabilityPermission {
    std::string identifier;
    std::optional<UrlScope> scope;
};

// What the embedded page of the matching windows may call.
struct Capability {
    std::string identifier;
    std::vector<std::string> windows;
    std::vector<CapabilityPermission> permissions;
};

// Expands every named set down to its permissions' commands. An unknown name, an unqualified
// name in a capability or a set that includes itself is an error.
std::expected<PermissionSet::Data, std::string> resolve_permissions(
    std::vector<PluginPermissions> plugins, const std::vector<Capability>& capabilities);

}  // namespace tarnwell::shell
