/*
 * Runs page requests over HTTP as a series of commands on two resource tables. fetch checks the
 * config and the URL scope, stores a Request and answers its id. fetch_send runs it, follows
 * redirects here with each one checked against the scope, then stores a Body and answers the
 * response head together with the body's id. fetch_read_body answers one chunk per call. The two
 * cancel commands remove the entry and stop the work. Each Request and Body has its own strand,
 * and every access to its flags and its cancellation signal is posted onto that strand.
 */
#include "shell/plugins/http/http_plugin.hpp"

#include <array>
#include <asio/bind_cancellation_slot.hpp>
#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/post.hpp>
#include <chrono>
#include <string>

#include "shell/acl/permission_set.hpp"
#include "shell/plugins/http/forbidden_headers.hpp"
#include "shell/plugins/http/http_body_frame.hpp"
#include "shell/plugins/http/http_fetch_config.hpp"
#include "shell/plugins/http/http_redirect.hpp"
#include "support/async_runtime.hpp"

namespace tarnwell::json {

// The resource id arrives under the key "rid".
template <>
struct JsonRecord<shell::HttpResourceArgs> {
    static constexpr std::string_view name = "HttpResourceArgs";
    static constexpr auto fields = std::tuple{Field{"rid", &shell::HttpResourceArgs::rid}};
};

}  // namespace tarnwell::json

