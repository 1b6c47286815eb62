// How exchanges fail: refused connections, silent and slow servers, cancellation, bad requests.

#include <gtest/gtest.h>

#include <asio/experimental/awaitable_operators.hpp>
#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "http/client.hpp"
#include "native/fake_service.hpp"
#include "native/run_coroutine.hpp"
#include "support/async_runtime.hpp"

namespace tarnwell::http {
namespace {

using namespace std::chrono_literals;
using namespace asio::experimental::awaitable_operators;
using testing::FakeService;
using testing::run_coroutine;

Request request_to(std::string url) {
    Request request("GET", std::move(url));
    request.timeout = 5s;
    return request;
}

class ClientFailure : public ::testing::Test {
  protected:
    Request get(const std::string& path, std::chrono::milliseconds timeout = 10s) const {
        Request request("GET", fake.origin() + path);
        request.timeout = timeout;
        return request;
    }

    // The head of the answer, or the failure.
    std::expected<ResponseHead, Error> send(Request request) {
        return run_coroutine([&]() -> asio::awaitable<std::expected<ResponseHead, Error>> {
            auto response = co_await client.send(std::move(request));
            if (!response) {
                co_return std::unexpected(response.error());
            }
            co_return response->head();
        }());
    }

    FakeService fake;
    // Owns the HTTP engine the client sends through; it need not run.
    asio::io_context run_time;
    Client client{run_time};
};

TEST_F(ClientFailure, RefusedConnectionGivesCurlsText) {
    // A port the fake held and gave up is as closed as any.
    std::uint16_t closed_port = 0;
    {
        FakeService gone;
        closed_port = gone.port();
    }
    auto response = send(request_to("http://127.0.0.1:" + std::to_string(closed_port) + "/"));
    ASSERT_FALSE(response);
    EXPECT_EQ(response.error().kind, ErrorKind::transport);
    EXPECT_EQ(response.error().message, "Couldn't connect to server");
}

TEST_F(ClientFailure, SilentServerRunsOutTheWholeExchangeTimeOut) {
    fake.add_fault("/silent", {{"silent", true}});
    auto response = send(get("/silent", 300ms));
    ASSERT_FALSE(response);
    EXPECT_EQ(response.error().kind, ErrorKind::timeout);
    EXPECT_EQ(response.error().message, "Timeout was reached");
}

TEST_F(ClientFailure, TimeOutCoversTheBodyWhetherOrNotItIsBeingRead) {
    // The head comes at once; the body would come only after the time-out.
    fake.add_fault("/stalled", {{"status", 200}, {"body", "late"}, {"stall_body_ms", 3000}});
    const auto outcome = run_coroutine([&]() -> asio::awaitable<std::pair<int, std::string>> {
        auto response = co_await client.send(get("/stalled", 400ms));
        const int status = response ? response->head().status : -1;
        // Nobody reads for a while: the transfer is held back, but its clock runs on.
        asio::steady_timer pause(co_await asio::this_coro::executor, 800ms);
        co_await pause.async_wait(asio::use_awaitable);
        auto body = co_await read_body(*response);
        co_return std::pair{status, body ? "<body>" : body.error().message};
    }());
    EXPECT_EQ(outcome.first, 200);
    EXPECT_EQ(outcome.second, "Timeout was reached");
}

TEST_F(ClientFailure, CancellingTheAwaitingCoroutineAbandonsTheRequest) {
    fake.add_fault("/silent", {{"silent", true}, {"times", 1}});
    fake.set_file("after.txt", "after");
    const auto outcome =
        run_coroutine([&]() -> asio::awaitable<std::pair<std::size_t, std::string>> {
            asio::steady_timer timer(co_await asio::this_coro::executor, 200ms);
            auto raced =
                co_await (client.send(get("/silent")) || timer.async_wait(asio::use_awaitable));
            auto next = co_await client.send(get("/static/after.txt"));
            co_return std::pair{raced.index(), (co_await read_body(*next)).value_or("<failed>")};
        }());
    EXPECT_EQ(outcome.first, 1U);  // the timer won; the request gave way
    EXPECT_EQ(outcome.second, "after");
}

TEST_F(ClientFailure, MalformedRequestsAreRefusedBeforeAnythingIsSent) {
    struct Case {
        std::string method;
        Header header;
        const char* text;
    };
    const std::vector<Case> cases{
        {"GET", {"If-None-Match", "\"tag\"\n"}, invalid_header_value_text},
        {"GET", {"Bad Name", "x"}, invalid_header_name_text},
        {"GE T", {"X-Fine", "x"}, invalid_method_text},
    };
    for (const auto& c : cases) {
        Request request(c.method, fake.origin() + "/");
        request.headers.push_back(c.header);
        auto response = send(request);
        ASSERT_FALSE(response);
        EXPECT_EQ(response.error().kind, ErrorKind::request);
        EXPECT_EQ(response.error().message, c.text);
    }
    EXPECT_TRUE(fake.requests().empty());
}

TEST_F(ClientFailure, OnlyWebSchemesAreFetched) {
    auto response = send(request_to("file:///etc/hostname"));
    ASSERT_FALSE(response);
    EXPECT_EQ(response.error().message, "Unsupported protocol");
}

// The end of the program: the workers stop first, then the run time's services shut down, the
// HTTP engine among them, then the run time goes. A task still waiting on a reply must then be
// destroyed with the run time and never resumed; the transfer thread must not hold it (nor reach
// the run time) once the run time is gone.
TEST(ClientAtExit, WaitingTasksAreDestroyedWithTheRunTimeAndNeverResumed) {
    FakeService fake;
    fake.add_fault("/silent", {{"silent", true}});
    auto runtime = std::make_unique<AsyncRuntime>(2);
    std::atomic<bool> resumed = false;
    auto frame_alive = std::make_shared<int>(0);
    const std::weak_ptr<int> frame_watch = frame_alive;
    runtime->spawn_detached([](Client client, Request request, std::shared_ptr<int> /*in frame*/,
                               std::atomic<bool>& done) -> asio::awaitable<void> {
        auto response = co_await client.send(std::move(request));
        done = true;
    }(Client(runtime->context()), request_to(fake.origin() + "/silent"), std::move(frame_alive),
                                                        resumed));
    for (int tries = 0; fake.requests().empty() && tries < 500; ++tries) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(fake.requests().size(), 1U) << "the request never reached the server";

    runtime.reset();
    EXPECT_TRUE(frame_watch.expired()) << "the waiting task outlived the run time";
    EXPECT_FALSE(resumed);
}

// The page's HTTP plug-in may still hold a body when the run time has gone.
TEST(ClientAtExit, AResponseKeptPastTheRunTimeCanStillBeDropped) {
    FakeService fake;
    fake.add_fault("/stalled", {{"status", 200}, {"body", "late"}, {"stall_body_ms", 3000}});
    std::optional<Response> kept;
    {
        asio::io_context run_time;
        kept = run_coroutine([&]() -> asio::awaitable<std::optional<Response>> {
            auto response = co_await Client(run_time).send(request_to(fake.origin() + "/stalled"));
            co_return response ? std::optional(std::move(*response)) : std::nullopt;
        }());
    }
    ASSERT_TRUE(kept.has_value()) << "the head never came";
    EXPECT_EQ(kept->head().status, 200);
    kept.reset();  // abandons its transfer on the stopped engine
}

}  // namespace
}  // namespace tarnwell::http
