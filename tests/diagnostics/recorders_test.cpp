/*
 * Drives the diagnostics recorders through fetches, rounds, uploads and failures on manual clocks,
 * then checks the RelayDiagnostics record they leave behind. Each test starts from the fixture's
 * fresh state and calls recorders in the order the relay reaches them: cycle start, fetch stages,
 * round start, probes, round results, upload, cycle end. It reads the record back through the
 * fixture's relay() copy, and clock steps between calls fix the expected timestamps and elapsed
 * times. The closing tests group recorders by the cycle, round or upload they need, check that
 * each refuses without changing the record when that is absent, and check that they throw once the
 * lock is poisoned.
 */
#include "relay/recorders.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diagnostics_fixture.hpp"
#include "testkit/poison.hpp"

namespace tarnwell::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::Field;

// A brand-new state compares equal to a default record, and its start stamps come straight from
// the clocks, which have not moved since the fixture built them.
TEST_F(DiagnosticsTest, NewStateIsEmptyAndRemembersItsStart) {
    EXPECT_EQ(relay(), RelayDiagnostics{});
    EXPECT_EQ(relay().status, RelayStatus::not_started);

    // Locking directly reaches the start fields kept beside the relay record, which relay() does
    // not return.
    auto guard = state.lock();
    EXPECT_EQ(guard->started_at_unix_ms, static_cast<std::uint64_t>(start_unix_ms));
    EXPECT_EQ(guard->start_instant, clocks->monotonic_now());
}

// The handle is copied, not the record: a cycle started through the copy with 7 concurrent pings
// is seen through the original.
TEST_F(DiagnosticsTest, CopiesOfTheHandleShareOneState) {
    const DiagnosticsState copy = state;
    record_cycle_started(copy, 7);
    EXPECT_EQ(relay().cycles_started, 1U);
    EXPECT_EQ(current_cycle_concurrent_pings(state), 7U);
}

TEST_F(DiagnosticsTest, NodeListFetchFromTheNetworkWalksItsStages) {
    const auto cycle_start = wall_ms();
    record_cycle_started(state, 12);
    auto cycle = relay().recent_cycles.at(0);
    EXPECT_EQ(cycle.id, 1U);
    EXPECT_EQ(cycle.status, CycleStatus::fetching_nodes);
    EXPECT_EQ(cycle.concurrent_pings, 12U);
    EXPECT_EQ(cycle.fetch.status, RequestStatus::in_progress);
    EXPECT_EQ(cycle.fetch.stage, RequestStage::request);
    EXPECT_EQ(cycle.timing.started_at_unix_ms, cycle_start);
    EXPECT_TRUE(cycle.timing.start_instant.has_value());
    EXPECT_EQ(relay().status, RelayStatus::fetching_nodes);

    // Only the finish of the fetch sees this step, so its elapsed time comes out as 250 ms and its
    // finish stamp as cycle_start + 250.
    clocks->advance(250ms);
    record_fetch_http_status(state, 200);
    // Marking the nodes as network-sourced also moves the fetch on to the response_read stage.
    record_nodes_from_network(state);
    EXPECT_EQ(relay().recent_cycles[0].fetch.stage, RequestStage::response_read);
    record_fetch_stage(state, RequestStage::response_parse);
    EXPECT_EQ(relay().recent_cycles[0].fetch.stage, RequestStage::response_parse);
    record_fetch_api_status(state, 200);
    record_fetch_stage(state, RequestStage::cache_write);
    // Success keeps the last recorded stage, cache_write, and clears start_instant once the timing
    // is finished.
    record_fetch_succeeded(state, node_list(4));

    cycle = relay().recent_cycles.at(0);
    EXPECT_EQ(cycle.node_count, 4U);
    EXPECT_EQ(cycle.nodes_source, NodesSource::network);
    EXPECT_EQ(cycle.fetch, (RequestDiagnostics{
                               .status = RequestStatus::succeeded,
                               .stage = RequestStage::cache_write,
                               .http_status = 200,
                               .api_status = 200,
                               .error = std::nullopt,
                               .timing = {.started_at_unix_ms = cycle_start,
                                          .finished_at_unix_ms = cycle_start + 250,
                                          .elapsed_ms = 250,
                                          .start_instant = std::nullopt},
                           }));
    // Fetching lasts until the first round begins.
    EXPECT_EQ(cycle.status, CycleStatus::fetching_nodes);
    EXPECT_EQ(relay().status, RelayStatus::fetching_nodes);
}

