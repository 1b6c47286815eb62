/*
 * Declares one plain record per JSON object of the merged configuration and, in tarnwell::json, a
 * JsonRecord specialization per record whose fields tuple pairs each JSON key with the member it
 * fills. Records nest the way the document does: Document holds App, Plugin and Capability lists,
 * and App holds Build, Bundle and Window entries. The access-control types ScopeEntry, UrlScope
 * and PermissionSetDefinition get their key lists here as well, so permission files and
 * capabilities are read with the same machinery as the application file.
 */
#pragma once
// The JSON shapes of the shell's configuration files (config/): the application file, one
// permission file per plug-in and the capabilities. The build tool merges them into one document
// of the shape `ConfigDocument`, which the program carries compiled in.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "shell/acl/permission_data.hpp"
#include "shell/acl/url_scope.hpp"
#include "support/json_reader.hpp"

namespace tarnwell::shell::config {

// One window as written in the file; it carries only these five keys, and its size defaults to 0
// rather than WindowConfig's 800 × 600.
struct Window {
    std::string label;
    std::string url;
    std::string title;
    double width = 0;
    double height = 0;
};

struct Build {
    std::string page_dist;  // relative to the configuration folder
    std::string dev_url;
};

struct Bundle {
    std::vector<std::string> icons;  // relative to the project folder
};

struct App {
    std::string product_name;
    std::string version;
    std::string description;
    std::vector<std::string> authors;
    std::string identifier;
    Build build;
    std::vector<Window> windows;
    Bundle bundle;
};

// "allow-<command>" and "deny-<command>" (underscores as hyphens) exist for every command.
struct Plugin {
    std::string plugin;
    std::vector<std::string> commands;
    std::vector<PermissionSetDefinition> sets;
    // Optional so that a plug-in can have no global URL scope.
    std::optional<UrlScope> global_scope;
};

// A capability's permission with a scope; one without is written as its bare name.
struct ScopedPermission {
    std::string identifier;
    std::vector<ScopeEntry> allow;
    std::vector<ScopeEntry> deny;
};

struct Capability {
    std::string identifier;
    std::string description;
    std::vector<std::string> windows;
    bool local = false;                       // the embedded page; it has to be true
    // Kept as raw JSON because each entry is either a string or an object of ScopedPermission's
    // shape, and which one it is has to be told apart after reading.
    std::vector<nlohmann::json> permissions;  // names or ScopedPermission objects
};

struct Document {
    App app;
    std::vector<Plugin> plugins;
    std::vector<Capability> capabilities;
};

}  // namespace tarnwell::shell::config

namespace tarnwell::json {

// Each Field names the JSON key first and the member second. The keys match the member names, but
// only the key strings decide the file format, so renaming a member alone leaves the files
// unchanged.
template <>
struct JsonRecord<shell::config::Window> {
    using T = shell::config::Window;
    static constexpr std::string_view name = "Window";
    static constexpr auto fields = std::tuple{
        Field{"label", &T::label}, Field{"url", &T::url},       Field{"title", &T::title},
        Field{"width", &T::width}, Field{"height", &T::height},
    };
};

template <>
struct JsonRecord<shell::config::Build> {
    using T = shell::config::Build;
    static constexpr std::string_view name = "Build";
    static constexpr auto fields =
        std::tuple{Field{"page_dist", &T::page_dist}, Field{"dev_url", &T::dev_url}};
};

template <>
struct JsonRecord<shell::config::Bundle> {
    using T = shell::config::Bundle;
    static constexpr std::string_view name = "Bundle";
    static constexpr auto fields = std::tuple{Field{"icons", &T::icons}};
};

template <>
struct JsonRecord<shell::config::App> {
    using T = shell::config::App;
    static constexpr std::string_view name = "App";
    static constexpr auto fields = std::tuple{
        Field{"product_name", &T::product_name}, Field{"version", &T::version},
        Field{"description", &T::description},   Field{"authors", &T::authors},
        Field{"identifier", &T::identifier},     Field{"build", &T::build},
        Field{"windows", &T::windows},           Field{"bundle", &T::bundle},
    };
};

// A scope entry is read with its url key only.
template <>
struct JsonRecord<shell::ScopeEntry> {
    using T = shell::ScopeEntry;
    static constexpr std::string_view name = "ScopeEntry";
    static constexpr auto fields = std::tuple{Field{"url", &T::url}};
};

// A URL scope is a pair of entry lists, one allowing and one denying.
template <>
struct JsonRecord<shell::UrlScope> {
    using T = shell::UrlScope;
    static constexpr std::string_view name = "UrlScope";
    static constexpr auto fields = std::tuple{Field{"allow", &T::allow}, Field{"deny", &T::deny}};
};

// The record name given here differs from the C++ type name PermissionSetDefinition.
template <>
struct JsonRecord<shell::PermissionSetDefinition> {
    using T = shell::PermissionSetDefinition;
    static constexpr std::string_view name = "PermissionSet";
    static constexpr auto fields = std::tuple{
        Field{"identifier", &T::identifier},
        Field{"description", &T::description},
        Field{"permissions", &T::permissions},
    };
};

template <>
struct JsonRecord<shell::config::Plugin> {
    using T = shell::config::Plugin;
    static constexpr std::string_view name = "Plugin";
    static constexpr auto fields = std::tuple{
        Field{"plugin", &T::plugin},
        Field{"commands", &T::commands},
        Field{"sets", &T::sets},
        Field{"global_scope", &T::global_scope},
    };
};

template <>
struct JsonRecord<shell::config::ScopedPermission> {
    using T = shell::config::ScopedPermission;
    static constexpr std::string_view name = "ScopedPermission";
    static constexpr auto fields = std::tuple{
        Field{"identifier", &T::identifier},
        Field{"allow", &T::allow},
        Field{"deny", &T::deny},
    };
};

template <>
struct JsonRecord<shell::config::Capability> {
    using T = shell::config::Capability;
    static constexpr std::string_view name = "Capability";
    static constexpr auto fields = std::tuple{
        Field{"identifier", &T::identifier},   Field{"description", &T::description},
        Field{"windows", &T::windows},         Field{"local", &T::local},
        Field{"permissions", &T::permissions},
    };
};

// The root record; read_shell_config receives text of this shape.
template <>
struct JsonRecord<shell::config::Document> {
    using T = shell::config::Document;
    static constexpr std::string_view name = "Document";
    static constexpr auto fields = std::tuple{
        Field{"app", &T::app},
        Field{"plugins", &T::plugins},
        Field{"capabilities", &T::capabilities},
    };
};

}  // namespace tarnwell::json
