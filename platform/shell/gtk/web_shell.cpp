#include "shell/gtk/web_shell.hpp"

#include <gtk/gtk.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>

#include "shell/bridge/bridge_protocol.hpp"
#include "shell/bridge/page_origin.hpp"
#include "shell/context/asset_server.hpp"
#include "shell/gtk/glib_ptr.hpp"
#include "shell/gtk/main_thread.hpp"
#include "shell/gtk/page_window.hpp"
#include "shell/gtk/webkit_ptr.hpp"
#include "support/console_lines.hpp"

namespace tarnwell::shell::gtk {
namespace {

// Storage of the web view (local storage, caches) under the application's local data folder;
// without one the view keeps nothing between runs.
GObjectPtr<WebKitWebsiteDataManager> make_data_manager(const AppHandle& app) {
    auto local = app.local_data_dir();
    if (!local) {
        write_line(ConsoleStream::error, "web view storage is not kept: " + local.error());
        return adopt(webkit_website_data_manager_new_ephemeral());
    }
    const std::filesystem::path base = *local / "webview";
    const std::string data = (base / "data").string();
    const std::string cache = (base / "cache").string();
    return adopt(webkit_website_data_manager_new("base-data-directory", data.c_str(),
                                                 "base-cache-directory", cache.c_str(), nullptr));
}

// "0.1.7" → 0, 1, 7; parts that are missing or not numbers count as 0.
void set_version(WebKitApplicationInfo* info, std::string_view version) {
    guint64 parts[3] = {0, 0, 0};
    for (auto& part : parts) {
        const auto dot = version.find('.');
        const std::string_view piece = version.substr(0, dot);
        std::from_chars(piece.data(), piece.data() + piece.size(), part);
        version = dot == std::string_view::npos ? std::string_view{} : version.substr(dot + 1);
    }
    webkit_application_info_set_version(info, parts[0], parts[1], parts[2]);
}

}  // namespace

WebShell::WebShell(const Context& context, AppHandle app, bool automation)
    : context_(context),
      app_(std::move(app)),
      app_origin_(context.dev_url ? origin_of(*context.dev_url) : std::string(embedded_origin)),
      self_(std::make_shared<WebShell*>(this)) {
    auto data_manager = make_data_manager(app_);
    web_context_ = adopt(webkit_web_context_new_with_website_data_manager(data_manager.get()));
    webkit_web_context_set_sandbox_enabled(web_context_.get(), TRUE);

    const std::string scheme(app_scheme);
    webkit_web_context_register_uri_scheme(web_context_.get(), scheme.c_str(), on_scheme_request,
                                           this, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context_.get());
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

    if (automation) {
        enable_automation();
    }
}

WebShell::~WebShell() {
    // Windows still open at exit go with the shell; each one unregisters itself. The router and
    // the event hub may be gone already, and answers still on their way find no shell.
    *self_ = nullptr;
    router_ = nullptr;
    hub_ = nullptr;
    while (!windows_.empty()) {
        gtk_widget_destroy(GTK_WIDGET(windows_.back()->window()));
    }
}

void WebShell::attach(CommandRouter& router, EventHub& hub) {
    router_ = &router;
    hub_ = &hub;
}

void WebShell::open_configured_windows() {
    if (webkit_web_context_is_automation_allowed(web_context_.get())) {
        return;
    }
    for (const WindowConfig& config : context_.windows) {
        PageWindow::open(*this, config, false);
    }
}

void WebShell::post_to_page(std::string_view window_label, std::string message) {
    if (PageWindow* window = find_window(window_label)) {
        window->post_message(message);
    }
}

PageWindow* WebShell::find_window(std::string_view label) const {
    const auto found = std::find_if(windows_.rbegin(), windows_.rend(),
                                    [label](PageWindow* w) { return w->label() == label; });
    return found == windows_.rend() ? nullptr : *found;
}

PageWindow* WebShell::find_document(std::uint64_t document) const {
    const auto found = std::find_if(windows_.begin(), windows_.end(), [document](PageWindow* w) {
        return w->document() == document;
    });
    return found == windows_.end() ? nullptr : *found;
}

std::string WebShell::page_uri(const WindowConfig& config) const {
    if (context_.dev_url) {
        return *context_.dev_url;
    }
    return embedded_page_uri(config.url);
}

bool WebShell::is_app_page(const char* uri) const {
    return uri != nullptr && is_on_origin(uri, app_origin_);
}

void WebShell::handle_message(PageWindow& window, JSCValue* value,
                              WebKitScriptMessageReply* reply) {
    // The relay lives only in the app's own page; the address is checked again all the same.
    if (!is_app_page(webkit_web_view_get_uri(window.view()))) {
        webkit_script_message_reply_return_error_message(reply, "this page may not call the shell");
        return;
    }
    if (!jsc_value_is_string(value)) {
        webkit_script_message_reply_return_error_message(reply, "malformed bridge message");
        return;
    }
    const std::string text(GStrPtr(jsc_value_to_string(value)).get());
    auto request = decode_bridge_request(text);
    if (!request) {
        webkit_script_message_reply_return_error_message(reply, request.error().c_str());
        return;
    }
    // Taken at once, in the script context the message came in: a value made in any other
    // context, or in this one once WebKit has let it go, corrupts the engine's string table.
    // The answer itself travels as text, like the events.
    const auto taken = adopt(jsc_value_new_undefined(jsc_value_get_context(value)));
    webkit_script_message_reply_return_value(reply, taken.get());

    Invocation invocation(std::move(request->cmd), std::move(request->args),
                          reply_to(window, request->id));
    router_->route(std::move(invocation),
                   CommandOrigin{.window_label = window.label(), .from_embedded_page = true});
}

Responder WebShell::reply_to(const PageWindow& window, std::uint64_t request_id) {
    // The responder runs exactly once, on any thread. The answer goes only to the document that
    // asked: a page reloaded meanwhile numbers its requests from 1 again.
    return [shell = self_, document = window.document(), request_id](const Reply& answer) {
        // Written on the answering thread: a report is large, the main thread only hands it on.
        post_to_main_thread([shell, document, message = encode_reply(request_id, answer)] {
            if (*shell == nullptr) {
                return;
            }
            if (PageWindow* asking = (*shell)->find_document(document)) {
                asking->post_message(message);
            }
        });
    };
}

void WebShell::page_replaced(PageWindow& window) {
    if (hub_ != nullptr) {
        hub_->forget_window(window.label());
    }
}

void WebShell::window_opened(PageWindow* window) {
    windows_.push_back(window);
    any_window_opened_ = true;
}

void WebShell::window_closed(PageWindow* window) {
    std::erase(windows_, window);
    if (find_window(window->label()) == nullptr) {
        page_replaced(*window);
    }
    if (windows_.empty() && any_window_opened_ && gtk_main_level() > 0) {
        gtk_main_quit();
    }
}

void WebShell::on_scheme_request(WebKitURISchemeRequest* request, gpointer self) {
    static_cast<WebShell*>(self)->serve(request);
}

void WebShell::serve(WebKitURISchemeRequest* request) {
    if (!is_on_origin(webkit_uri_scheme_request_get_uri(request), embedded_origin)) {
        const GErrorPtr error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found"));
        webkit_uri_scheme_request_finish_error(request, error.get());
        return;
    }
    const AssetResponse asset =
        serve_asset(context_.assets, webkit_uri_scheme_request_get_path(request));
    const GBytesPtr bytes(g_bytes_new(asset.body.data(), asset.body.size()));
    auto stream = adopt(g_memory_input_stream_new_from_bytes(bytes.get()));
    auto response =
        adopt(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(asset.body.size())));
    webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(asset.status),
                                          nullptr);
    webkit_uri_scheme_response_set_content_type(response.get(), asset.mime_type.c_str());
    // The type as a header too, so that the page's own fetches of its assets see it.
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", asset.mime_type.c_str());
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void WebShell::enable_automation() {
    webkit_web_context_set_automation_allowed(web_context_.get(), TRUE);
    g_signal_connect(web_context_.get(), "automation-started", G_CALLBACK(on_automation_started),
                     this);
}

void WebShell::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session,
                                     gpointer self) {
    auto* shell = static_cast<WebShell*>(self);
    const ApplicationInfoPtr info(webkit_application_info_new());
    // The name a WebDriver client asks for as its browserName.
    webkit_application_info_set_name(info.get(), "tarnwell");
    set_version(info.get(), shell->context_.info.version);
    webkit_automation_session_set_application_info(session, info.get());
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), self);
}

WebKitWebView* WebShell::on_create_web_view(WebKitAutomationSession*, gpointer self) {
    auto* shell = static_cast<WebShell*>(self);
    if (shell->context_.windows.empty()) {
        return nullptr;
    }
    return PageWindow::open(*shell, shell->context_.windows.front(), true)->view();
}

}  // namespace tarnwell::shell::gtk