// Three rounds over two nodes, each with 40 ms of pinging and then 15 ms of uploading, all ending
// in a successful upload.
TEST_F(DiagnosticsTest, CompleteCycleWithUploadsAfterEveryRound) {
    start_fetched_cycle(2);
    for (std::uint32_t index = 0; index < 3; ++index) {
        // Rounds are started with a zero-based index and stored one-based, so index 0 becomes
        // round 1.
        record_round_started(state, index);
        EXPECT_EQ(relay().status, RelayStatus::pinging);
        EXPECT_EQ(relay().recent_cycles[0].status, CycleStatus::pinging);
        for (std::uint32_t sid = 1; sid <= 2; ++sid) {
            record_udp_probe(state, node(sid), ProbeOutcome(3ms));
            record_node_completed(state);
        }
        clocks->advance(40ms);
        record_round_finished(state);
        // Each node's result reports index + 1 samples, so round 3 uploads 2 × 3 = 6 samples,
        // while upload_result_count counts the two results once each.
        record_round_results(state, {result(1, index + 1), result(2, index + 1)});
        EXPECT_EQ(relay().status, RelayStatus::uploading);
        EXPECT_EQ(relay().recent_cycles[0].status, CycleStatus::uploading);
        record_upload_http_status(state, 200);
        record_upload_api_status(state, 200);
        // The upload's timing starts at record_round_results, so only this 15 ms step lands in its
        // elapsed time.
        clocks->advance(15ms);
        record_upload_result(state, {});
        // Uploading lasts after the upload, until the next round or the end of the cycle.
        EXPECT_EQ(relay().status, RelayStatus::uploading);
    }

    const auto rounds = relay().recent_cycles[0].rounds;
    ASSERT_EQ(rounds.size(), 3U);
    for (std::uint32_t index = 0; index < 3; ++index) {
        const auto& round = rounds[index];
        EXPECT_EQ(round.round, index + 1);
        EXPECT_EQ(round.completed_nodes, 2U);
        EXPECT_EQ(round.udp_successes, 2U);
        EXPECT_EQ(round.udp_failures + round.tcp_successes + round.tcp_failures, 0U);
        EXPECT_TRUE(round.recent_errors.empty());
        EXPECT_EQ(round.timing.elapsed_ms, 40U);
        EXPECT_EQ(round.upload_status, UploadStatus::succeeded);
        EXPECT_EQ(round.upload_result_count, 2U);
        EXPECT_EQ(round.upload_sample_count, 2 * (std::uint64_t{index} + 1));
        const auto upload = upload_of(round);
        EXPECT_EQ(upload.status, RequestStatus::succeeded);
        EXPECT_EQ(upload.stage, RequestStage::response);
        EXPECT_EQ(upload.http_status, 200);
        EXPECT_EQ(upload.api_status, 200U);
        EXPECT_EQ(upload.error, std::nullopt);
        EXPECT_EQ(upload.timing.elapsed_ms, 15U);
    }

    // Completing sets the relay waiting, points results_cycle_id at this cycle and schedules the
    // next one at the current wall time plus 3'600'000 ms, the cycle_delay_ms the snapshot
    // reports.
    record_cycle_completed(state);
    const auto after = relay();
    EXPECT_EQ(after.status, RelayStatus::waiting);
    EXPECT_EQ(after.cycles_completed, 1U);
    EXPECT_EQ(after.results_cycle_id, 1U);
    EXPECT_EQ(after.next_cycle_at_unix_ms, wall_ms() + 3'600'000);
    EXPECT_EQ(after.recent_cycles[0].status, CycleStatus::completed);
    EXPECT_EQ(after.recent_cycles[0].timing.elapsed_ms, 165U);  // three rounds of 40 + 15 ms
    // The finished cycle no longer keeps its monotonic start.
    EXPECT_FALSE(after.recent_cycles[0].timing.start_instant.has_value());

    // The next cycle clears the due time and starts fetching again.
    record_cycle_started(state, 5);
    EXPECT_EQ(relay().status, RelayStatus::fetching_nodes);
    EXPECT_EQ(relay().next_cycle_at_unix_ms, std::nullopt);
    // results_cycle_id still names cycle 1 while cycle 2 is only fetching.
    EXPECT_EQ(relay().results_cycle_id, 1U);
}

