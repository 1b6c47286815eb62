// A stand-in for the generated application context and the permission set, used until the real
// ones are part of the build. Assets are stored plain.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "shell/asset_server.hpp"
#include "shell/context.hpp"
#include "shell/permission_set.hpp"

namespace tarnwell::shell {

// Grants are plain lists: exact command ids, and URL prefixes for HTTP.
struct PermissionSet::Data {
    std::vector<std::string> commands;
    std::vector<std::string> http_prefixes;
};

PermissionSet::PermissionSet() : data_(std::make_shared<Data>()) {}
PermissionSet::PermissionSet(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

// A command passes only when it comes from the embedded page, in the "main" window, and exactly
// matches a granted id. Any other window or origin is refused, whatever the id.
std::expected<void, std::string> PermissionSet::allow_command(std::string_view command_id,
                                                              std::string_view window_label,
                                                              bool from_embedded_page) const {
    if (from_embedded_page && window_label == "main") {
        for (const auto& granted : data_->commands) {
            if (granted == command_id) {
                return {};
            }
        }
    }
    return std::unexpected("Command " + std::string(command_id) + " not allowed by ACL");
}

// Passes any URL that starts with a listed prefix. There is no parsing, so the prefix must end
// with "/" to keep a longer host name from matching.
std::expected<void, std::string> PermissionSet::allow_http_url(std::string_view url) const {
    for (const auto& prefix : data_->http_prefixes) {
        if (url.starts_with(prefix)) {
            return {};
        }
    }
    return std::unexpected("url not allowed on the configured scope: " + std::string(url));
}

// The opener check ignores the permission data and admits only these four schemes, matched as
// literal prefixes.
std::expected<void, std::string> PermissionSet::allow_opener_url(std::string_view url) const {
    for (std::string_view scheme : {"mailto:", "tel:", "http://", "https://"}) {
        if (url.starts_with(scheme)) {
            return {};
        }
    }
    return std::unexpected("Not allowed to open url " + std::string(url));
}

// A path with no asset gets the body of /index.html with status 200, or an empty body if there is
// none. The index is kept while the loop scans, so it is found wherever it sits in the span.
AssetResponse serve_asset(std::span<const EmbeddedAsset> assets, std::string_view path) {
    const EmbeddedAsset* index = nullptr;
    for (const auto& asset : assets) {
        if (asset.path == path) {
            return {.status = 200,
                    .mime_type = std::string(asset.mime_type),
                    .body = std::string(asset.brotli_data)};
        }
        if (asset.path == "/index.html") {
            index = &asset;
        }
    }
    return {.status = 200,
            .mime_type = "text/html",
            .body = index ? std::string(index->brotli_data) : std::string()};
}

namespace {

constexpr std::string_view index_html = R"(<!doctype html>
<html lang="en"><head><meta charset="UTF-8"><title>Tarnwell</title>
<script type="module" src="/assets/index.js"></script></head>
<body><div id="root"></div></body></html>
)";
constexpr std::string_view index_js = R"(document.getElementById("root").textContent = "ready";
)";

// `plain_size` equals the stored size because these bodies are kept as plain text.
constexpr std::array<EmbeddedAsset, 2> assets = {{
    {.path = "/index.html",
     .mime_type = "text/html",
     .brotli_data = index_html,
     .plain_size = index_html.size()},
    {.path = "/assets/index.js",
     .mime_type = "text/javascript",
     .brotli_data = index_js,
     .plain_size = index_js.size()},
}};

}  // namespace

std::expected<Context, std::string> make_generated_context() {
    auto data = std::make_shared<PermissionSet::Data>();
    // The granted ids use the "plugin:<name>|<command>" form that `allow_command` compares
    // exactly.
    data->commands = {"plugin:event|listen",
                      "plugin:event|unlisten",
                      "plugin:event|emit",
                      "plugin:event|emit_to",
                      "plugin:http|fetch",
                      "plugin:http|fetch_send",
                      "plugin:http|fetch_read_body",
                      "plugin:http|fetch_cancel",
                      "plugin:http|fetch_cancel_body",
                      "plugin:opener|open_url",
                      "plugin:opener|reveal_item_in_dir",
                      "plugin:window|title",
                      "plugin:window|inner_size",
                      "plugin:window|is_resizable",
                      "plugin:app|version"};
    // The single HTTP prefix admits only this one https origin.
    data->http_prefixes = {"https://api.orvanta.example/"};
    Context context;
    context.info = {.name = "Tarnwell", .version = "0.1.7", .identifier = "com.orvanta.tarnwell"};
    context.description = "Tarnwell App";
    // The one window is labelled "main", the only label `allow_command` accepts.
    context.windows = {
        {.label = "main", .url = "index.html", .title = "Tarnwell", .width = 900, .height = 950}};
    context.assets = assets;
    context.permissions = PermissionSet(std::move(data));
    return context;
}

}  // namespace tarnwell::shell
