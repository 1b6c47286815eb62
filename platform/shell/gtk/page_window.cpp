/*
 * Builds one top-level GTK window around a WebKit view that loads the app's page, and carries
 * bridge traffic both ways. Page messages arrive through a script message handler on the view's
 * content manager and go straight to the shell. Outgoing messages are queued in `outbox_` and sent
 * as one script at the next idle turn. Each committed load or dead web process gives the window a
 * new document number and drops whatever was queued. A dead process is answered with a reload,
 * limited by `reloads_`, or else a stopped page. The object deletes itself from the GtkWindow's
 * "destroy" handler.
 */
#include "shell/gtk/page_window.hpp"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "shell/bridge/page_origin.hpp"
#include "shell/bridge/page_scripts.hpp"
#include "shell/gtk/glib_ptr.hpp"
#include "shell/gtk/stopped_page.hpp"
#include "shell/gtk/web_shell.hpp"
#include "shell/gtk/webkit_ptr.hpp"
#include "support/console_lines.hpp"

namespace tarnwell::shell::gtk {
namespace {

// Rounds to the nearest whole pixel, halves away from zero: 799.5 gives 800 and 799.4 gives 799.
int logical_pixels(double size) {
    return static_cast<int>(std::lround(size));
}

// A JavaScript string literal holding `text` (JSON strings are valid JavaScript).
std::string script_string(const std::string& text) {
    // Indent -1 gives one compact line, and ensure_ascii false keeps non-ASCII text as UTF-8. The
    // replace handler puts U+FFFD in place of invalid UTF-8 instead of throwing. For example, a"b
    // becomes "a\"b".
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The fallback text covers values outside the three reasons handled in the switch.
std::string_view termination_text(WebKitWebProcessTerminationReason reason) {
    switch (reason) {
        case WEBKIT_WEB_PROCESS_CRASHED:
            return "it crashed";
        case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
            return "it exceeded its memory limit";
        case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
            return "it was terminated";
    }
    return "unknown reason";
}

}  // namespace

// The object is never owned by the caller: it deletes itself in on_destroy, so callers keep the
// raw pointer only while the window lives.
PageWindow* PageWindow::open(WebShell& shell, const WindowConfig& config, bool automation) {
    return new PageWindow(shell, config, automation);
}

PageWindow::PageWindow(WebShell& shell, const WindowConfig& config, bool automation)
    : shell_(shell),
      label_(config.label),
      page_uri_(shell.page_uri(config)),
      document_(shell.next_document()) {
    // The manager is handed to the view as a construction property, so it must exist before the
    // view is created.
    content_manager_ = make_content_manager();
    const auto settings = adopt(webkit_settings_new());
    // Developer extras are on only when a dev_url is configured.
    webkit_settings_set_enable_developer_extras(settings.get(),
                                                shell_.context().dev_url.has_value());
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW,                            //
                                         "web-context", shell_.web_context(),             //
                                         "user-content-manager", content_manager_.get(),  //
                                         "settings", settings.get(),                      //
                                         "is-controlled-by-automation", automation,       //
                                         nullptr));
    g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
    g_signal_connect(view_, "close", G_CALLBACK(on_close), this);

    window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_window_set_title(window_, config.title.c_str());
    gtk_window_set_default_size(window_, logical_pixels(config.width),
                                logical_pixels(config.height));
    apply_options(config);
    apply_icon();
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);

    // The window is registered before the load starts. The first commit's page_replaced and any
    // answers addressed to this document then find it in the shell's list.
    shell_.window_opened(this);
    webkit_web_view_load_uri(view_, page_uri_.c_str());
    gtk_widget_show(GTK_WIDGET(view_));
    // The view is always shown; the window itself is shown only when the config asks for it, so a
    // hidden window still loads its page.
    if (config.visible) {
        gtk_widget_show(GTK_WIDGET(window_));
    }
}

// The pending idle source is removed first so that on_flush never runs on a deleted object. The
// manager's handlers carrying `this` are then disconnected, so no page message reaches it after
// this point.
PageWindow::~PageWindow() {
    drop_outbox();
    g_signal_handlers_disconnect_by_data(content_manager_.get(), this);
    const std::string handler(bridge_handler);
    const std::string world(bridge_world);
    webkit_user_content_manager_unregister_script_message_handler_in_world(
        content_manager_.get(), handler.c_str(), world.c_str());
}