// Only the three most recent cycles are kept, while the counters keep counting all four.
TEST_F(DiagnosticsTest, FourthCycleDropsTheOldest) {
    for (int cycle = 0; cycle < 4; ++cycle) {
        record_cycle_started(state, 5);
        record_cycle_failed(state, "no route to host");
    }
    const auto after = relay();
    EXPECT_EQ(after.cycles_started, 4U);
    EXPECT_EQ(after.cycles_completed, 0U);
    EXPECT_THAT(after.recent_cycles,
                ElementsAre(Field(&CycleDiagnostics::id, 2U), Field(&CycleDiagnostics::id, 3U),
                            Field(&CycleDiagnostics::id, 4U)));
}

TEST_F(DiagnosticsTest, RoundKeepsTheLatestTenFailuresButCountsAll) {
    start_fetched_cycle(11);
    record_round_started(state, 0);
    for (std::uint32_t sid = 1; sid <= 11; ++sid) {
        clocks->advance(1ms);
        // Even sids fail over UDP and odd ones over TCP, giving 5 UDP and 6 TCP failures and 11
        // errors in all. Both recorders share one signature, so either fits one function pointer.
        const auto record = sid % 2 == 0 ? &record_udp_probe : &record_tcp_probe;
        record(state, node(sid), std::unexpected("timeout " + std::to_string(sid)));
    }
    const auto round = relay().recent_cycles[0].rounds[0];
    EXPECT_EQ(round.udp_failures, 5U);
    EXPECT_EQ(round.tcp_failures, 6U);
    // Eleven errors against room for ten: the oldest, sid 1, is dropped. That leaves sid 2 at the
    // front, stamped 2 ms after the start because the clock moved 1 ms before each probe.
    ASSERT_EQ(round.recent_errors.size(), 10U);
    EXPECT_EQ(round.recent_errors.front(),
              (ProbeError{.sid = 2,
                          .protocol = ProbeProtocol::udp,
                          .time_unix_ms = static_cast<std::uint64_t>(start_unix_ms) + 2,
                          .message = "timeout 2"}));
    EXPECT_EQ(round.recent_errors.back().sid, 11U);
    EXPECT_EQ(round.recent_errors.back().protocol, ProbeProtocol::tcp);
    EXPECT_EQ(round.recent_errors.back().message, "timeout 11");

    // A new round starts with an empty error list rather than inheriting the previous round's.
    record_round_started(state, 1);
    EXPECT_TRUE(relay().recent_cycles[0].rounds[1].recent_errors.empty());
}

// A node that fails over UDP and then answers over TCP counts once in each protocol's column. It
// is still one completed node and leaves one UDP error.
TEST_F(DiagnosticsTest, UdpFailureThenTcpSuccess) {
    start_fetched_cycle(1);
    record_round_started(state, 0);
    record_udp_probe(state, node(9), ProbeOutcome(std::unexpected("refused")));
    record_tcp_probe(state, node(9), ProbeOutcome(2ms));
    record_node_completed(state);

    const auto round = relay().recent_cycles[0].rounds[0];
    EXPECT_EQ(round.udp_successes, 0U);
    EXPECT_EQ(round.udp_failures, 1U);
    EXPECT_EQ(round.tcp_successes, 1U);
    EXPECT_EQ(round.tcp_failures, 0U);
    EXPECT_EQ(round.completed_nodes, 1U);
    ASSERT_EQ(round.recent_errors.size(), 1U);
    EXPECT_EQ(round.recent_errors[0].protocol, ProbeProtocol::udp);
    EXPECT_EQ(round.recent_errors[0].sid, 9U);
}

// 600 two-byte characters make 1200 bytes; the cut keeps 512 whole characters, which is the first
// 1024 bytes.
TEST_F(DiagnosticsTest, StoredTextsAreCutTo512Characters) {
    std::string long_text;
    for (int i = 0; i < 600; ++i) {
        long_text += "\xC3\xA9";  // é, two bytes
    }
    const std::string expected = long_text.substr(0, 1024);

    // The fatal error is cut as well, and recording it does not stop the cycle recorders used
    // below.
    record_data_dir_unavailable(state, long_text);
    EXPECT_EQ(relay().fatal_error, expected);

    start_fetched_cycle(1);
    record_round_started(state, 0);
    record_udp_probe(state, node(1), ProbeOutcome(std::unexpected(long_text)));
    record_round_results(state, {result(1, 1)});
    // An upload failure with no HTTP status recorded still stores its cut error text.
    record_upload_result(state, std::unexpected(long_text));
    // A second cycle that fails during its fetch puts the same cut text in recent_cycles[1]'s
    // fetch error.
    record_cycle_started(state, 5);
    record_cycle_failed(state, long_text);

    const auto after = relay();
    const auto& round = after.recent_cycles[0].rounds[0];
    EXPECT_EQ(round.recent_errors.at(0).message, expected);
    EXPECT_EQ(upload_of(round).error, expected);
    EXPECT_EQ(after.recent_cycles[1].fetch.error, expected);
}

