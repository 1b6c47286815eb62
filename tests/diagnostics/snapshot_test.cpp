/*
 * Checks the JSON that diagnostics_snapshot builds from a locked diagnostics state. That JSON has
 * a runtime object with uptime and timestamps, and a relay_measurement object with counters, the
 * fixed method description and recent cycles. Tests drive recorders on manual clocks, take a
 * snapshot and compare compact texts against ordered golden objects, so key order is checked along
 * with values. Timings still running are completed at snapshot time from the monotonic clock
 * without touching the stored record, and wall times before the epoch read 0.
 */
#include "diagnostics/snapshot.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "diagnostics_fixture.hpp"
#include "support/json_writer.hpp"
#include "tarnwell/build_config.hpp"

namespace tarnwell::testing {
namespace {

using namespace std::chrono_literals;

// The expected text, written readably: ordered_json keeps the keys as written here, so comparing
// compact texts also compares the key order of every object.
std::string compact_golden(std::string_view golden) {
    std::string text(golden);
    const std::string origin(build_config::api_origin);
    // Every @API@ marker becomes the build's API origin; the search resumes where the inserted
    // text begins, and 5 is the marker's length.
    for (auto at = text.find("@API@"); at != std::string::npos; at = text.find("@API@", at)) {
        text.replace(at, 5, origin);
    }
    // Parsing and rewriting compactly drops the golden's layout, leaving only keys, their order
    // and values to compare.
    return json::to_compact_text(nlohmann::ordered_json::parse(text));
}

// The fixed description of the measurement method, expected verbatim inside every
// relay_measurement below.
constexpr const char* golden_method = R"({
  "aggregation": "cumulative successful samples per node within each cycle; population standard deviation",
  "cycle_delay_ms": 3600000,
  "fallback": "TCP connect after UDP failure",
  "nodes_url": "@API@/static/staticnodes.json",
  "port": 10007,
  "primary": "UDP echo",
  "request_timeout_ms": 30000,
  "round_delay_ms": 100,
  "rounds": 3,
  "tcp_timeout_ms": 1000,
  "udp_timeout_ms": 1000,
  "upload_policy": "after each round when cumulative results are nonempty; no immediate retry",
  "upload_url": "@API@/api/rtt_update"
})";

class SnapshotTest : public DiagnosticsTest {
  protected:
    // Snapshots are built from the locked state, so the record cannot change while one is taken.
    [[nodiscard]] DiagnosticsSnapshot snapshot() const {
        return diagnostics_snapshot(*state.lock());
    }
};

TEST_F(SnapshotTest, FreshState) {
    // On a fresh state the collected and started stamps are both the fixture's start, and uptime
    // is 0.
    const auto taken = snapshot();
    EXPECT_EQ(json::to_compact_text(taken.runtime),
              R"({"collected_at_unix_ms":1700000000123,"started_at_unix_ms":1700000000123,)"
              R"("uptime_ms":0})");
    EXPECT_EQ(json::to_compact_text(taken.relay_measurement), compact_golden(R"({
      "cycles_completed": 0,
      "cycles_started": 0,
      "fatal_error": null,
      "method": )" + std::string(golden_method) + R"(,
      "next_cycle_at_unix_ms": null,
      "recent_cycles": [],
      "results_cycle_id": null,
      "status": "not_started"
    })"));
}

