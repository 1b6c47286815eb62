/*
 * Implements two page commands on GIO's asynchronous calls. open_url checks the URL against the
 * opener scope in the managed PermissionSet and then hands it to the desktop's default handler.
 * reveal_item_in_dir checks the path, asks the session bus's file manager to show the item, and
 * falls back to opening the item's folder through the same launch step. Each command moves its
 * Invocation into a heap Pending whose ownership travels through GIO's user data until a callback
 * re-adopts it and answers.
 */
#include "shell/gtk/opener_plugin.hpp"

#include <gio/gio.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "shell/acl/permission_set.hpp"
#include "shell/gtk/glib_ptr.hpp"
#include "shell/gtk/gobject_ptr.hpp"

namespace tarnwell::shell::gtk {

struct OpenUrlArgs {
    std::string url;
    std::optional<std::string> with;
};

struct RevealArgs {
    std::string path;
};

}  // namespace tarnwell::shell::gtk

template <>
struct tarnwell::json::JsonRecord<tarnwell::shell::gtk::OpenUrlArgs> {
    static constexpr std::string_view name = "OpenUrlArgs";
    static constexpr auto fields = std::tuple{Field{"url", &shell::gtk::OpenUrlArgs::url},
                                              Field{"with", &shell::gtk::OpenUrlArgs::with}};
};

template <>
struct tarnwell::json::JsonRecord<tarnwell::shell::gtk::RevealArgs> {
    static constexpr std::string_view name = "RevealArgs";
    static constexpr auto fields = std::tuple{Field{"path", &shell::gtk::RevealArgs::path}};
};

