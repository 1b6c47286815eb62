#pragma once
// The "http" plug-in: the page's requests, sent by the native HTTP client within the URL scope
// of the permission set. A request and then its body are resources the page names by id:
// fetch → request id, fetch_send → the response head with the body's id, fetch_read_body → the
// body chunk by chunk, fetch_cancel / fetch_cancel_body → abandoned.

#include <asio/cancellation_signal.hpp>
#include <asio/strand.hpp>
#include <memory>
#include <optional>
#include <span>

#include "http/client.hpp"
#include "shell/plugins/resource_table.hpp"
#include "shell/plugins/table_plugin.hpp"

namespace tarnwell::shell {

struct HttpResourceArgs {
    ResourceId rid = 0;
};

class HttpPlugin final : public TablePlugin<HttpPlugin> {
  public:
    explicit HttpPlugin(http::ClientOptions options = {});

    std::string_view name() const override { return "http"; }
    static std::span<const Entry> commands();

    // A request or a body, with the strand that every operation on it runs on: the cancellation
    // signal of its pending operation may only be used there.
    struct Request;
    struct Body;

  private:
    void fetch(const CallSite& site, Invocation& invocation);
    void send(const CallSite& site, const HttpResourceArgs& args, Invocation& invocation);
    void read_body(const CallSite& site, const HttpResourceArgs& args, Invocation& invocation);
    void cancel_request(const CallSite& site, const HttpResourceArgs& args, Invocation& invocation);
    void cancel_body(const CallSite& site, const HttpResourceArgs& args, Invocation& invocation);

    http::ClientOptions options_;
    std::shared_ptr<ResourceTable<Request>> requests_ = std::make_shared<ResourceTable<Request>>();
    std::shared_ptr<ResourceTable<Body>> bodies_ = std::make_shared<ResourceTable<Body>>();
};

}  // namespace tarnwell::shell
