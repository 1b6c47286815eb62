// Exchanges with a real loopback HTTP server: what is sent, what comes back, and how bodies
// stream.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <asio/strand.hpp>
#include <asio/thread_pool.hpp>
#include <asio/use_future.hpp>

#include "http/client.hpp"
#include "native/fake_service.hpp"
#include "native/run_coroutine.hpp"

namespace tarnwell::http {
namespace {

using ::testing::ElementsAre;
using testing::FakeService;
using ::testing::Not;
using testing::run_coroutine;

// Each test drives its coroutine to completion with run_coroutine against the fixture's
// FakeService on loopback.
class ClientExchange : public ::testing::Test {
  protected:
    // Builds a GET to a path on the fake. The ten-second time-out bounds the whole exchange, so a
    // hung server fails the test instead of stalling it.
    Request get(const std::string& path) const {
        Request request("GET", fake.origin() + path);
        request.timeout = std::chrono::seconds(10);
        return request;
    }
    // The head and the whole body of a GET (the body holds the error text when there is none).
    std::pair<ResponseHead, std::string> head_and_body(const std::string& path) {
        return run_coroutine([&]() -> asio::awaitable<std::pair<ResponseHead, std::string>> {
            auto response = co_await client.send(get(path));
            // If send fails there is no head, so the pair carries an empty ResponseHead and the
            // error message.
            if (!response) {
                co_return std::pair{ResponseHead{}, response.error().message};
            }
            // read_body drains the rest of the body. A failed read shows up as the text
            // "<failed>".
            auto text = co_await read_body(*response);
            co_return std::pair{response->head(), text.value_or("<failed>")};
        }());
    }

    FakeService fake;
    // Owns the HTTP engine the client sends through; it need not run.
    asio::io_context run_time;
    Client client{run_time};
};

TEST_F(ClientExchange, ReturnsTheHeadInOrderAndTheWholeBody) {
    fake.set_file("doc.json", R"({"a":1})", "\"tag-1\"");
    // Adds two header lines whose names differ only in case, to see how the client keeps both.
    fake.add_fault(
        "/static/doc.json",
        {{"raw_headers", nlohmann::json::array({{"X-Multi", "one"}, {"x-multi", "two"}})}});

    const auto [head, body] = head_and_body("/static/doc.json");

    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.reason, "OK");
    // head.url is the full URL that answered: the origin plus the path.
    EXPECT_EQ(head.url, fake.origin() + "/static/doc.json");
    // Lookup ignores case: "etag" finds ETag, and "CONTENT-TYPE" finds the fake's Content-Type.
    EXPECT_EQ(head.header("etag"), "\"tag-1\"");
    EXPECT_EQ(head.header("CONTENT-TYPE"), "application/json");
    std::vector<std::string> multi;
    // Both X-Multi lines are kept as separate entries in arrival order, not merged into one.
    for (const auto& header : head.headers) {
        if (header_names_equal(header.name, "x-multi")) {
            multi.push_back(header.value);
        }
    }
    EXPECT_THAT(multi, ElementsAre("one", "two"));
    EXPECT_EQ(body, R"({"a":1})");
}

// A hostile server's head: the client keeps reading it until the line that curl ends it with.
TEST_F(ClientExchange, TakesTheWholeHeadPastLinesThatOnlyLookLikeItsEnd) {
    // The raw head holds a line of spaces and a line holding a tab before the real blank line.
    // Neither one ends the head, and the second status line inside the head is dropped.
    fake.add_fault("/static/odd.json",
                   {{"raw_head",
                     "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n   \r\n"
                     "HTTP/1.1 500 Internal Server Error: no\r\nETag: \"v1\"\r\n\t\r\n"
                     "Content-Length: 2\r\n\r\n"},
                    {"body", "{}"}});
    const auto [head, body] = head_and_body("/static/odd.json");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.reason, "OK");
    // The inner status line is neither taken as the status nor kept as a header.
    EXPECT_EQ(head.headers, (HeaderList{{"Content-Type", "application/json"},
                                        {"ETag", "\"v1\""},
                                        {"Content-Length", "2"}}));
    EXPECT_EQ(body, "{}");
}

