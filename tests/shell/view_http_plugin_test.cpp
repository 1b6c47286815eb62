/*
 * Drives `HttpPlugin` end to end against a local `FakeService`, whose origin is the only one the
 * default permission scope admits. A page's fetch is a sequence of commands: `fetch` returns a
 * request id, `fetch_send` answers with the response head and a body id, and `fetch_read_body`
 * returns frames until the end frame [1]. The cancel commands end a request or a body early.
 * `AwaitedAnswer` turns each asynchronous reply into a blocking call, so every test reads as a
 * straight sequence. The tests check scope refusals before sending and redirect handling,
 * including whether a request body may follow a redirect. They also check that framing and routing
 * headers are dropped and that cancellation works.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "native/fake_service.hpp"
#include "shell/acl/permission_data.hpp"
#include "shell/plugins/http/http_plugin.hpp"
#include "shell/plugins/http/http_redirect.hpp"
#include "support/async_runtime.hpp"

namespace tarnwell::shell {
namespace {

using nlohmann::json;

// The answer of one command, given on whatever thread the plug-in answers from.
class AwaitedAnswer {
  public:
    // The callback captures `this`, so the `AwaitedAnswer` must outlive any reply the plug-in may
    // still deliver. The reply is stored under the mutex before the waiter is woken.
    Invocation invocation(std::string command, json args) {
        return Invocation(std::move(command), std::move(args), [this](Reply reply) {
            std::lock_guard lock(mutex_);
            reply_ = std::move(reply);
            answered_.notify_all();
        });
    }
    // Waits at most 10 s. If no reply arrives, it returns a failed `Reply` so that a silent
    // plug-in fails the test instead of hanging it.
    Reply wait() {
        std::unique_lock lock(mutex_);
        if (!answered_.wait_for(lock, std::chrono::seconds(10),
                                [&] { return reply_.has_value(); })) {
            return {.ok = false, .body = "no answer within 10 s"};
        }
        return *reply_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable answered_;
    std::optional<Reply> reply_;
};

// Builds a grant for the `plugin:http|fetch` command in the "main" window only. Its URL scope
// allows each given origin or URL prefix.
PermissionSet scope_of(const std::vector<std::string>& origins) {
    auto data = std::make_shared<PermissionSet::Data>();
    UrlScope scope;
    for (const auto& origin : origins) {
        scope.allow.push_back({origin});
    }
    data->allowed.push_back(
        {.command = "plugin:http|fetch", .windows = {"main"}, .scope = std::move(scope)});
    return PermissionSet(std::move(data));
}
PermissionSet scope_of(const std::string& origin) {
    return scope_of(std::vector{origin});
}

class HttpPluginTest : public ::testing::Test {
  protected:
    // Every test starts with the fake service's own origin in scope; some tests replace `app` to
    // widen or narrow it.
    HttpPluginTest() { app.manage(std::make_shared<PermissionSet>(scope_of(service.origin()))); }

    // Blocks until the plug-in answers, whichever runtime thread the answer comes from.
    Reply call(std::string_view command, json args) {
        AwaitedAnswer answer;
        plugin.invoke(command, answer.invocation(std::string(command), std::move(args)),
                      CallSite{.app = app, .window_label = "main"});
        return answer.wait();
    }
    json call_ok(std::string_view command, json args) {
        const Reply reply = call(command, std::move(args));
        EXPECT_TRUE(reply.ok) << command << ": " << reply.body;
        // A failed reply yields a null JSON value, so callers can continue after the recorded
        // failure without a parse error.
        return reply.ok ? json::parse(reply.body) : json();
    }
    // A GET-style request with one Accept header and a null "data", meaning no request body.
    json fetch_config(const std::string& path, std::string method = "GET") {
        return {{"clientConfig",
                 {{"method", method},
                  {"url", service.origin() + path},
                  {"headers", json::array({json::array({"Accept", "application/json"})})},
                  {"data", nullptr}}}};
    }
    // fetch + fetch_send: the response head.
    json send(const std::string& path) {
        // The id from `fetch` names the prepared request, and `fetch_send` answers with a head
        // that carries a separate "rid" for the body.
        const json rid = call_ok("fetch", fetch_config(path));
        return call_ok("fetch_send", {{"rid", rid}});
    }
    // Every fetch_read_body answer until the end.
    std::string read_all(const json& body_rid) {
        std::string body;
        // The 1000-read cap stops the loop if the end frame never comes. A frame ending in 1 must
        // be the lone end frame, while a frame ending in 0 carries data bytes before its last
        // element.
        for (int reads = 0; reads < 1000; ++reads) {
            const json chunk = call_ok("fetch_read_body", {{"rid", body_rid}});
            if (!chunk.is_array() || chunk.empty()) {
                ADD_FAILURE() << "not a body frame: " << chunk.dump();
                break;
            }
            if (chunk.back() == 1) {
                EXPECT_EQ(chunk.size(), 1u);
                return body;
            }
            EXPECT_EQ(chunk.back(), 0);
            for (std::size_t i = 0; i + 1 < chunk.size(); ++i) {
                body += static_cast<char>(chunk[i].get<unsigned>());
            }
        }
        return body;
    }

    tarnwell::testing::FakeService service;
    // Two runtime threads let a reply arrive while another command is pending, as the cancel test
    // needs.
    AsyncRuntime runtime{2};
    AppHandle app{std::make_shared<AppCore>(AppInfo{}, runtime)};
    HttpPlugin plugin;
};

TEST_F(HttpPluginTest, FetchesTheHeadThenTheBodyChunkByChunk) {
    // The body is large enough that `read_all` must join however many frames the plug-in splits it
    // into.
    const std::string content(200'000, 'x');
    service.set_file("items_en.json", content, "\"v1\"");
    const json head = send("/static/items_en.json");
    EXPECT_EQ(head["status"], 200);
    EXPECT_EQ(head["statusText"], "OK");
    EXPECT_EQ(head["url"], service.origin() + "/static/items_en.json");
    bool has_etag = false;
    for (const auto& header : head["headers"]) {
        has_etag = has_etag || (header[0] == "ETag" && header[1] == "\"v1\"");
    }
    EXPECT_TRUE(has_etag) << head["headers"].dump();
    EXPECT_EQ(read_all(head["rid"]), content);
    // The body is done with: its id is gone.
    EXPECT_FALSE(call("fetch_read_body", {{"rid", head["rid"]}}).ok);
}

TEST_F(HttpPluginTest, StatusesWithoutBodyEndAtOnce) {
    service.set_file("hints.json", "{}");
    for (const int status : {204, 304}) {
        // A server that sent a body anyway would break the next answer on the connection.
        service.add_fault("/static/hints.json", {{"status", status}, {"body", ""}, {"times", 1}});
        const json head = send("/static/hints.json");
        EXPECT_EQ(head["status"], status);
        // A 204 or 304 body ends at once: the first read is already the end frame.
        EXPECT_EQ(call_ok("fetch_read_body", {{"rid", head["rid"]}}), json::array({1}));
    }
}

TEST_F(HttpPluginTest, SendsTheMethodHeadersAndBodyItWasGiven) {
    json config = fetch_config("/api/rtt_update", "POST");
    config["clientConfig"]["headers"] = json::parse(R"([["Content-Type", "application/json"]])");
    // The bytes 91 and 93 are the characters "[]", which is what the service must receive as the
    // upload.
    config["clientConfig"]["data"] = json::parse("[91, 93]");
    const json rid = call_ok("fetch", config);
    const json head = call_ok("fetch_send", {{"rid", rid}});
    EXPECT_EQ(head["status"], 200);
    read_all(head["rid"]);
    ASSERT_EQ(service.uploads().size(), 1u);
    EXPECT_EQ(service.uploads()[0], "[]");
}

TEST_F(HttpPluginTest, RefusesAddressesOutsideTheScopeBeforeSending) {
    for (const std::string& url : {std::string("http://127.0.0.2:1/"),
                                   "https://" + service.origin().substr(7) + "/static/x"}) {
        json config = fetch_config("/");
        config["clientConfig"]["url"] = url;
        const Reply reply = call("fetch", config);
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.body, "url not allowed on the configured scope: " + url);
    }
    // Both refusals happen at `fetch`, before any request reaches the service.
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(HttpPluginTest, FollowsRedirectsOnlyWithinTheScope) {
    service.set_file("b.json", "landed");
    const auto redirect = [&](const std::string& from, const std::string& to, int status = 302) {
        service.add_fault(from,
                          {{"status", status}, {"body", ""}, {"headers", {{"Location", to}}}});
    };
    redirect("/static/a.json", "/static/b.json");
    const json head = send("/static/a.json");
    EXPECT_EQ(head["status"], 200);
    // The head reports the URL the redirect led to, not the one requested.
    EXPECT_EQ(head["url"], service.origin() + "/static/b.json");
    EXPECT_EQ(read_all(head["rid"]), "landed");

    const std::string outside = "http://127.0.0.2:1/elsewhere";
    // A 307 to an origin outside the scope is refused at `fetch_send` with the same message as a
    // direct refusal.
    redirect("/static/out.json", outside, 307);
    const json rid = call_ok("fetch", fetch_config("/static/out.json"));
    const Reply refused = call("fetch_send", {{"rid", rid}});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.body, "url not allowed on the configured scope: " + outside);

    // A path that redirects to itself fails with the redirect-limit message, with no
    // "maxRedirections" given.
    redirect("/static/loop.json", "/static/loop.json");
    const json looping = call_ok("fetch", fetch_config("/static/loop.json"));
    const Reply endless = call("fetch_send", {{"rid", looping}});
    EXPECT_FALSE(endless.ok);
    EXPECT_EQ(endless.body, "Number of redirects hit maximum amount");
}

// A 303 response to the POST must lead to a GET of the new path, as the last recorded request
// shows.
TEST_F(HttpPluginTest, ARedirectedPostContinuesAsAGetWithoutItsBody) {
    service.set_file("b.json", "landed");
    service.add_fault(
        "/api/rtt_update",
        {{"status", 303}, {"body", ""}, {"headers", {{"Location", "/static/b.json"}}}});
    json config = fetch_config("/api/rtt_update", "POST");
    config["clientConfig"]["headers"] = json::parse(R"([["Content-Type", "application/json"]])");
    config["clientConfig"]["data"] = json::parse("[91, 93]");
    const json head = call_ok("fetch_send", {{"rid", call_ok("fetch", config)}});
    EXPECT_EQ(read_all(head["rid"]), "landed");
    const auto requests = service.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back()["method"], "GET");
    EXPECT_EQ(requests.back()["path"], "/static/b.json");
}

// A redirect may lead to another service the scope admits, but what was sent to one service
// is never handed to another: a body follows a redirect only within its own origin.
TEST_F(HttpPluginTest, ARequestBodyFollowsARedirectOnlyWithinItsOrigin) {
    // A second service with both origins in scope lets a redirect cross to an admitted origin.
    // `app` is rebuilt because the fixture's permission set admits only the first service.
    const tarnwell::testing::FakeService other;
    app = AppHandle{std::make_shared<AppCore>(AppInfo{}, runtime)};
    app.manage(std::make_shared<PermissionSet>(scope_of({service.origin(), other.origin()})));
    other.set_file("b.json", "landed");
    const std::string elsewhere = other.origin() + "/api/rtt_update";
    struct Case {
        int status;
        std::string method;
        std::string location;
        std::optional<std::string> error;  // none: answered where the redirect led
    };
    // 307, 308 and here 301 with PUT keep the body across the redirect, so a cross-origin target
    // is refused with the `body_to_other_origin_text` prefix. A same-origin 307 keeps the body,
    // and a 303 may cross origins because it continues without a body.
    const std::vector<Case> cases{
        {307, "POST", elsewhere, std::string(body_to_other_origin_text) + elsewhere},
        {308, "POST", elsewhere, std::string(body_to_other_origin_text) + elsewhere},
        {301, "PUT", elsewhere, std::string(body_to_other_origin_text) + elsewhere},
        {307, "POST", "/api/rtt_update", std::nullopt},  // the same service: the body goes on
        {303, "POST", other.origin() + "/static/b.json", std::nullopt},  // as a GET, no body
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.method + " to " + c.location);
        // Resetting both services clears their recorded requests and faults, so each case sees
        // only its own traffic. The file on `other` is then set again.
        service.reset();
        other.reset();
        other.set_file("b.json", "landed");
        service.add_fault("/report/problem_tarnwell.php", {{"status", c.status},
                                                           {"body", ""},
                                                           {"headers", {{"Location", c.location}}},
                                                           {"times", 1}});
        json config = fetch_config("/report/problem_tarnwell.php", c.method);
        config["clientConfig"]["headers"] =
            json::parse(R"([["Content-Type", "application/json"]])");
        config["clientConfig"]["data"] = json::parse("[91, 93]");
        const Reply reply = call("fetch_send", {{"rid", call_ok("fetch", config)}});
        if (c.error) {
            EXPECT_FALSE(reply.ok);
            EXPECT_EQ(reply.body, *c.error);
            // A refused redirect must not have sent anything to the other service.
            EXPECT_TRUE(other.requests().empty()) << other.requests().dump();
            continue;
        }
        ASSERT_TRUE(reply.ok) << reply.body;
        read_all(json::parse(reply.body)["rid"]);
        // A relative Location lands on the first service, and an absolute one on `other`.
        const json requests = c.location.starts_with("/") ? service.requests() : other.requests();
        ASSERT_FALSE(requests.empty());
        const json& last = requests.back();
        // After a 303 the last request arrives with an empty body. The others must carry the
        // original "[]".
        EXPECT_EQ(last["body"], c.status == 303 ? "" : "[]");
    }
}

TEST_F(HttpPluginTest, AHeaderThatWouldAddALineIsRefused) {
    json config = fetch_config("/static/x");
    // The CR LF inside the value is accepted by `fetch` but refused at `fetch_send`, before
    // anything is sent.
    config["clientConfig"]["headers"] = json::parse(R"([["X-A", "1\r\nX-B: 2"]])");
    const json rid = call_ok("fetch", config);
    const Reply reply = call("fetch_send", {{"rid", rid}});
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.body, "failed to parse header value");
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(HttpPluginTest, HeadersThatFrameOrRouteTheRequestAreDropped) {
    // Only the upload path is in scope: a smuggled second request would reach another one.
    app = AppHandle{std::make_shared<AppCore>(AppInfo{}, runtime)};
    // Narrowing the scope to the upload path means a request for /static/secret.json, smuggled
    // through the body or the framing headers, would reach a path that is out of scope.
    app.manage(std::make_shared<PermissionSet>(scope_of(service.origin() + "/api/rtt_update")));
    const std::string smuggled =
        "GET /static/secret.json HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n";
    json headers = json::array({json::array({"X-Kept", "yes"})});
    for (const char* name :
         {"Content-Length", "Host", "Transfer-Encoding", "Connection", "Keep-Alive", "Upgrade",
          "TE", "Trailer", "Expect", "Proxy-Authorization", "proxy-connection", "content-length"}) {
        // Host gets a foreign name and every other listed header gets "0", including a lowercase
        // duplicate of Content-Length.
        headers.push_back(json::array({name, std::string(name) == "Host" ? "evil.example" : "0"}));
    }
    json config = fetch_config("/api/rtt_update", "POST");
    config["clientConfig"]["headers"] = headers;
    // The body is the text of a complete second HTTP request, sent as byte values. It must arrive
    // as body bytes, not be read as a request.
    config["clientConfig"]["data"] = json(std::vector<unsigned>(smuggled.begin(), smuggled.end()));
    // Two exchanges check that the connection is still correctly framed after the first one.
    for (int exchange = 0; exchange < 2; ++exchange) {
        const json head = call_ok("fetch_send", {{"rid", call_ok("fetch", config)}});
        EXPECT_EQ(head["status"], 200);
        read_all(head["rid"]);
    }
    // Both exchanges went over the kept-alive connection as exactly one request each.
    const json requests = service.requests();
    ASSERT_EQ(requests.size(), 2u) << requests.dump();
    for (const json& request : requests) {
        EXPECT_EQ(request["path"], "/api/rtt_update");
        EXPECT_EQ(request["body"], smuggled);
        std::map<std::string, std::string> seen;
        for (const json& header : request["headers"]) {
            seen[header[0].get<std::string>()] = header[1].get<std::string>();
        }
        // Host must be the real host and port and Content-Length the true body length, whatever
        // the page supplied.
        EXPECT_EQ(seen["Host"], service.origin().substr(std::string("http://").size()));
        EXPECT_EQ(seen["Content-Length"], std::to_string(smuggled.size()));
        EXPECT_EQ(seen["X-Kept"], "yes");
        for (const char* dropped : {"Transfer-Encoding", "Connection", "Keep-Alive", "Upgrade",
                                    "TE", "Trailer", "Expect", "Proxy-Authorization"}) {
            EXPECT_EQ(seen.count(dropped), 0u) << dropped;
        }
    }
    // The same client port on both requests shows that they shared one kept-alive connection.
    EXPECT_EQ(requests[0]["client_port"], requests[1]["client_port"]);
}

TEST_F(HttpPluginTest, CancelledRequestsAndBodiesEnd) {
    // Cancelled before it is sent.
    const json rid = call_ok("fetch", fetch_config("/static/x"));
    EXPECT_TRUE(call("fetch_cancel", {{"rid", rid}}).ok);
    // Cancelling before sending releases the request id, so `fetch_send` on it fails.
    EXPECT_FALSE(call("fetch_send", {{"rid", rid}}).ok);

    // Cancelled while the server has not answered yet.
    service.set_file("slow.json", "{}");
    service.add_fault("/static/slow.json", {{"delay_ms", 5000}, {"times", 1}});
    const json slow = call_ok("fetch", fetch_config("/static/slow.json"));
    AwaitedAnswer sent;
    plugin.invoke("fetch_send", sent.invocation("fetch_send", {{"rid", slow}}),
                  CallSite{.app = app, .window_label = "main"});
    // The 200 ms pause leaves time for the request to be sent while the service is still holding
    // its answer for 5 s. Cancelling then makes the pending `fetch_send` answer "Request
    // cancelled".
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(call("fetch_cancel", {{"rid", slow}}).ok);
    const Reply cancelled = sent.wait();
    EXPECT_FALSE(cancelled.ok);
    EXPECT_EQ(cancelled.body, "Request cancelled");

    // A body abandoned halfway.
    service.set_file("big.json", std::string(1'000'000, 'y'));
    const json head = send("/static/big.json");
    // One read starts the body. After `fetch_cancel_body` the id is gone, so further reads fail.
    call_ok("fetch_read_body", {{"rid", head["rid"]}});
    EXPECT_TRUE(call("fetch_cancel_body", {{"rid", head["rid"]}}).ok);
    EXPECT_FALSE(call("fetch_read_body", {{"rid", head["rid"]}}).ok);
}

}  // namespace
}  // namespace tarnwell::shell
