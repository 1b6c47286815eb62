#pragma once
// The "http" plug-in: the page's requests, sent by the native HTTP client within the URL scope
// of the permission set. A request and then its body are resources the page names by id:
// fetch → request id, fetch_send → the response head with the body's id, fetch_read_body → the
// body chunk by chunk, fetch_cancel / fetch_cancel_body → abandoned.

#include <asio/cancellation_signal.hpp>
#include <asio/strand.hpp>
#include <memory>
#include <optional>

#include "http/client.hpp"
#include "shell/plugins/plugin.hpp"
#include "shell/plugins/resource_table.hpp"

namespace tarnwell::shell {

class HttpPlugin final : public Plugin {
  public:
    explicit HttpPlugin(const http::ClientOptions& options = {});

    std::string_view name() const override { return "http"; }
    void invoke(std::string_view command, Invocation invocation, const CallSite& site) override;

    // A request or a body, with the strand that every operation on it runs on: the cancellation
    // signal of its pending operation may only be used there.
    struct Request;
    struct Body;

  private:
    void fetch(Invocation invocation, const CallSite& site);
    void send(Invocation invocation, const CallSite& site);
    void read_body(Invocation invocation, const CallSite& site);
    void cancel_request(Invocation invocation);
    void cancel_body(Invocation invocation);

    http::Client client_;
    std::shared_ptr<ResourceTable<Request>> requests_ = std::make_shared<ResourceTable<Request>>();
    std::shared_ptr<ResourceTable<Body>> bodies_ = std::make_shared<ResourceTable<Body>>();
};

}  // namespace tarnwell::shell
