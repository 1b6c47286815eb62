// The result upload against the loopback web service.

#include "relay/upload_ping_results.hpp"

#include <gtest/gtest.h>

#include <asio/io_context.hpp>

#include "native/run_coroutine.hpp"
#include "relay_fixture.hpp"
#include "support/json_reader.hpp"

namespace tarnwell {
namespace {

using testing::run_coroutine;

// Two results with distinct values; the first test expects them serialized in this order, with
// 12.0 and 0.0 keeping their decimals.
const std::vector<PingResult> results{
    {.sid = 7, .rtt_count = 2, .rtt_avg = 31.25, .rtt_stddev = 0.75},
    {.sid = 9, .rtt_count = 1, .rtt_avg = 12.0, .rtt_stddev = 0.0}};

// Each test gets a fresh fake service, diagnostics state and client.
class UploadPingResults : public ::testing::Test {
  protected:
    // Records a started cycle, round 0 started and finished, and that round's results before each
    // test, so that upload_record has a last round to read the upload from.
    UploadPingResults() {
        EXPECT_TRUE(record_cycle_started(diagnostics, 5));
        EXPECT_TRUE(record_round_started(diagnostics, 0));
        EXPECT_TRUE(record_round_finished(diagnostics));
        EXPECT_TRUE(record_round_results(diagnostics, results));
    }

    // Runs the upload coroutine to completion. The outer expected reports internal failures, and
    // the inner UploadOutcome is what tests check. On an internal failure it records a test
    // failure and returns an error outcome, so callers still have a value to compare.
    UploadOutcome upload(const std::string& origin) {
        auto outcome = run_coroutine(upload_ping_results(
            client, diagnostics, results, ServiceEndpoint(origin, std::chrono::seconds(10))));
        // The streamed text is evaluated only when the expectation fails, so error() is read only
        // when there is an error.
        EXPECT_TRUE(outcome.has_value()) << "internal error: " << outcome.error().message;
        return outcome.value_or(UploadOutcome(std::unexpect, "<internal error>"));
    }
    UploadOutcome upload() { return upload(fake.origin()); }

    // Returns the upload diagnostics of the current cycle's last round. If none was recorded, it
    // fails the test and returns a default record so the field comparisons do not crash.
    RequestDiagnostics upload_record() const {
        const auto cycle = current_cycle(diagnostics);
        EXPECT_TRUE(!cycle.rounds.empty() && cycle.rounds.back().upload);
        return cycle.rounds.empty() ? RequestDiagnostics{}
                                    : cycle.rounds.back().upload.value_or(RequestDiagnostics{});
    }

