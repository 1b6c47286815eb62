/*
 * Answers the permission questions from one immutable Data shared by every copy of the set. A
 * command check looks for a matching deny rule and a matching allow rule by command identifier and
 * window glob. A URL check gathers every scope attached to the command's grants plus its plug-in's
 * global scope and passes the result to the url_scope matchers.
 */
#include "shell/acl/permission_set.hpp"

#include <algorithm>

#include "shell/acl/glob_pattern.hpp"
#include "shell/acl/permission_data.hpp"

namespace tarnwell::shell {
namespace {

// The commands whose arguments carry the address that a scope limits.
constexpr std::string_view http_fetch_command = "plugin:http|fetch";
constexpr std::string_view opener_open_url_command = "plugin:opener|open_url";

// A rule with an empty window list never applies.
bool rule_applies(const CommandRule& rule, std::string_view command_id,
                  std::string_view window_label) {
    return rule.command == command_id &&
           std::ranges::any_of(rule.windows, [&](const std::string& pattern) {
               return glob_match(pattern, window_label);
           });
}

// "plugin:NAME|CMD" → "NAME".
std::string_view plugin_of(std::string_view command_id) {
    // Expects the "plugin:" prefix; "plugin:http|fetch" gives "http", and text with no "|" gives
    // everything after the prefix.
    command_id.remove_prefix(std::string_view("plugin:").size());
    return command_id.substr(0, command_id.find('|'));
}

// Everything that limits one command: the scopes of its grants and its plug-in's global scope.
UrlScope scope_of(const PermissionSet::Data& data, std::string_view command_id) {
    // Scopes are gathered from every grant of the command, whatever its windows. A command with no
    // scoped grant and no global scope gets an empty scope, whose empty allow list refuses every
    // URL.
    UrlScope scope;
    for (const auto& rule : data.allowed) {
        if (rule.command == command_id && rule.scope) {
            append_scope(scope, *rule.scope);
        }
    }
    const auto plugin = plugin_of(command_id);
    for (const auto& definitions : data.plugins) {
        if (definitions.plugin == plugin && definitions.global_scope) {
            append_scope(scope, *definitions.global_scope);
        }
    }
    return scope;
}

}  // namespace

// An empty Data has no rules, so every command is refused.
PermissionSet::PermissionSet() : data_(std::make_shared<const Data>()) {}

PermissionSet::PermissionSet(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

std::expected<void, std::string> PermissionSet::allow_command(std::string_view command_id,
                                                              std::string_view window_label,
                                                              bool from_embedded_page) const {
    // A matching deny rule refuses the command even when an allow rule also matches.
    const auto applies = [&](const CommandRule& rule) {
        return rule_applies(rule, command_id, window_label);
    };
    // A page from anywhere else gets no grant at all.
    if (from_embedded_page && std::ranges::none_of(data_->denied, applies) &&
        std::ranges::any_of(data_->allowed, applies)) {
        return {};
    }
    return std::unexpected("Command " + std::string(command_id) + " not allowed by ACL");
}

std::expected<void, std::string> PermissionSet::allow_http_url(std::string_view url) const {
    // The fixed command identifier means the HTTP scope does not depend on the calling window.
    if (http_scope_allows(scope_of(*data_, http_fetch_command), url)) {
        return {};
    }
    return std::unexpected("url not allowed on the configured scope: " + std::string(url));
}

std::expected<void, std::string> PermissionSet::allow_opener_url(std::string_view url) const {
    if (opener_scope_allows(scope_of(*data_, opener_open_url_command), url)) {
        return {};
    }
    return std::unexpected("Not allowed to open url " + std::string(url));
}

const PermissionSet::Data& PermissionSet::data() const {
    return *data_;
}

}  // namespace tarnwell::shell
