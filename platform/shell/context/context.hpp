#pragma once
// The application context: everything the configuration says, compiled into the program. It is
// generated at build time from config/, the built page and the shell's page scripts, and built
// once at start-up.

#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/acl/permission_set.hpp"
#include "shell/app_handle.hpp"
#include "shell/bridge/page_scripts.hpp"

namespace tarnwell::shell {

struct WindowConfig {
    std::string label;  // "main"
    std::string url;    // the page, relative to the app's origin ("index.html")
    std::string title;
    double width = 800;
    double height = 600;
    // The shell's defaults for what the configuration does not set.
    bool resizable = true;
    bool closable = true;
    bool decorated = true;
    bool visible = true;
    bool focused = true;  // takes the focus when it is created
    bool center = false;
    bool maximized = false;
    bool fullscreen = false;
    bool always_on_top = false;
    bool skip_taskbar = false;
};

// One page asset, brotli-compressed, under its URL path ("/index.html", "/assets/…").
struct EmbeddedAsset {
    std::string_view path;
    std::string_view mime_type;
    std::string_view brotli_data;
    std::size_t plain_size = 0;
};

struct Context {
    AppInfo info;  // name, version, identifier
    std::string description;
    std::vector<WindowConfig> windows;
    std::span<const EmbeddedAsset> assets;
    std::string csp_hash;              // 'sha256-…' of the page script
    std::string_view window_icon_png;  // the application icon at 32 × 32
    PageScripts page_scripts;
    PermissionSet permissions;
    std::optional<std::string> dev_url;  // a development build loads the page from here
};

// Defined by the generated code. Runs on the dedicated context thread at start-up.
std::expected<Context, std::string> make_generated_context();

}  // namespace tarnwell::shell
