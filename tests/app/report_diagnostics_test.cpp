/*
 * Tests get_report_diagnostics on an AppState set to 7 concurrent pings and a fresh diagnostics
 * state. It checks the report's key order and fixed members and the ordering of node_pings by
 * unsigned sid. It also checks that the results text is reused only until the next
 * replace_results, and the error texts for each poisoned lock. sort_ping_results_by_sid is tested
 * separately for stability.
 */
#include "app/report_diagnostics.hpp"

#include <gtest/gtest.h>

#include "relay/recorders.hpp"
#include "support/json_writer.hpp"
#include "testkit/poison.hpp"
#include "testkit/test_app.hpp"

namespace tarnwell {
namespace {

class ReportDiagnostics : public ::testing::Test {
  protected:
    // The report as its text and as the value that text reads back as.
    std::pair<std::string, nlohmann::json> report() {
        // On failure, value_or substitutes "" and "null", so parsing still succeeds and the
        // failure shows through the EXPECT above rather than as an exception.
        auto text = get_report_diagnostics(state, diagnostics, app.handle());
        EXPECT_TRUE(text) << text.error();
        return {text.value_or(""), nlohmann::json::parse(text.value_or("null"))};
    }

    testing::TestApp app;
    AppState state{7};
    DiagnosticsState diagnostics = new_diagnostics_state();
};

TEST_F(ReportDiagnostics, HoldsTheSevenMembersInKeyOrder) {
    const auto [text, object] = report();
    EXPECT_TRUE(
        text.starts_with(R"({"architecture":"x86_64","concurrent_pings":7,"node_pings":[],"os":")"))
        << text;
    EXPECT_TRUE(text.ends_with(R"(,"version":")" + app.handle().version() + R"("})")) << text;
    std::vector<std::string> keys;
    for (const auto& [key, member] : object.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"architecture", "concurrent_pings", "node_pings",
                                              "os", "relay_measurement", "runtime", "version"}));
    EXPECT_EQ(object["os"], build_os);
    EXPECT_EQ(object["relay_measurement"]["status"], "not_started");
    EXPECT_TRUE(object["runtime"].contains("uptime_ms"));
}

// 4000000000 exceeds the largest signed 32-bit value, 2147483647, so a signed comparison would
// sort it first; the expected order puts it last.
TEST_F(ReportDiagnostics, ListsResultsByUnsignedSid) {
    (*state.lock())
        ->replace_results({{.sid = 40, .rtt_count = 1, .rtt_avg = 1},
                           {.sid = 4000000000U, .rtt_count = 2, .rtt_avg = 2},
                           {.sid = 7, .rtt_count = 3, .rtt_avg = 3},
                           {.sid = 1000, .rtt_count = 4, .rtt_avg = 4}});
    const auto [text, object] = report();
    std::vector<std::uint32_t> sids;
    for (const auto& result : object["node_pings"]) {
        sids.push_back(result["sid"]);
    }
    EXPECT_EQ(sids, (std::vector<std::uint32_t>{7, 40, 1000, 4000000000U}));
    // An integral average of 3 is written as 3.0, an unset stddev as 0.0, and the member keys come
    // out in alphabetical order.
    EXPECT_EQ(object["node_pings"][0].dump(),
              R"({"rtt_avg":3.0,"rtt_count":3,"rtt_stddev":0.0,"sid":7})");
}

// The results are written once per round and reused: the text must stay the one the generic
// object writes, and a new round must replace it.
TEST_F(ReportDiagnostics, ReusesTheResultsOfTheLatestRoundOnly) {
    (*state.lock())
        ->replace_results({{.sid = 9, .rtt_count = 2, .rtt_avg = 0.25, .rtt_stddev = 0.1},
                           {.sid = 3, .rtt_count = 1, .rtt_avg = 12}});
    const auto [first, first_value] = report();
    // Writing the parsed value back with to_compact_text must reproduce the report text byte for
    // byte, so the reused results text cannot drift from the generic writer.
    EXPECT_EQ(first, json::to_compact_text(first_value));
    EXPECT_NE(first.find(R"("node_pings":[{"rtt_avg":12.0,"rtt_count":1,"rtt_stddev":0.0,"sid":3},)"
                         R"({"rtt_avg":0.25,"rtt_count":2,"rtt_stddev":0.1,"sid":9}],"os":)"),
              std::string::npos)
        << first;
    EXPECT_EQ(report().second["node_pings"], first_value["node_pings"]);

    (*state.lock())->concurrent_pings = 11;
    // A changed setting appears in the very next report, even though no new round of results was
    // recorded.
    EXPECT_EQ(report().second["concurrent_pings"], 11) << "only the results are reused";
    (*state.lock())->replace_results({{.sid = 5, .rtt_count = 1, .rtt_avg = 1}});
    EXPECT_EQ(report().second["node_pings"].dump(),
              R"([{"rtt_avg":1.0,"rtt_count":1,"rtt_stddev":0.0,"sid":5}])");
    (*state.lock())->replace_results({});
    EXPECT_EQ(report().second["node_pings"], nlohmann::json::array());
}

TEST_F(ReportDiagnostics, AnswersAnErrorTextForAnUnusableLock) {
    testing::poison(diagnostics);
    EXPECT_EQ(get_report_diagnostics(state, diagnostics, app.handle()).error(),
              "Could not read runtime diagnostics");
    // The failed diagnostics read must leave the app state lock released, which state.lock()
    // succeeding here shows.
    EXPECT_TRUE(state.lock()) << "the app state is released again";
    testing::poison(state);
    EXPECT_EQ(get_report_diagnostics(state, diagnostics, app.handle()).error(),
              "Could not read app settings");
}

// The two sid 2 entries must keep their input order (rtt_count 1, then 2) after sid 1 moves to the
// front.
TEST(SortPingResultsBySid, IsStable) {
    std::vector<PingResult> results{
        {.sid = 2, .rtt_count = 1}, {.sid = 1}, {.sid = 2, .rtt_count = 2}};
    sort_ping_results_by_sid(results);
    EXPECT_EQ(results[0].sid, 1U);
    EXPECT_EQ(results[1].rtt_count, 1U);
    EXPECT_EQ(results[2].rtt_count, 2U);
}

}  // namespace
}  // namespace tarnwell