namespace tarnwell::shell {

using Strand = asio::strand<asio::any_io_executor>;

// A request from fetch until its send ends or it is cancelled.
struct HttpPlugin::Request {
    Request(const asio::any_io_executor& executor, http::Request to_send,
            std::uint32_t redirects_allowed, std::shared_ptr<const PermissionSet> url_scope)
        : strand(asio::make_strand(executor)),
          request(std::move(to_send)),
          redirects(redirects_allowed),
          scope(std::move(url_scope)) {}
    Strand strand;
    http::Request request;
    // Followed here, hop by hop, each checked against the scope (the client follows none).
    std::uint32_t redirects;
    std::shared_ptr<const PermissionSet> scope;
    asio::cancellation_signal cancel;
    // Set on the strand by cancel_request. send_request checks it before sending, so a cancel that
    // lands first rejects without sending.
    bool cancelled = false;
};

struct HttpPlugin::Body {
    Body(const asio::any_io_executor& executor, std::optional<http::Response> body)
        : strand(asio::make_strand(executor)), response(std::move(body)) {}
    Strand strand;
    std::optional<http::Response> response;  // none once ended, or for a status without body
    asio::cancellation_signal cancel;
    // True while a chunk is awaited. A second read is refused during that time, and cancel_body
    // uses the flag to choose between signalling and dropping the response.
    bool reading = false;
};

namespace {

using Requests = ResourceTable<HttpPlugin::Request>;
using Bodies = ResourceTable<HttpPlugin::Body>;

// Forbidden headers are dropped silently; the rest keep their order. redirect_limit is 0 because
// send_request follows redirects itself, checking each one against the scope.
http::Request to_request(FetchConfig config) {
    http::Request request;
    request.method = std::move(config.method);
    request.url = std::move(config.url);
    for (auto& [name, value] : config.headers) {
        if (is_forbidden_request_header(name)) {
            continue;
        }
        request.headers.push_back({.name = std::move(name), .value = std::move(value)});
    }
    request.body = std::move(config.body);
    if (config.connect_timeout_ms) {
        request.connect_timeout = std::chrono::milliseconds(*config.connect_timeout_ms);
    }
    request.redirect_limit = 0;
    return request;
}

// ordered_json keeps the keys in this order. Headers become [name, value] pairs, and rid is the id
// to pass to fetch_read_body.
nlohmann::ordered_json head_json(const http::ResponseHead& head, ResourceId body_id) {
    nlohmann::ordered_json headers = nlohmann::ordered_json::array();
    for (const auto& header : head.headers) {
        headers.push_back({header.name, header.value});
    }
    return {{"status", head.status},
            {"statusText", head.reason},
            {"url", head.url},
            {"headers", std::move(headers)},
            {"rid", body_id}};
}

std::string unknown_resource_text(ResourceId id) {
    return "resource id " + std::to_string(id) + " is invalid";
}

// Every path that ends removes the request from its table.
asio::awaitable<void> send_request(http::Client client, std::shared_ptr<Requests> requests,
                                   std::shared_ptr<Bodies> bodies, ResourceId id,
                                   std::shared_ptr<HttpPlugin::Request> request,
                                   Invocation invocation) {
    if (request->cancelled) {
        requests->take(id);
        co_return invocation.reject(http::cancelled_text);
    }
    http::Request sent = std::move(request->request);
    auto response = co_await client.send(sent);
    // Example with redirects 2: at hops 0 and 1 the next request is sent; a third redirect meets
    // hops == 2 and is rejected. With redirects 0 the loop never runs and a redirect response is
    // returned as it is.
    for (std::uint32_t hops = 0; response && request->redirects > 0; ++hops) {
        // Empty when the response is not a redirect, an error when the hop is refused, and
        // otherwise the next request.
        auto next = redirect_request(sent, response->head(), *request->scope);
        if (!next) {
            break;
        }
        if (!*next) {
            requests->take(id);
            co_return invocation.reject(std::move(next->error()));
        }
        if (hops == request->redirects) {
            requests->take(id);
            co_return invocation.reject(too_many_redirects_text);
        }
        sent = std::move(**next);
        response = co_await client.send(sent);
    }
    requests->take(id);
    if (!response) {
        co_return invocation.reject(std::move(response.error().message));
    }
    // The head is copied before the response moves into the body.
    const http::ResponseHead head = response->head();
    std::optional<http::Response> body;
    // For statuses such as 204 no response is kept, so the first read answers [1].
    if (!status_has_no_body(head.status)) {
        body.emplace(std::move(*response));
    }
    // The body gets its own strand on the same underlying executor.
    const ResourceId body_id = bodies->add(
        std::make_shared<HttpPlugin::Body>(request->strand.get_inner_executor(), std::move(body)));
    invocation.resolve(head_json(head, body_id));
}

asio::awaitable<void> read_chunk(std::shared_ptr<Bodies> bodies, ResourceId id,
                                 std::shared_ptr<HttpPlugin::Body> body, Invocation invocation) {
    // A read that overlaps a pending one is rejected, not queued.
    if (body->reading) {
        co_return invocation.reject("the body of resource " + std::to_string(id) +
                                    " is already being read");
    }
    std::optional<http::Response>& response = body->response;
    // No response means the body ended earlier or its status has none: the entry is removed and
    // [1] is answered.
    if (!response.has_value()) {
        bodies->take(id);
        co_return invocation.resolve_json_text(body_end_message());
    }
    // The flag is held across the await so that cancel_body, which runs on the same strand, emits
    // the signal instead of resetting the response mid-read.
    body->reading = true;
    auto chunk = co_await response->next_chunk();
    body->reading = false;
    // A chunk with a string is answered as bytes; an empty optional means the end.
    if (chunk) {
        if (const std::optional<std::string>& piece = *chunk; piece.has_value()) {
            co_return invocation.resolve_json_text(body_chunk_message(*piece));
        }
    }
    // The end, a failure or an abandoned body: the resource is done with.
    bodies->take(id);
    body->response.reset();
    if (!chunk) {
        co_return invocation.reject(std::move(chunk.error().message));
    }
    invocation.resolve_json_text(body_end_message());
}

}  // namespace

HttpPlugin::HttpPlugin(http::ClientOptions options) : options_(std::move(options)) {}

std::span<const HttpPlugin::Entry> HttpPlugin::commands() {
    static constexpr std::array table{
        Entry::of<&HttpPlugin::fetch>("fetch"),
        Entry::of<&HttpPlugin::send>("fetch_send"),
        Entry::of<&HttpPlugin::read_body>("fetch_read_body"),
        Entry::of<&HttpPlugin::cancel_request>("fetch_cancel"),
        Entry::of<&HttpPlugin::cancel_body>("fetch_cancel_body"),
    };
    return table;
}

// Only checks and registers the request; nothing is sent before fetch_send.
void HttpPlugin::fetch(const CallSite& site, Invocation& invocation) {
    auto config = read_fetch_config(invocation.args());
    if (!config) {
        return invocation.reject(std::move(config.error()));
    }
    // Without the app's PermissionSet no URL can be checked, so the call is rejected.
    const auto permissions = site.app.state<PermissionSet>();
    if (!permissions) {
        return invocation.reject("the http scope is not available");
    }
    if (auto allowed = permissions->allow_http_url(config->url); !allowed) {
        return invocation.reject(std::move(allowed.error()));
    }
    // With no maxRedirections given, the library's default limit applies.
    const auto redirects = config->max_redirections.value_or(http::default_redirect_limit);
    const ResourceId id = requests_->add(std::make_shared<Request>(
        site.app.runtime().executor(), to_request(std::move(*config)), redirects, permissions));
    invocation.resolve(nlohmann::json(id));
}

void HttpPlugin::send(const CallSite& site, const HttpResourceArgs& args, Invocation& invocation) {
    auto request = requests_->find(args.rid);
    if (!request) {
        return invocation.reject(unknown_resource_text(args.rid));
    }
    // Everything that touches the request's cancellation signal runs on its strand.
    http::Client client(site.app.runtime().context(), options_);
    asio::post(request->strand, [client = std::move(client), requests = requests_, bodies = bodies_,
                                 id = args.rid, request,
                                 invocation = std::move(invocation)]() mutable {
        // The spawn is bound to the request's cancellation slot, so an emit from cancel_request
        // reaches a send that is under way.
        asio::co_spawn(request->strand,
                       send_request(client, requests, bodies, id, request, std::move(invocation)),
                       asio::bind_cancellation_slot(request->cancel.slot(), asio::detached));
    });
}

void HttpPlugin::read_body(const CallSite&, const HttpResourceArgs& args, Invocation& invocation) {
    auto body = bodies_->find(args.rid);
    if (!body) {
        return invocation.reject(unknown_resource_text(args.rid));
    }
    // Same pattern as send: a read started on the body's strand, cancellable through its signal.
    asio::post(body->strand, [bodies = bodies_, id = args.rid, body,
                              invocation = std::move(invocation)]() mutable {
        asio::co_spawn(body->strand, read_chunk(bodies, id, body, std::move(invocation)),
                       asio::bind_cancellation_slot(body->cancel.slot(), asio::detached));
    });
}

void HttpPlugin::cancel_request(const CallSite&, const HttpResourceArgs& args,
                                Invocation& invocation) {
    // Out of the table at once; a send under way keeps its own reference and ends cancelled.
    auto request = requests_->take(args.rid);
    if (!request) {
        return invocation.reject(unknown_resource_text(args.rid));
    }
    // Setting the flag stops a send that has not started yet; the signal ends one that is under
    // way.
    asio::post(request->strand, [request] {
        request->cancelled = true;
        request->cancel.emit(asio::cancellation_type::terminal);
    });
    invocation.resolve(nlohmann::json(nullptr));
}

void HttpPlugin::cancel_body(const CallSite&, const HttpResourceArgs& args,
                             Invocation& invocation) {
    auto body = bodies_->take(args.rid);
    if (!body) {
        return invocation.reject(unknown_resource_text(args.rid));
    }
    // A pending read is ended by the signal, and read_chunk then drops the response. Otherwise it
    // is dropped here. The entry is already gone, so later calls with this id are rejected as
    // unknown.
    asio::post(body->strand, [body] {
        if (body->reading) {
            body->cancel.emit(asio::cancellation_type::terminal);
        } else {
            body->response.reset();
        }
    });
    invocation.resolve(nlohmann::json(nullptr));
}

}  // namespace tarnwell::shell