// Registers the reply-capable handler in the bridge world and listens on its detailed signal. It
// adds the relay script to that isolated world and the bridge script to the page's own world. Both
// run at document start, in the top frame only.
GObjectPtr<WebKitUserContentManager> PageWindow::make_content_manager() {
    auto manager = adopt(webkit_user_content_manager_new());
    const std::string handler(bridge_handler);
    const std::string world(bridge_world);
    webkit_user_content_manager_register_script_message_handler_with_reply(
        manager.get(), handler.c_str(), world.c_str());
    const std::string signal = "script-message-with-reply-received::" + handler;
    g_signal_connect(manager.get(), signal.c_str(), G_CALLBACK(on_message), this);

    // Both scripts go only into the top frame, and only of the app's own origin.
    const std::string pattern = script_pattern(shell_.app_origin());
    // WebKit takes the allow list as a null-terminated array of patterns.
    const std::array<const gchar*, 2> allow = {pattern.c_str(), nullptr};
    const PageScripts& scripts = shell_.context().page_scripts;
    const std::string bridge(scripts.bridge);
    const std::string relay(scripts.relay);
    const UserScriptPtr bridge_script(
        webkit_user_script_new(bridge.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow.data(), nullptr));
    const UserScriptPtr relay_script(webkit_user_script_new_for_world(
        relay.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world.c_str(), allow.data(), nullptr));
    // The relay first: the bridge's requests need it.
    webkit_user_content_manager_add_script(manager.get(), relay_script.get());
    webkit_user_content_manager_add_script(manager.get(), bridge_script.get());
    return manager;
}

// Maximize and fullscreen are requested before the window is shown, and centering only sets the
// position policy used when it is mapped.
void PageWindow::apply_options(const WindowConfig& config) {
    gtk_window_set_resizable(window_, config.resizable);
    gtk_window_set_deletable(window_, config.closable);
    gtk_window_set_decorated(window_, config.decorated);
    gtk_window_set_focus_on_map(window_, config.focused);
    gtk_window_set_keep_above(window_, config.always_on_top);
    gtk_window_set_skip_taskbar_hint(window_, config.skip_taskbar);
    if (config.center) {
        gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
    }
    if (config.maximized) {
        gtk_window_maximize(window_);
    }
    if (config.fullscreen) {
        gtk_window_fullscreen(window_);
    }
}

// An empty icon leaves the window's default in place. The bytes are written and the loader is
// closed to finish decoding. GErrorPtr owns the error from whichever step failed. When write
// fails, close is skipped by the &&, so a null error message falls back to "unknown error".
void PageWindow::apply_icon() {
    const std::string_view png = shell_.context().window_icon_png;
    if (png.empty()) {
        return;
    }
    const auto loader = adopt(gdk_pixbuf_loader_new());
    GError* failure = nullptr;
    const bool loaded =
        gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(png.data()),
                                png.size(), &failure) &&
        gdk_pixbuf_loader_close(loader.get(), &failure);
    const GErrorPtr error(failure);
    if (loaded) {
        gtk_window_set_icon(window_, gdk_pixbuf_loader_get_pixbuf(loader.get()));
    } else {
        // The window goes on without an icon.
        write_line(ConsoleStream::error, std::string("window icon not loaded: ") +
                                             (error ? error->message : "unknown error"));
        // The loader is closed here as well, so that it is not released while still open.
        gdk_pixbuf_loader_close(loader.get(), nullptr);
    }
}

// Example: posting "a" and then "b" in one turn leaves
// window.<deliver>("a");window.<deliver>("b"); in the outbox, evaluated once. A nonzero
// flush_source_ means a flush is already scheduled.
void PageWindow::post_message(const std::string& message) {
    // The page is checked once per evaluation, in on_flush: a page replaced meanwhile drops the
    // outbox as its load commits.
    outbox_ += "window.";
    outbox_ += relay_deliver_function;
    outbox_ += '(';
    outbox_ += script_string(message);
    outbox_ += ");";
    // Everything posted until the main loop comes round again goes in one evaluation: a round
    // sends one event per node. Default priority, so that a stream of posts cannot starve it.
    if (flush_source_ == 0) {
        flush_source_ = g_idle_add_full(G_PRIORITY_DEFAULT, on_flush, this, nullptr);
    }
}