TEST_F(SnapshotTest, CycleInTheMiddleOfItsSecondRound) {
    // A failed first cycle, then one with a 200 ms fetch, a finished round with its upload and a
    // round still running.
    clocks->advance(1000ms);
    // The 1000 ms step puts both cycles' starts at 1700000001123; cycle 1 fails at once, and only
    // its id is checked below.
    record_cycle_started(state, 5);
    record_cycle_failed(state, "refused");
    record_cycle_started(state, 8);
    record_fetch_http_status(state, 200);
    record_nodes_from_network(state);
    record_fetch_stage(state, RequestStage::response_parse);
    record_fetch_api_status(state, 200);
    record_fetch_stage(state, RequestStage::cache_write);
    // The fetch runs from 1123 to 1323, and round 1 starts at 1323.
    clocks->advance(200ms);
    record_fetch_succeeded(state, node_list(2));
    record_round_started(state, 0);
    record_udp_probe(state, node(1), ProbeOutcome(3ms));
    record_node_completed(state);
    clocks->advance(5ms);
    // Node 2's UDP timeout is stamped 1328; 20 ms more end round 1 at 1348, after 25 ms.
    record_udp_probe(state, node(2), ProbeOutcome(std::unexpected("timeout")));
    record_tcp_probe(state, node(2), ProbeOutcome(4ms));
    record_node_completed(state);
    clocks->advance(20ms);
    record_round_finished(state);
    record_round_results(state, {result(1, 1), result(2, 1)});
    record_upload_http_status(state, 200);
    record_upload_api_status(state, 200);
    // The upload runs 30 ms from the round's end, 1348 to 1378, and round 2 starts at 1378.
    clocks->advance(30ms);
    record_upload_result(state, {});
    record_round_started(state, 1);
    clocks->advance(100ms);

    const auto taken = snapshot();
    // Collected at 1478; uptime 1355 is the sum of every step, 1000 + 200 + 5 + 20 + 30 + 100.
    EXPECT_EQ(json::to_compact_text(taken.runtime),
              R"({"collected_at_unix_ms":1700000001478,"started_at_unix_ms":1700000000123,)"
              R"("uptime_ms":1355})");
    const auto cycles = taken.relay_measurement.at("recent_cycles");
    ASSERT_EQ(cycles.size(), 2U);
    EXPECT_EQ(cycles[0].at("id"), 1);
    // The running cycle and round 2 report elapsed times measured up to the snapshot, 355 and 100
    // ms, with null finish stamps.
    EXPECT_EQ(json::to_compact_text(cycles[1]), compact_golden(R"({
      "concurrent_pings": 8,
      "fetch": {
        "api_status": 200,
        "error": null,
        "http_status": 200,
        "stage": "cache_write",
        "status": "succeeded",
        "timing": {"elapsed_ms": 200, "finished_at_unix_ms": 1700000001323, "started_at_unix_ms": 1700000001123}
      },
      "id": 2,
      "node_count": 2,
      "nodes_source": "network",
      "rounds": [
        {
          "completed_nodes": 2,
          "recent_errors": [
            {"message": "timeout", "protocol": "UDP", "sid": 2, "time_unix_ms": 1700000001328}
          ],
          "round": 1,
          "tcp_failures": 0,
          "tcp_successes": 1,
          "timing": {"elapsed_ms": 25, "finished_at_unix_ms": 1700000001348, "started_at_unix_ms": 1700000001323},
          "udp_failures": 1,
          "udp_successes": 1,
          "upload": {
            "api_status": 200,
            "error": null,
            "http_status": 200,
            "stage": "response",
            "status": "succeeded",
            "timing": {"elapsed_ms": 30, "finished_at_unix_ms": 1700000001378, "started_at_unix_ms": 1700000001348}
          },
          "upload_result_count": 2,
          "upload_sample_count": 2,
          "upload_status": "succeeded"
        },
        {
          "completed_nodes": 0,
          "recent_errors": [],
          "round": 2,
          "tcp_failures": 0,
          "tcp_successes": 0,
          "timing": {"elapsed_ms": 100, "finished_at_unix_ms": null, "started_at_unix_ms": 1700000001378},
          "udp_failures": 0,
          "udp_successes": 0,
          "upload": null,
          "upload_result_count": 0,
          "upload_sample_count": 0,
          "upload_status": "not_started"
        }
      ],
      "status": "pinging",
      "timing": {"elapsed_ms": 355, "finished_at_unix_ms": null, "started_at_unix_ms": 1700000001123}
    })"));

    // Cycles were checked above, so they are removed to compare the rest of the relay object
    // against its golden.
    auto relay_without_cycles = taken.relay_measurement;
    relay_without_cycles.erase("recent_cycles");
    EXPECT_EQ(json::to_compact_text(relay_without_cycles), compact_golden(R"({
      "cycles_completed": 0,
      "cycles_started": 2,
      "fatal_error": null,
      "method": )" + std::string(golden_method) + R"(,
      "next_cycle_at_unix_ms": null,
      "results_cycle_id": 2,
      "status": "pinging"
    })"));
}