// Every probe fails and each round reports no results, so no upload is attempted.
TEST_F(DiagnosticsTest, RoundsWithoutResultsSkipTheUploadAndStillComplete) {
    start_fetched_cycle(2);
    for (std::uint32_t index = 0; index < 3; ++index) {
        record_round_started(state, index);
        for (std::uint32_t sid = 1; sid <= 2; ++sid) {
            record_udp_probe(state, node(sid), ProbeOutcome(std::unexpected("lost")));
            record_tcp_probe(state, node(sid), ProbeOutcome(std::unexpected("lost")));
            record_node_completed(state);
        }
        record_round_finished(state);
        record_round_results(state, {});

        const auto now = relay();
        const auto& round = now.recent_cycles[0].rounds.back();
        // An empty result set marks the upload skipped and creates no upload record. Relay and
        // cycle stay pinging instead of moving to uploading.
        EXPECT_EQ(round.upload_status, UploadStatus::skipped_no_results);
        EXPECT_EQ(round.upload_result_count, 0U);
        EXPECT_EQ(round.upload_sample_count, 0U);
        EXPECT_EQ(round.upload, std::nullopt);
        EXPECT_EQ(now.status, RelayStatus::pinging);
        EXPECT_EQ(now.recent_cycles[0].status, CycleStatus::pinging);
        // results_cycle_id already names this cycle although nothing has been uploaded.
        EXPECT_EQ(now.results_cycle_id, 1U);
    }
    // Skipped uploads do not stop the cycle from completing normally.
    record_cycle_completed(state);
    EXPECT_EQ(relay().status, RelayStatus::waiting);
    EXPECT_EQ(relay().cycles_completed, 1U);
    EXPECT_EQ(relay().recent_cycles[0].status, CycleStatus::completed);
}

// A 304 sends the fetch to the cache, and a cache read that fails 8 ms later fails the whole
// cycle.
TEST_F(DiagnosticsTest, NotModifiedAnswerWithUnreadableCacheFailsTheCycle) {
    record_cycle_started(state, 5);
    record_fetch_http_status(state, 304);
    record_nodes_from_cache(state);
    clocks->advance(8ms);
    record_cycle_failed(state, "No such file or directory");

    const auto after = relay();
    const auto& cycle = after.recent_cycles.at(0);
    EXPECT_EQ(cycle.fetch.status, RequestStatus::failed);
    // The failed fetch keeps the stage it reached, cache_read, and the 304, while the API status
    // stays unset.
    EXPECT_EQ(cycle.fetch.stage, RequestStage::cache_read);
    EXPECT_EQ(cycle.fetch.http_status, 304);
    EXPECT_EQ(cycle.fetch.api_status, std::nullopt);
    EXPECT_EQ(cycle.fetch.error, "No such file or directory");
    EXPECT_EQ(cycle.fetch.timing.elapsed_ms, 8U);
    EXPECT_EQ(cycle.nodes_source, NodesSource::cache);
    // No nodes were accepted, so the count stays 0 and no round exists.
    EXPECT_EQ(cycle.node_count, 0U);
    EXPECT_TRUE(cycle.rounds.empty());
    EXPECT_EQ(cycle.status, CycleStatus::failed);
    EXPECT_EQ(cycle.timing.finished_at_unix_ms, wall_ms());
    // A failed cycle still returns the relay to waiting and schedules the next cycle. It counts no
    // completion and sets no results_cycle_id.
    EXPECT_EQ(after.status, RelayStatus::waiting);
    EXPECT_EQ(after.cycles_completed, 0U);
    EXPECT_EQ(after.results_cycle_id, std::nullopt);
    EXPECT_EQ(after.next_cycle_at_unix_ms, wall_ms() + 3'600'000);
}

// Failing before any answer leaves the fetch at its first stage with no HTTP status.
TEST_F(DiagnosticsTest, RequestWithoutAnswerStaysAtTheRequestStage) {
    record_cycle_started(state, 5);
    record_cycle_failed(state, "Connection refused");
    const auto fetch = relay().recent_cycles.at(0).fetch;
    EXPECT_EQ(fetch.stage, RequestStage::request);
    EXPECT_EQ(fetch.http_status, std::nullopt);
    EXPECT_EQ(fetch.status, RequestStatus::failed);
    EXPECT_EQ(fetch.error, "Connection refused");
}