namespace tarnwell::shell::gtk {
namespace {

// The file manager's interface for showing a file in its folder.
constexpr const char* file_manager_bus_name = "org.freedesktop.FileManager1";
constexpr const char* file_manager_path = "/org/freedesktop/FileManager1";
// After this many milliseconds without an answer the D-Bus call fails, and the folder is opened
// instead.
constexpr int file_manager_timeout_ms = 5000;

// One command in flight through GIO's asynchronous calls.
struct Pending {
    Invocation invocation;
    std::string fallback_uri;  // reveal: the folder to open when no file manager answers
};

void answer_launch(GObject*, GAsyncResult* result, gpointer data) {
    // Re-adopting the released Pending frees it when this returns, whether the launch worked or
    // not.
    std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
    GError* failure = nullptr;
    if (g_app_info_launch_default_for_uri_finish(result, &failure)) {
        pending->invocation.resolve(nlohmann::json(nullptr));
    } else {
        // The GError is owned here and freed after its message becomes the rejection.
        const GErrorPtr error(failure);
        pending->invocation.reject(error->message);
    }
}

void launch(std::unique_ptr<Pending> pending, const std::string& uri) {
    // Passes no launch context and no cancellable; ownership of the Pending moves to
    // answer_launch.
    g_app_info_launch_default_for_uri_async(uri.c_str(), nullptr, nullptr, answer_launch,
                                            pending.release());
}

void open_url(OpenerPlugin&, const CallSite& site, const OpenUrlArgs& args,
              Invocation& invocation) {
    const auto permissions = site.app.state<PermissionSet>();
    if (!permissions) {
        return invocation.reject("the opener scope is not available");
    }
    // The scope is checked before the with argument, so an out-of-scope URL is rejected with the
    // scope's own error.
    if (auto allowed = permissions->allow_opener_url(args.url); !allowed) {
        return invocation.reject(std::move(allowed.error()));
    }
    // Naming the program would let the page pick what runs; only the default handler is used.
    if (args.with.has_value()) {
        return invocation.reject("opening with a named program is not supported");
    }
    launch(std::make_unique<Pending>(Pending{.invocation = std::move(invocation)}), args.url);
}

// `bus` comes with the reference got_session_bus handed on.
void shown_in_file_manager(GObject* bus, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
    // Takes over the session-bus reference that got_session_bus passed along, and releases it when
    // this callback ends.
    const auto connection = adopt(G_DBUS_CONNECTION(bus));
    GError* failure = nullptr;
    const GVariantPtr reply(g_dbus_connection_call_finish(connection.get(), result, &failure));
    // Any call error, from a missing file manager to a timeout, is freed without being reported,
    // and the folder fallback runs.
    const GErrorPtr error(failure);
    if (reply) {
        pending->invocation.resolve(nlohmann::json(nullptr));
        return;
    }
    // The folder is copied first because launch takes the unique_ptr by value, and that move could
    // happen before a pending->fallback_uri argument was read.
    const std::string folder = pending->fallback_uri;
    launch(std::move(pending), folder);
}

struct RevealStart {
    Pending pending;
    std::string item_uri;
};

void got_session_bus(GObject*, GAsyncResult* result, gpointer data) {
    std::unique_ptr<RevealStart> start(static_cast<RevealStart*>(data));
    auto pending = std::make_unique<Pending>(std::move(start->pending));
    GError* failure = nullptr;
    // The connection returned here is a new reference; it goes to the D-Bus call's callback
    // instead of being released here.
    GDBusConnection* bus = g_bus_get_finish(result, &failure);
    const GErrorPtr error(failure);
    if (bus == nullptr) {
        const std::string folder = pending->fallback_uri;
        return launch(std::move(pending), folder);
    }
    const std::array<const gchar*, 2> items = {start->item_uri.c_str(), nullptr};
    // Builds a one-URI array from the null-terminated items plus an empty second string;
    // g_dbus_connection_call consumes this floating variant.
    GVariant* arguments = g_variant_new("(^ass)", items.data(), "");
    // Without a file manager on the bus the call fails, and the folder opens instead. The bus
    // reference goes with the call to its answer.
    g_dbus_connection_call(bus, file_manager_bus_name, file_manager_path, file_manager_bus_name,
                           "ShowItems", arguments, nullptr, G_DBUS_CALL_FLAGS_NONE,
                           file_manager_timeout_ms, nullptr, shown_in_file_manager,
                           pending.release());
}

// The file's URI and its folder's, or nullopt when there is no such file.
std::optional<std::pair<std::string, std::string>> file_and_folder_uris(const std::string& path) {
    const auto file = adopt(g_file_new_for_path(path.c_str()));
    if (!g_file_query_exists(file.get(), nullptr)) {
        return std::nullopt;
    }
    const auto parent = adopt(g_file_get_parent(file.get()));
    const GStrPtr item(g_file_get_uri(file.get()));
    // g_file_get_parent gives null for "/", so the root uses its own URI as the fallback folder.
    const GStrPtr folder(g_file_get_uri(parent ? parent.get() : file.get()));
    return std::pair<std::string, std::string>(item.get(), folder.get());
}

void reveal_item_in_dir(OpenerPlugin&, const CallSite&, const RevealArgs& args,
                        Invocation& invocation) {
    // A relative path would be resolved against the shell's working directory, so it is rejected
    // outright.
    if (!g_path_is_absolute(args.path.c_str())) {
        return invocation.reject("not an absolute path: " + args.path);
    }
    auto uris = file_and_folder_uris(args.path);
    if (!uris) {
        return invocation.reject("path does not exist: " + args.path);
    }
    // From here on the raw RevealStart belongs to got_session_bus, which frees it.
    auto* start = new RevealStart{
        .pending = {.invocation = std::move(invocation), .fallback_uri = std::move(uris->second)},
        .item_uri = std::move(uris->first)};
    g_bus_get(G_BUS_TYPE_SESSION, nullptr, got_session_bus, start);
}

}  // namespace

std::span<const OpenerPlugin::Entry> OpenerPlugin::commands() {
    // The names the page calls these commands by, each bound to its handler.
    static constexpr std::array table{
        Entry::of<&open_url>("open_url"),
        Entry::of<&reveal_item_in_dir>("reveal_item_in_dir"),
    };
    return table;
}

}  // namespace tarnwell::shell::gtk
