#pragma once
// One top-level window holding one web view on the app's page. It belongs to its GtkWindow:
// when the window is destroyed (closed by the user, by the page or by the automation session),
// the object tells the shell and deletes itself.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "shell/context/context.hpp"
#include "shell/gtk/gobject_ptr.hpp"

namespace tarnwell::shell::gtk {

class WebShell;

class PageWindow {
  public:
    // A view controlled by automation is driven by the WebDriver session that asked for it.
    static PageWindow* open(WebShell& shell, const WindowConfig& config, bool automation);

    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    const std::string& label() const { return label_; }
    GtkWindow* window() const { return window_; }
    WebKitWebView* view() const { return view_; }

    // Hands a bridge message to the page's relay, in order, at the next turn of the main loop;
    // dropped unless the page is then the app's own, and when the page is replaced before that.
    void post_message(const std::string& message);

  private:
    PageWindow(WebShell& shell, const WindowConfig& config, bool automation);
    ~PageWindow();

    GObjectPtr<WebKitUserContentManager> make_content_manager();
    void apply_options(const WindowConfig& config);
    void apply_icon();
    void drop_outbox();

    static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer self);
    static gboolean on_message(WebKitUserContentManager*, JSCValue* value,
                               WebKitScriptMessageReply* reply, gpointer self);
    static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static void on_close(WebKitWebView*, gpointer self);
    static void on_destroy(GtkWidget*, gpointer self);
    static gboolean on_flush(gpointer self);

    WebShell& shell_;
    std::string label_;
    GtkWindow* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    GObjectPtr<WebKitUserContentManager> content_manager_;
    // The deliveries waiting for the next evaluation, as one script.
    std::string outbox_;
    guint flush_source_ = 0;
};

}  // namespace tarnwell::shell::gtk