TEST_F(ClientExchange, SendsMethodHeadersAndBodyAsGiven) {
    Request post("POST", fake.origin() + "/api/rtt_update");
    // X-Blank holds only whitespace; the check below expects it to reach the server as an empty
    // value.
    post.headers = {{"Content-Type", "application/json"},
                    {"X-First", "1"},
                    {"X-Empty", ""},
                    {"X-Blank", " \t"}};
    // A 5000-byte body. fake.uploads() later lists this body and not the PUT's.
    post.body = std::string(5000, 'x');
    post.timeout = std::chrono::seconds(10);
    // The fake has no /other, so the PUT is answered with 404 rather than failing.
    Request put("PUT", fake.origin() + "/other");
    put.body = "raw";
    put.timeout = std::chrono::seconds(10);
    // Sends both requests in order on one coroutine; -1 records a send that failed.
    const auto statuses = run_coroutine([&]() -> asio::awaitable<std::vector<int>> {
        std::vector<int> seen;
        for (auto* request : {&post, &put}) {
            auto response = co_await client.send(*request);
            seen.push_back(response ? response->head().status : -1);
        }
        co_return seen;
    }());
    EXPECT_THAT(statuses, ElementsAre(200, 404));

    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 2U);
    const auto& sent = requests[0];
    EXPECT_EQ(sent["method"], "POST");
    EXPECT_EQ(sent["body"], post.body);
    std::vector<std::pair<std::string, std::string>> headers;
    // The fake records each header as a [name, value] pair.
    for (const auto& header : sent["headers"]) {
        headers.emplace_back(header[0], header[1]);
    }
    // Ours in order; nothing of curl's that would change the exchange (Expect, a form type).
    const auto position = [&](const std::string& name) {
        return std::ranges::find_if(headers, [&](const auto& h) { return h.first == name; }) -
               headers.begin();
    };
    // The client must keep the caller's header order.
    EXPECT_LT(position("Content-Type"), position("X-First"));
    EXPECT_LT(position("X-First"), position("X-Empty"));
    EXPECT_THAT(headers, ::testing::Contains(std::pair<std::string, std::string>{"X-Empty", ""}));
    EXPECT_THAT(headers, ::testing::Contains(std::pair<std::string, std::string>{"X-Blank", ""}));
    EXPECT_THAT(headers, ::testing::Contains(std::pair<std::string, std::string>{
                             "Content-Type", "application/json"}));
    // No Expect header is sent, even with a 5000-byte body.
    EXPECT_THAT(headers, Not(::testing::Contains(::testing::Key("Expect"))));
    EXPECT_EQ(requests[1]["method"], "PUT");
    EXPECT_EQ(requests[1]["body"], "raw");
    EXPECT_EQ(fake.uploads(), std::vector<std::string>{post.body});
}

TEST_F(ClientExchange, StreamsTheBodyPieceByPieceAsItArrives) {
    // Three chunks sent 100 ms apart. Each next_chunk must return one piece rather than the whole
    // body at the end.
    fake.add_fault(
        "/stream",
        {{"status", 200}, {"chunks", {"first", "second", "third"}}, {"chunk_delay_ms", 100}});
    const auto pieces = run_coroutine([&]() -> asio::awaitable<std::vector<std::string>> {
        std::vector<std::string> seen;
        auto response = co_await client.send(get("/stream"));
        for (;;) {
            // next_chunk yields an expected holding an optional. An error or an empty optional
            // ends the loop, and an empty optional means the body is complete.
            auto chunk = co_await response->next_chunk();
            if (!chunk || !*chunk) {
                break;
            }
            seen.push_back(**chunk);
        }
        co_return seen;
    }());
    EXPECT_THAT(pieces, ElementsAre("first", "second", "third"));
}

TEST_F(ClientExchange, StoppingEarlyAbandonsTheTransferAndTheClientCarriesOn) {
    // A 20 MiB body, far more than one chunk, so the transfer is still running when cancel is
    // called.
    fake.add_fault("/big", {{"status", 200}, {"pad_to", 20 * 1024 * 1024}});
    fake.set_file("small.txt", "small");
    const auto outcome =
        run_coroutine([&]() -> asio::awaitable<std::pair<std::size_t, std::string>> {
            std::size_t received = 0;
            {
                auto response = co_await client.send(get("/big"));
                auto chunk = co_await response->next_chunk();
                received = (*chunk)->size();
                // After cancel, the next read must fail with ErrorKind::cancelled instead of
                // delivering more data.
                response->cancel();
                auto after = co_await response->next_chunk();
                EXPECT_FALSE(after);
                EXPECT_EQ(after.error().kind, ErrorKind::cancelled);
            }
            // The response is gone at this point. The same client must still serve a new request
            // normally.
            auto next = co_await client.send(get("/static/small.txt"));
            co_return std::pair{received, (co_await read_body(*next)).value_or("<failed>")};
        }());
    // Some data arrived, but not the whole 20 MiB.
    EXPECT_GT(outcome.first, 0U);
    EXPECT_LT(outcome.first, 20U * 1024 * 1024);
    EXPECT_EQ(outcome.second, "small");
}

