#pragma once
// The window-system half of the shell: one web context (persistent storage, sandbox, the
// custom scheme serving the embedded page, automation when asked for), the open page windows,
// and the path of bridge messages between pages and the command router.

#include <jsc/jsc.h>
#include <webkit2/webkit2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/app_handle.hpp"
#include "shell/bridge/command_router.hpp"
#include "shell/bridge/event_hub.hpp"
#include "shell/bridge/page_messenger.hpp"
#include "shell/context/context.hpp"
#include "shell/gtk/gobject_ptr.hpp"

namespace tarnwell::shell::gtk {

class PageWindow;

class WebShell final : public PageMessenger {
  public:
    WebShell(const Context& context, AppHandle app, bool automation);
    WebShell(const WebShell&) = delete;
    WebShell& operator=(const WebShell&) = delete;
    ~WebShell() override;

    // Must be called before any window opens.
    void attach(CommandRouter& router, EventHub& hub);
    // The configured windows; with automation none: each WebDriver session asks for its own.
    void open_configured_windows();

    void post_to_page(std::string_view window_label, std::string message) override;

    // The newest open window with this label, or null.
    PageWindow* find_window(std::string_view label) const;
    // The window now showing the document numbered `document`, or null.
    PageWindow* find_document(std::uint64_t document) const;
    const std::vector<PageWindow*>& windows() const { return windows_; }

  private:
    friend class PageWindow;

    WebKitWebContext* web_context() const { return web_context_.get(); }
    const Context& context() const { return context_; }
    const std::string& app_origin() const { return app_origin_; }
    std::string page_uri(const WindowConfig& config) const;
    bool is_app_page(const char* uri) const;

    void handle_message(PageWindow& window, JSCValue* value, WebKitScriptMessageReply* reply);
    // Every document a window shows gets a number of its own, never given twice.
    std::uint64_t next_document() { return ++documents_; }
    void page_replaced(PageWindow& window);
    void window_opened(PageWindow* window);
    void window_closed(PageWindow* window);

    Responder reply_to(const PageWindow& window, std::uint64_t request_id);
    void serve(WebKitURISchemeRequest* request);
    void enable_automation();

    static void on_scheme_request(WebKitURISchemeRequest* request, gpointer self);
    static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session,
                                      gpointer self);
    static WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer self);

    const Context& context_;
    AppHandle app_;
    std::string app_origin_;
    GObjectPtr<WebKitWebContext> web_context_;
    // What answers still on their way find of the shell: null once it is gone. Main thread only.
    std::shared_ptr<WebShell*> self_;
    std::uint64_t documents_ = 0;
    CommandRouter* router_ = nullptr;
    EventHub* hub_ = nullptr;
    std::vector<PageWindow*> windows_;
    bool any_window_opened_ = false;
};

}  // namespace tarnwell::shell::gtk
