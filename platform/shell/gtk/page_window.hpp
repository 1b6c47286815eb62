#pragma once
// One top-level window holding one web view on the app's page. It belongs to its GtkWindow:
// when the window is destroyed (closed by the user, by the page or by the automation session),
// the object tells the shell and deletes itself.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/context/context.hpp"
#include "shell/gtk/gobject_ptr.hpp"
#include "shell/gtk/reload_budget.hpp"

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
    // The number of the document the view shows now (or is about to show).
    std::uint64_t document() const { return document_; }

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
    // The page's document is gone (replaced, or its process died): nothing of it is kept.
    void begin_document();
    // Reloads the page, or once that was done too often of late, shows that the view stopped;
    // true for a reload.
    bool bring_page_back();

    static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer self);
    static gboolean on_message(WebKitUserContentManager*, JSCValue* value,
                               WebKitScriptMessageReply* reply, gpointer self);
    static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                          gpointer self);
    static void on_close(WebKitWebView*, gpointer self);
    static void on_destroy(GtkWidget*, gpointer self);
    static gboolean on_flush(gpointer self);

    WebShell& shell_;
    std::string label_;
    std::string page_uri_;
    std::uint64_t document_ = 0;
    ReloadBudget reloads_;
    GtkWindow* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    GObjectPtr<WebKitUserContentManager> content_manager_;
    // The deliveries waiting for the next evaluation, as one script.
    std::string outbox_;
    guint flush_source_ = 0;
};

}  // namespace tarnwell::shell::gtk