TEST_F(ClientExchange, ReusesTheConnectionForTheNextRequest) {
    fake.set_file("a.txt", "a");
    run_coroutine([&]() -> asio::awaitable<void> {
        // Each body is read in full before the next request, so the connection is free to be
        // reused.
        for (int i = 0; i < 3; ++i) {
            auto response = co_await client.send(get("/static/a.txt"));
            EXPECT_EQ(co_await read_body(*response), "a");
        }
    }());
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 3U);
    // Equal client ports seen by the fake mean all three requests went over one connection.
    EXPECT_EQ(requests[0]["client_port"], requests[1]["client_port"]);
    EXPECT_EQ(requests[1]["client_port"], requests[2]["client_port"]);
}

TEST_F(ClientExchange, FollowsRedirectsUpToTheLimit) {
    fake.set_file("target.txt", "arrived");
    // /hop1 redirects to /hop2, which redirects to the target: two hops in all.
    fake.add_fault("/hop1", {{"status", 302}, {"headers", {{"Location", "/hop2"}}}});
    fake.add_fault("/hop2", {{"status", 301}, {"headers", {{"Location", "/static/target.txt"}}}});

    struct Outcome {
        std::string followed_url;
        std::string followed_body;
        int unfollowed_status = 0;
        std::string unfollowed_location;
        std::string over_limit_error;
    };
    const auto outcome = run_coroutine([&]() -> asio::awaitable<Outcome> {
        Outcome seen;
        // The default redirect_limit follows both hops, and head().url then reports the final URL.
        auto followed = co_await client.send(get("/hop1"));
        seen.followed_url = followed->head().url;
        seen.followed_body = (co_await read_body(*followed)).value_or("<failed>");

        auto no_follow = get("/hop1");
        // A limit of 0 returns the first 302 as the answer, with its Location header intact.
        no_follow.redirect_limit = 0;
        auto unfollowed = co_await client.send(no_follow);
        seen.unfollowed_status = unfollowed->head().status;
        seen.unfollowed_location = std::string(unfollowed->head().header("location").value_or(""));

        auto limited = get("/hop1");
        // A limit of 1 allows one hop, so the second redirect makes send fail with curl's message.
        limited.redirect_limit = 1;
        auto over = co_await client.send(limited);
        seen.over_limit_error = over ? "<answered>" : over.error().message;
        co_return seen;
    }());
    EXPECT_EQ(outcome.followed_url, fake.origin() + "/static/target.txt");
    EXPECT_EQ(outcome.followed_body, "arrived");
    EXPECT_EQ(outcome.unfollowed_status, 302);
    EXPECT_EQ(outcome.unfollowed_location, "/hop2");
    EXPECT_EQ(outcome.over_limit_error, "Number of redirects hit maximum amount");
}

TEST_F(ClientExchange, CompletesOnTheAwaitingCoroutinesExecutor) {
    fake.set_file("a.txt", "a");
    // Four pool threads behind a strand. Wherever the transfer finishes, every resumption after
    // send and after read_body must land back on the strand.
    asio::thread_pool pool(4);
    auto strand = asio::make_strand(pool);
    auto done = asio::co_spawn(
        strand,
        [&]() -> asio::awaitable<int> {
            int on_strand = 0;
            for (int i = 0; i < 5; ++i) {
                auto response = co_await client.send(get("/static/a.txt"));
                // Checked once after each await. Five rounds times two checks give 10 only if
                // every resumption ran on the strand.
                on_strand += strand.running_in_this_thread() ? 1 : 0;
                co_await read_body(*response);
                on_strand += strand.running_in_this_thread() ? 1 : 0;
            }
            co_return on_strand;
        },
        asio::use_future);
    // A bounded wait, so a coroutine that is never resumed fails the test instead of hanging it.
    ASSERT_EQ(done.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(done.get(), 10);
    pool.join();
}

}  // namespace
}  // namespace tarnwell::http