// An upload answered with 500 fails only the round's upload; relay and cycle stay uploading.
TEST_F(DiagnosticsTest, FailedUploadMarksTheRoundButNotTheCycle) {
    start_fetched_cycle(1);
    record_round_started(state, 0);
    record_round_results(state, {result(1, 1)});
    record_upload_http_status(state, 500);
    record_upload_api_status(state, 17);
    // Clearing the API status after setting it to 17 shows that the latest call wins, null
    // included.
    record_upload_api_status(state, std::nullopt);
    record_upload_result(state, std::unexpected("server said no"));

    const auto after = relay();
    const auto& round = after.recent_cycles[0].rounds[0];
    EXPECT_EQ(round.upload_status, UploadStatus::failed);
    const auto upload = upload_of(round);
    EXPECT_EQ(upload.status, RequestStatus::failed);
    EXPECT_EQ(upload.http_status, 500);
    EXPECT_EQ(upload.api_status, std::nullopt);
    EXPECT_EQ(upload.error, "server said no");
    EXPECT_EQ(after.status, RelayStatus::uploading);
    EXPECT_EQ(after.recent_cycles[0].status, CycleStatus::uploading);
}

// With the wall clock 5 s before the epoch every wall stamp reads 0, while durations still come
// from the monotonic clock.
TEST_F(DiagnosticsTest, WallClockBeforeTheEpochReadsZero) {
    clocks->set_wall_unix_ms(-5'000);
    record_cycle_started(state, 5);
    record_fetch_succeeded(state, node_list(1));
    record_round_started(state, 0);
    record_udp_probe(state, node(1), ProbeOutcome(std::unexpected("lost")));
    // Only the monotonic clock moves: 1'234'567 µs truncates to 1234 ms for both the round and the
    // cycle, whose fetch took no time.
    clocks->step_monotonic(1'234'567us);
    record_round_finished(state);
    record_cycle_completed(state);

    const auto after = relay();
    const auto& cycle = after.recent_cycles[0];
    EXPECT_EQ(cycle.timing.started_at_unix_ms, 0U);
    EXPECT_EQ(cycle.timing.finished_at_unix_ms, 0U);
    EXPECT_EQ(cycle.fetch.timing.finished_at_unix_ms, 0U);
    EXPECT_EQ(cycle.rounds[0].recent_errors[0].time_unix_ms, 0U);
    EXPECT_EQ(cycle.rounds[0].timing.elapsed_ms, 1234U);
    EXPECT_EQ(cycle.timing.elapsed_ms, 1234U);
    // The due time is the clamped wall time 0 plus the 3'600'000 ms delay.
    EXPECT_EQ(after.next_cycle_at_unix_ms, 3'600'000U);
}

// Either data-directory recorder leaves a fresh state failed, with the text as fatal error and
// every other field at its default.
TEST_F(DiagnosticsTest, DataDirectoryFailureIsFinalAndChangesNothingElse) {
    using Recorder = void (*)(const DiagnosticsState&, std::string_view);
    for (const Recorder recorder : {&record_data_dir_unavailable, &record_data_dir_create_failed}) {
        // Each recorder gets its own state on the shared clocks, so the first call cannot affect
        // the second's comparison.
        DiagnosticsState fresh = new_diagnostics_state(clocks);
        recorder(fresh, "Permission denied");
        RelayDiagnostics expected;
        expected.status = RelayStatus::failed;
        expected.fatal_error = "Permission denied";
        EXPECT_EQ(fresh.lock()->relay, expected);
    }
}

// Recorders grouped by what they update: the current cycle, round or upload.
struct Precondition {
    // Recorder name, used only in failure messages.
    std::string name;
    // Calls one recorder with fixed arguments; the generic lambdas deduce auto& as a const
    // DiagnosticsState.
    std::function<void(const DiagnosticsState&)> call;
};

// Recorders and readers that need a running cycle. Without one, the round and upload recorders
// also report the missing cycle, as the first expect_refused call shows.
std::vector<Precondition> needs_cycle() {
    // Built once and captured by value, so fetch_succeeded gets the same one-node list on every
    // call.
    const auto nodes = node_list(1);
    return {
        {"fetch_http_status", [](auto& s) { record_fetch_http_status(s, 200); }},
        {"fetch_stage", [](auto& s) { record_fetch_stage(s, RequestStage::http_status); }},
        {"nodes_from_cache", [](auto& s) { record_nodes_from_cache(s); }},
        {"nodes_from_network", [](auto& s) { record_nodes_from_network(s); }},
        {"fetch_api_status", [](auto& s) { record_fetch_api_status(s, 200); }},
        {"fetch_succeeded", [nodes](auto& s) { record_fetch_succeeded(s, nodes); }},
        {"cycle_failed", [](auto& s) { record_cycle_failed(s, "x"); }},
        {"round_started", [](auto& s) { record_round_started(s, 0); }},
        {"cycle_completed", [](auto& s) { record_cycle_completed(s); }},
        {"concurrent_pings", [](auto& s) { current_cycle_concurrent_pings(s); }},
    };
}

// Recorders that need a started round in the current cycle.
std::vector<Precondition> needs_round() {
    const auto failed = ProbeOutcome(std::unexpected("lost"));
    return {
        {"udp_probe", [failed](auto& s) { record_udp_probe(s, node(1), failed); }},
        {"tcp_probe", [failed](auto& s) { record_tcp_probe(s, node(1), failed); }},
        {"node_completed", [](auto& s) { record_node_completed(s); }},
        {"round_finished", [](auto& s) { record_round_finished(s); }},
        {"round_results", [](auto& s) { record_round_results(s, {result(1, 1)}); }},
    };
}

// Recorders that need an upload, which an empty round result set does not start.
std::vector<Precondition> needs_upload() {
    return {
        {"upload_http_status", [](auto& s) { record_upload_http_status(s, 200); }},
        {"upload_api_status", [](auto& s) { record_upload_api_status(s, 200); }},
        {"upload_result", [](auto& s) { record_upload_result(s, {}); }},
    };
}

// Each call must throw InternalFault with exactly the given text. It must also leave the relay
// record equal to the one read before the first call. A call that returns instead of throwing
// counts as a failure.
void expect_refused(const DiagnosticsState& state, const std::vector<Precondition>& cases,
                    const std::string& text) {
    const auto before = state.lock()->relay;
    for (const auto& recorder : cases) {
        try {
            recorder.call(state);
            ADD_FAILURE() << recorder.name << " did not refuse";
        } catch (const InternalFault& fault) {
            EXPECT_EQ(fault.what(), text) << recorder.name;
        }
        // Checked after every case, so a recorder that changes the record before refusing fails
        // here even when its message matches.
        EXPECT_EQ(state.lock()->relay, before) << recorder.name << " changed the record";
    }
}

// Takes the left list by value, so sums chain without changing the lists they start from.
std::vector<Precondition> operator+(std::vector<Precondition> a,
                                    const std::vector<Precondition>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Preconditions are checked in the order cycle, round, upload. Each step supplies the next one and
// shrinks the set of recorders that must refuse.
TEST_F(DiagnosticsTest, RecordersRefuseWithoutWhatTheyUpdate) {
    expect_refused(state, needs_cycle() + needs_round() + needs_upload(),
                   "a relay cycle is running");

    start_fetched_cycle(1);
    expect_refused(state, needs_round() + needs_upload(), "a relay round is running");

    // A round with empty results starts no upload, so the upload recorders still refuse, with the
    // same text as before.
    record_round_started(state, 0);
    record_round_results(state, {});
    expect_refused(state, needs_upload(), "a relay round is running");
}

// With a round and an upload running, the recorders' preconditions are met, so the throws below
// can only come from the poisoned lock.
TEST_F(DiagnosticsTest, UnusableLockFailsEveryRecorder) {
    start_fetched_cycle(1);
    record_round_started(state, 0);
    record_round_results(state, {result(1, 1)});
    poison(state);
    ASSERT_THROW(static_cast<void>(state.lock()), InternalFault);

    auto all = needs_cycle() + needs_round() + needs_upload();
    // The recorders outside the three lists, which need no cycle, are added so they are covered
    // too.
    all.push_back({"cycle_started", [](auto& s) { record_cycle_started(s, 5); }});
    all.push_back({"data_dir_unavailable", [](auto& s) { record_data_dir_unavailable(s, "x"); }});
    all.push_back(
        {"data_dir_create_failed", [](auto& s) { record_data_dir_create_failed(s, "x"); }});
    for (const auto& recorder : all) {
        EXPECT_THROW(recorder.call(state), InternalFault) << recorder.name;
    }
}

}  // namespace
}  // namespace tarnwell::testing