// The id is set to zero before the source is removed, so flush_source_ never names a removed
// source.
void PageWindow::drop_outbox() {
    outbox_.clear();
    if (flush_source_ != 0) {
        g_source_remove(std::exchange(flush_source_, 0));
    }
}

// The new number comes first, so answers still addressed to the old document find no window in
// find_document. Then queued deliveries are dropped, and the shell forgets the window's event
// state.
void PageWindow::begin_document() {
    document_ = shell_.next_document();
    drop_outbox();
    shell_.page_replaced(*this);
}

// With three reloads per sixty seconds, a fourth death inside that span shows the stopped page
// instead.
bool PageWindow::bring_page_back() {
    // The page keeps its state in local storage and in the core: a reload restores it.
    if (reloads_.take(ReloadBudget::Clock::now())) {
        webkit_web_view_reload(view_);
        return true;
    }
    const std::string html = stopped_page_html(page_uri_);
    // The stopped page loads under about:blank, so it is not the app's page. on_flush and
    // handle_message then deliver nothing to it, and its link leads back to page_uri_.
    webkit_web_view_load_html(view_, html.c_str(), "about:blank");
    return false;
}

// The source id is cleared first, to match the G_SOURCE_REMOVE return, so a post made later
// schedules a new flush. The address is checked at flush time. The script runs in the relay's
// world, and its result is ignored.
gboolean PageWindow::on_flush(gpointer self) {
    auto* window = static_cast<PageWindow*>(self);
    window->flush_source_ = 0;
    const std::string script = std::exchange(window->outbox_, {});
    if (window->shell_.is_app_page(webkit_web_view_get_uri(window->view_))) {
        const std::string world(bridge_world);
        webkit_web_view_evaluate_javascript(window->view_, script.c_str(),
                                            static_cast<gssize>(script.size()), world.c_str(),
                                            nullptr, nullptr, nullptr, nullptr);
    }
    return G_SOURCE_REMOVE;
}

// Returning FALSE leaves the decision to WebKit's default, which lets the navigation go ahead.
// TRUE means it was ignored here. A null address is refused, and response decisions fall to the
// default.
gboolean PageWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                      WebKitPolicyDecisionType type, gpointer self) {
    auto* window = static_cast<PageWindow*>(self);
    switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
            WebKitNavigationAction* action =
                webkit_navigation_policy_decision_get_navigation_action(
                    WEBKIT_NAVIGATION_POLICY_DECISION(decision));
            const gchar* uri =
                webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
            if (uri != nullptr && is_allowed_navigation(uri, window->shell_.app_origin())) {
                return FALSE;
            }
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
            // The application has one window; pages open addresses through the opener.
            webkit_policy_decision_ignore(decision);
            return TRUE;
        default:
            return FALSE;
    }
}

gboolean PageWindow::on_message(WebKitUserContentManager*, JSCValue* value,
                                WebKitScriptMessageReply* reply, gpointer self) {
    auto* window = static_cast<PageWindow*>(self);
    window->shell_.handle_message(*window, value, reply);
    // TRUE tells WebKit the reply is handled: the shell answers or errors through `reply` itself.
    return TRUE;
}

void PageWindow::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    // A new document has none of the old one's callbacks.
    if (event == WEBKIT_LOAD_COMMITTED) {
        static_cast<PageWindow*>(self)->begin_document();
    }
}

void PageWindow::on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                           gpointer self) {
    auto* window = static_cast<PageWindow*>(self);
    // The old document is given up before the reload, so nothing queued for the dead page reaches
    // its successor.
    window->begin_document();
    const bool reloading = window->bring_page_back();
    write_line(ConsoleStream::error,
               std::string("the page's web process ended: ") +
                   std::string(termination_text(reason)) +
                   (reloading ? "; reloading the page" : "; the view stopped"));
}

void PageWindow::on_close(WebKitWebView*, gpointer self) {
    // The page's own window.close() ends here. Deletion follows through the GtkWindow's "destroy"
    // signal and on_destroy.
    gtk_widget_destroy(GTK_WIDGET(static_cast<PageWindow*>(self)->window_));
}

void PageWindow::on_destroy(GtkWidget*, gpointer self) {
    auto* window = static_cast<PageWindow*>(self);
    // The shell is told while the object is still whole. After delete, nothing of this window may
    // be touched.
    window->shell_.window_closed(window);
    delete window;
}

}  // namespace tarnwell::shell::gtk
