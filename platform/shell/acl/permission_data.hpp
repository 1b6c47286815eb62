#pragma once
// What a permission set holds: every plug-in's permission definitions as configured, and the
// command rules that the capabilities resolve to. Only the rules take effect.

#include <optional>
#include <string>
#include <vector>

#include "shell/acl/permission_set.hpp"
#include "shell/acl/url_scope.hpp"

namespace tarnwell::shell {

// One permission of a plug-in: the commands it allows and the commands it denies.
struct PermissionDefinition {
    std::string identifier;  // "allow-open-url"
    std::vector<std::string> allow;
    std::vector<std::string> deny;
};

// A named set: permissions of the same plug-in ("allow-open-url") or of any plug-in, and other
// sets, qualified by the plug-in's name ("event:default").
struct PermissionSetDefinition {
    std::string identifier;  // "default"
    std::string description;
    std::vector<std::string> permissions;
};

struct PluginPermissions {
    std::string plugin;
    std::vector<PermissionDefinition> permissions;
    std::vector<PermissionSetDefinition> sets;
    // A scope that holds for every command of the plug-in, whoever is granted it.
    std::optional<UrlScope> global_scope;
};

// One command that a capability allows or denies to the embedded page of the matching windows.
struct CommandRule {
    std::string command;               // "plugin:http|fetch"
    std::vector<std::string> windows;  // glob patterns over window labels
    std::optional<UrlScope> scope;

    bool operator==(const CommandRule&) const = default;
};

}  // namespace tarnwell::shell

struct tarnwell::shell::PermissionSet::Data {
    std::vector<PluginPermissions> plugins;
    std::vector<CommandRule> allowed;  // sorted by command
    std::vector<CommandRule> denied;   // sorted by command
};