    testing::FakeService fake;
    DiagnosticsState diagnostics = new_diagnostics_state();
    // Owns the HTTP engine the client sends through; it need not run.
    asio::io_context run_time;
    // Declared after run_time because it is constructed from it.
    http::Client client{run_time};
};

// The body must be compact JSON with no spaces, hold both results in order, and be sent as a POST
// to /api/rtt_update with a JSON content type.
TEST_F(UploadPingResults, PostsTheResultsAsOneCompactJsonArray) {
    ASSERT_TRUE(upload());
    ASSERT_EQ(fake.uploads(), std::vector<std::string>{
                                  R"([{"sid":7,"rtt_count":2,"rtt_avg":31.25,"rtt_stddev":0.75},)"
                                  R"({"sid":9,"rtt_count":1,"rtt_avg":12.0,"rtt_stddev":0.0}])"});
    const auto request = fake.requests().at(0);
    EXPECT_EQ(request["method"], "POST");
    EXPECT_EQ(request["path"], "/api/rtt_update");
    // Headers are name/value pairs; any_of lets other headers appear alongside.
    EXPECT_TRUE(std::ranges::any_of(request["headers"], [](const auto& h) {
        return h[0] == "Content-Type" && h[1] == "application/json";
    }));
    const auto record = upload_record();
    EXPECT_EQ(record.stage, RequestStage::response);
    EXPECT_EQ(record.http_status, 200);
    EXPECT_EQ(record.api_status, 200U);
}

// Only a JSON object whose status is the integer 200 succeeds; "200", 200.0, -1 and a bare array
// fail. The error reads "API status Some(n)|None: text", using the error field only when it is a
// string. api_status is recorded for 201 and 500 but not for -1, "200" or 200.0.
TEST_F(UploadPingResults, ReplyMustBeJsonWhoseStatusIsTheInteger200) {
    struct Case {
        nlohmann::json fault;
        std::optional<std::string> error;  // none: success
        std::optional<std::uint64_t> api_status;
    };
    const std::vector<Case> cases{
        {{{"body", R"({"error":"ignored","status":200,"more":[1,{"x":null}]})"}},
         std::nullopt,
         200},
        {{{"body", R"({"status":"200"})"}},
         "API status None: Missing or unsuccessful status",
         std::nullopt},
        {{{"body", R"({"status":200.0})"}},
         "API status None: Missing or unsuccessful status",
         std::nullopt},
        {{{"body", R"({"status":-1,"error":"negative"})"}},
         "API status None: negative",
         std::nullopt},
        {{{"body", R"([200])"}}, "API status None: Missing or unsuccessful status", std::nullopt},
        {{{"body", R"({"status":201})"}},
         "API status Some(201): Missing or unsuccessful status",
         201},
        {{{"body", R"({"status":500,"error":"maintenance"})"}},
         "API status Some(500): maintenance",
         500},
        {{{"body", R"({"status":500,"error":42})"}},
         "API status Some(500): Missing or unsuccessful status",
         500},
        {{{"body", "not json"}},
         "Invalid upload response: " + json::read_any("not json").error().message,
         std::nullopt},
    };
    for (const auto& c : cases) {
        // Labels any failure with the case's fault JSON.
        SCOPED_TRACE(c.fault.dump());
        // Clears the previous case's fault and recorded traffic.
        fake.reset();
        ASSERT_TRUE(record_round_results(diagnostics, results));  // a fresh upload record
        fake.add_fault("/api/rtt_update", c.fault);
        const auto outcome = upload();
        if (c.error) {
            ASSERT_FALSE(outcome);
            EXPECT_EQ(outcome.error(), *c.error);
        } else {
            EXPECT_TRUE(outcome) << outcome.error();
        }
        EXPECT_EQ(upload_record().api_status, c.api_status);
    }
}

// A non-2xx status, including 302, fails with "HTTP <code> <phrase>" even though the body would
// pass; the HTTP status is recorded and api_status stays empty.
TEST_F(UploadPingResults, AnswerOutside2xxFailsWithItsStandardPhraseUnread) {
    for (const auto& [status, text] : std::vector<std::pair<int, std::string>>{
             {404, "HTTP 404 Not Found"}, {502, "HTTP 502 Bad Gateway"}, {302, "HTTP 302 Found"}}) {
        fake.reset();
        ASSERT_TRUE(record_round_results(diagnostics, results));
        fake.add_fault("/api/rtt_update", {{"status", status}, {"body", R"({"status":200})"}});
        const auto outcome = upload();
        ASSERT_FALSE(outcome);
        EXPECT_EQ(outcome.error(), text);
        const auto record = upload_record();
        EXPECT_EQ(record.http_status, status);
        EXPECT_EQ(record.api_status, std::nullopt);
    }
}

// The limit is 8192 bytes inclusive. The 14-byte reply padded to 8192 passes and 8193 fails. In
// chunks, 14+4000+4000+193 = 8207 fails and 14+4000+4178 = 8192 passes.
TEST_F(UploadPingResults, ReplyOfMoreThan8KiBIsAbandoned) {
    const std::string ok = R"({"status":200})";
    struct Case {
        nlohmann::json fault;
        bool accepted;
    };
    const std::vector<Case> cases{
        {{{"body", ok}, {"pad_to", 8192}}, true},
        {{{"body", ok}, {"pad_to", 8193}}, false},
        // Without a length up front: pieces that only together pass the limit.
        {{{"chunks", {ok + std::string(4000, ' '), std::string(4000, ' '), std::string(193, ' ')}}},
         false},
        {{{"chunks", {ok + std::string(4000, ' '), std::string(4178, ' ')}}}, true},
        {{{"body", ok}, {"pad_to", 10 * 1024 * 1024}}, false},
    };
    for (const auto& c : cases) {
        fake.reset();
        ASSERT_TRUE(record_round_results(diagnostics, results));
        fake.add_fault("/api/rtt_update", c.fault);
        const auto outcome = upload();
        if (c.accepted) {
            EXPECT_TRUE(outcome) << outcome.error();
        } else {
            ASSERT_FALSE(outcome);
            // Every oversized case gives the same text and leaves api_status empty.
            EXPECT_EQ(outcome.error(), upload_reply_too_large_text);
            EXPECT_EQ(upload_record().api_status, std::nullopt);
        }
    }
}

// When the connection fails, the client's own error text is returned, the stage stays at request,
// and no HTTP status is recorded.
TEST_F(UploadPingResults, UnreachableServiceGivesTheClientsText) {
    const auto outcome = upload(closed_origin());
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), "Couldn't connect to server");
    const auto record = upload_record();
    EXPECT_EQ(record.stage, RequestStage::request);
    EXPECT_EQ(record.http_status, std::nullopt);
}

}  // namespace
}  // namespace tarnwell