// Elapsed times of running timings appear only in snapshots; the stored record keeps 0 and its
// start_instant.
TEST_F(SnapshotTest, RunningTimingsGrowOnlyInTheSnapshot) {
    record_cycle_started(state, 5);
    const auto stored = relay();

    clocks->advance(40ms);
    const auto first = snapshot().relay_measurement.at("recent_cycles").at(0);
    clocks->advance(60ms);
    const auto second = snapshot().relay_measurement.at("recent_cycles").at(0);

    const auto cycle_timing = [](const nlohmann::json& cycle) { return cycle.at("timing"); };
    const auto fetch_timing = [](const nlohmann::json& cycle) {
        return cycle.at("fetch").at("timing");
    };
    // Unary + turns both captureless lambdas into function pointers of one type so they fit one
    // initializer list.
    for (const auto& timing_of : {+cycle_timing, +fetch_timing}) {
        EXPECT_EQ(timing_of(first).at("elapsed_ms"), 40);
        EXPECT_EQ(timing_of(second).at("elapsed_ms"), 100);
        EXPECT_TRUE(timing_of(second).at("finished_at_unix_ms").is_null());
    }
    EXPECT_EQ(relay(), stored);
    EXPECT_EQ(relay().recent_cycles[0].timing.elapsed_ms, 0U);
    EXPECT_TRUE(relay().recent_cycles[0].timing.start_instant.has_value());

    // Once finished, a timing keeps its duration however late the snapshot comes.
    record_cycle_failed(state, "refused");
    // After the failure both timings are frozen at the 100 ms they reached, so ten more hours
    // change nothing.
    clocks->advance(10h);
    const auto late = snapshot().relay_measurement.at("recent_cycles").at(0);
    EXPECT_EQ(late["timing"]["elapsed_ms"], 100);
    EXPECT_EQ(late["fetch"]["timing"]["elapsed_ms"], 100);
}

// Uptime comes from the monotonic clock alone: setting the wall clock back 60 s changes
// collected_at but not the 5000 ms uptime.
TEST_F(SnapshotTest, UptimeFollowsTheMonotonicClockNotTheWallClock) {
    clocks->advance(5s);
    clocks->set_wall_unix_ms(start_unix_ms - 60'000);
    auto runtime = snapshot().runtime;
    EXPECT_EQ(runtime["uptime_ms"], 5000);
    EXPECT_EQ(runtime["collected_at_unix_ms"], start_unix_ms - 60'000);

    // A wall time before the epoch reads 0 for collected_at, while started_at keeps its recorded
    // value.
    clocks->set_wall_unix_ms(-1);
    runtime = snapshot().runtime;
    EXPECT_EQ(runtime["collected_at_unix_ms"], 0);
    EXPECT_EQ(runtime["started_at_unix_ms"], start_unix_ms);
    EXPECT_EQ(runtime["uptime_ms"], 5000);
}

// The stored error replaces each ill-formed byte with the same three-byte sequence, so serialising
// it later cannot fail.
TEST_F(SnapshotTest, IllFormedErrorTextsStillSerialise) {
    record_cycle_started(state, 5);
    record_cycle_failed(state, "bad \xC3 bytes \xFF");
    const auto taken = snapshot();
    // The strict writer throws on ill-formed UTF-8; the stored text must not contain any.
    EXPECT_NO_THROW((void)taken.relay_measurement.dump());
    EXPECT_EQ(taken.relay_measurement["recent_cycles"][0]["fetch"]["error"],
              "bad \xEF\xBF\xBD bytes \xEF\xBF\xBD");
}

}  // namespace
}  // namespace tarnwell::testing
