/*
 * Turns capabilities into allow and deny command rules. Each permission a capability names is
 * expanded by an Expander over the plug-ins' definitions into "plugin:NAME|CMD" identifiers, going
 * down through nested sets. Allowed commands become rules with the capability's windows and the
 * permission's scope; denied ones become rules without a scope. add_rule merges repeated grants of
 * one command to one window list, and the finished lists are stable-sorted by command. The first
 * error stops the work and is returned as text.
 */
#include "shell/acl/permission_resolver.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace tarnwell::shell {
namespace {

// The commands one capability permission expands to, before they become rules.
struct Commands {
    std::vector<std::string> allow;  // "plugin:NAME|CMD"
    std::vector<std::string> deny;
};

struct QualifiedName {
    std::string plugin;
    std::string name;

    // Used in error texts and as the key that tracks sets being expanded.
    [[nodiscard]] std::string text() const { return plugin + ":" + name; }
};

// Holds pointers into the plug-in vector it was built from, so that vector must not be moved or
// resized while the Expander is in use.
class Expander {
  public:
    explicit Expander(const std::vector<PluginPermissions>& plugins) {
        for (const auto& plugin : plugins) {
            plugins_.emplace(plugin.plugin, &plugin);
        }
    }

    // A permission wins over a set with the same identifier, and the first match in declaration
    // order is used.
    std::expected<void, std::string> expand(const QualifiedName& name, Commands& into) {
        const auto plugin = plugins_.find(name.plugin);
        if (plugin == plugins_.end()) {
            return std::unexpected("unknown permission `" + name.text() + "`");
        }
        const PluginPermissions& definitions = *plugin->second;
        for (const auto& permission : definitions.permissions) {
            if (permission.identifier == name.name) {
                // Each command is qualified by the plug-in that defines the permission, not by the
                // capability.
                add(name.plugin, permission.allow, into.allow);
                add(name.plugin, permission.deny, into.deny);
                return {};
            }
        }
        for (const auto& set : definitions.sets) {
            if (set.identifier == name.name) {
                return expand_set(name, set, into);
            }
        }
        return std::unexpected("unknown permission `" + name.text() + "`");
    }

  private:
    // open_sets_ holds only the sets on the current path of nesting. A set reached twice along
    // separate branches is expanded twice, but a set that reaches itself, for example a:x
    // containing b:y containing a:x, fails the insert.
    std::expected<void, std::string> expand_set(const QualifiedName& name,
                                                const PermissionSetDefinition& set,
                                                Commands& into) {
        if (!open_sets_.insert(name.text()).second) {
            return std::unexpected("permission set `" + name.text() + "` includes itself");
        }
        for (const auto& member : set.permissions) {
            const auto colon = member.find(':');
            // A bare member takes the set's own plug-in, so "allow-open-url" inside
            // "opener:default" means "opener:allow-open-url"; a qualified one splits at its first
            // colon.
            const QualifiedName member_name =
                colon == std::string::npos
                    ? QualifiedName{name.plugin, member}
                    : QualifiedName{member.substr(0, colon), member.substr(colon + 1)};
            if (auto expanded = expand(member_name, into); !expanded) {
                return expanded;
            }
        }
        open_sets_.erase(name.text());
        return {};
    }

    // Plug-in "http" and command "fetch" give "plugin:http|fetch".
    static void add(const std::string& plugin, const std::vector<std::string>& commands,
                    std::vector<std::string>& into) {
        for (const auto& command : commands) {
            std::string identifier = "plugin:";
            identifier += plugin;
            identifier += '|';
            identifier += command;
            into.push_back(std::move(identifier));
        }
    }

    // std::less<> allows lookup without building a key string.
    std::map<std::string, const PluginPermissions*, std::less<>> plugins_;
    std::set<std::string> open_sets_;
};

// One rule per command and window list; the scopes of repeated grants add up.
void add_rule(std::vector<CommandRule>& rules, CommandRule rule) {
    // Only an equal window list in the same order merges, so the same command granted to ["main"]
    // and ["*"] keeps two rules.
    const auto same = std::ranges::find_if(rules, [&](const CommandRule& existing) {
        return existing.command == rule.command && existing.windows == rule.windows;
    });
    if (same == rules.end()) {
        rules.push_back(std::move(rule));
        return;
    }
    std::optional<UrlScope>& scope = same->scope;
    // An unscoped repeat leaves the rule as it is; an unscoped rule that gets a scoped repeat
    // takes the new scope.
    if (!rule.scope) {
        return;
    }
    if (!scope) {
        scope = std::move(rule.scope);
        return;
    }
    append_scope(*scope, *rule.scope);
}

std::expected<void, std::string> resolve_capability(Expander& expander,
                                                    const Capability& capability,
                                                    PermissionSet::Data& data) {
    for (const auto& permission : capability.permissions) {
        const auto colon = permission.identifier.find(':');
        // Unlike set members, a capability's names have no plug-in to inherit.
        if (colon == std::string::npos) {
            return std::unexpected("capability `" + capability.identifier + "` names `" +
                                   permission.identifier + "` without its plug-in");
        }
        Commands commands;
        const QualifiedName name{permission.identifier.substr(0, colon),
                                 permission.identifier.substr(colon + 1)};
        if (auto expanded = expander.expand(name, commands); !expanded) {
            return std::unexpected("capability `" + capability.identifier +
                                   "`: " + expanded.error());
        }
        for (auto& command : commands.allow) {
            // Every allowed command of the permission gets the capability's windows and the
            // permission's scope.
            add_rule(data.allowed, {std::move(command), capability.windows, permission.scope});
        }
        for (auto& command : commands.deny) {
            // Deny rules never carry a scope.
            add_rule(data.denied, {std::move(command), capability.windows, std::nullopt});
        }
    }
    return {};
}

}  // namespace

std::expected<PermissionSet::Data, std::string> resolve_permissions(
    std::vector<PluginPermissions> plugins, const std::vector<Capability>& capabilities) {
    // Views into the plug-in names stay valid because the vector is not changed during this loop.
    std::set<std::string_view> names;
    for (const auto& plugin : plugins) {
        if (!names.insert(plugin.plugin).second) {
            return std::unexpected("plug-in `" + plugin.plugin + "` is defined twice");
        }
    }
    PermissionSet::Data data;
    // Moved in before the Expander is built, so its pointers refer to the plug-ins that data
    // keeps.
    data.plugins = std::move(plugins);
    Expander expander(data.plugins);
    for (const auto& capability : capabilities) {
        if (auto resolved = resolve_capability(expander, capability, data); !resolved) {
            return std::unexpected(resolved.error());
        }
    }
    const auto by_command = [](const CommandRule& a, const CommandRule& b) {
        return a.command < b.command;
    };
    // Stable sorting keeps capability order among rules for one command and gives Data its
    // sorted-by-command lists.
    std::ranges::stable_sort(data.allowed, by_command);
    std::ranges::stable_sort(data.denied, by_command);
    return data;
}

}  // namespace tarnwell::shell
