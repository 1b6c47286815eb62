// Whole relay cycles against the loopback web service and a fleet of loopback relay nodes.

#include "relay/relay_loop.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <asio/post.hpp>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "native/fake_fleet.hpp"
#include "relay/app_state.hpp"
#include "relay_fixture.hpp"
#include "support/async_runtime.hpp"
#include "support/console_lines.hpp"
#include "testkit/app_info.hpp"
#include "testkit/poison.hpp"
#include "testkit/temp_dir.hpp"

namespace tarnwell {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// One event the app core passed to the sink: its name and its payload text, which the tests parse
// as JSON (for "ping-complete" it is the text "null").
struct Event {
    std::string name;
    std::string payload;
};

// A relay node of the node list.
std::string node(std::uint32_t sid, const std::string& ip) {
    return R"({"hostname":"node)" + std::to_string(sid) + R"(","ip":")" + ip +
           R"(","location":"Loopback","orvmeshd_pktloss_hiccup":0,"orvmeshd_pktloss_rate":0,)"
           R"("orvrttd_pktloss_rate":0,"sid":)" +
           std::to_string(sid) + "}";
}

// sid → rtt_count of one upload body.
std::map<std::uint32_t, std::uint32_t> counts_of(const std::string& upload) {
    // The upload body is parsed as a JSON array of results. A later entry with the same sid
    // overwrites an earlier one. std::map keeps sids in ascending order, which the
    // ElementsAre(Pair...) checks depend on.
    std::map<std::uint32_t, std::uint32_t> counts;
    for (const auto& result : nlohmann::json::parse(upload)) {
        counts[result["sid"].get<std::uint32_t>()] = result["rtt_count"].get<std::uint32_t>();
    }
    return counts;
}

class RelayLoop : public ::testing::Test {
  protected:
    // Each test gets its own data folder, fake service, diagnostics, AppState and two-worker run
    // time. Only start() runs the loop in a way the destructor can cancel.
    RelayLoop() {
        // The loop's data folder resolves under dir/data, and the tests look for it at
        // data/test.tarnwell.relay. The final 1 overwrites any value already set.
        setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
        // Both states are managed before any loop starts, because the loop and diagnostics() look
        // them up by type through app.state.
        app.manage(std::make_shared<DiagnosticsState>(new_diagnostics_state()));
        app.manage(app_state);
        // Events can arrive on the run time's workers. The hook is copied under the mutex but
        // called after the lock is released, so a hook can itself take the mutex (for example
        // through events_copy) without deadlocking on the non-recursive std::mutex.
        core->add_event_sink([this](const std::string& name, const std::string& payload) {
            const Event event{name, payload};
            std::function<void(const Event&)> hook;
            {
                std::lock_guard lock(mutex);
                events.push_back(event);
                hook = on_event;
            }
            if (hook) {
                hook(event);
            }
        });
    }

    // Stops a loop that is still running by cancelling it: a test ends only once the task has.
    ~RelayLoop() override {
        // This only applies to loops started by start(); stop_run_time_once and spawn_relay_task
        // leave started false. The emit is posted onto the loop's own strand so the signal is only
        // touched there. The result of the 20 s wait is ignored.
        if (started && !ended()) {
            asio::post(strand, [this] { stop.emit(asio::cancellation_type::terminal); });
            wait_until([this] { return ended(); }, 20s);
        }
    }

    void start() {
        started = true;
        asio::co_spawn(strand, relay_loop(app, settings),
                       asio::bind_cancellation_slot(stop.slot(), [this](std::exception_ptr fault) {
                           std::lock_guard lock(mutex);
                           outcome = std::move(fault);
                       }));
    }

    // True once the loop has finished, whether it returned or threw.
    bool ended() {
        std::lock_guard lock(mutex);
        return outcome.has_value();
    }

    // Polls until the condition holds, at most `limit`.
    static bool wait_until(const std::function<bool()>& condition,
                           std::chrono::seconds limit = 30s) {
        // The condition is checked at least once before the deadline is tested. It is polled every
        // 10 ms on the test thread, and the function returns false only after the limit has
        // passed.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    bool wait_for_completed_cycles(std::uint64_t count) {
        // The check is ">=" rather than "==", so the call still succeeds if a later cycle finishes
        // before the next poll.
        return wait_until([&] { return relay_record(*diagnostics()).cycles_completed >= count; });
    }

    std::shared_ptr<DiagnosticsState> diagnostics() const { return app.state<DiagnosticsState>(); }

    // Starts the loop as the setup hook starts the task (on the test's service) and, once
    // `reached` holds, stops the run time as the end of the program does; gives what was written
    // to standard error meanwhile.
    std::string stop_run_time_once(const std::function<bool()>& reached) {
        // The core's use count is recorded before spawning. If anything the task holds keeps a
        // handle to the core after the workers stop, the count stays higher and the check below
        // fails.
        const auto handles = core.use_count();
        ::testing::internal::CaptureStderr();
        // Unlike start(), this records no outcome and leaves started false, so the destructor does
        // not try to cancel this task.
        runtime.spawn_lifelong(relay_loop(app, settings));
        const bool got_there = wait_until(reached);
        runtime.stop();
        auto printed = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(got_there);
        EXPECT_EQ(core.use_count(), handles) << "the task outlived the run time's workers";
        return printed;
    }

    std::vector<Event> events_copy() {
        std::lock_guard lock(mutex);
        return events;
    }

    std::map<std::uint32_t, std::uint32_t> published_counts() const {
        std::map<std::uint32_t, std::uint32_t> counts;
        // The result list is read while holding app_state's lock and keyed by sid, so a duplicate
        // sid keeps its last count.
        auto fields = app_state->lock();
        for (const auto& result : fields->result_list()) {
            counts[result.sid] = result.rtt_count;
        }
        return counts;
    }

    void serve_node_list(const std::string& nodes) const {
        // The nodes are wrapped in a list with status 200. An empty string gives an empty
        // staticnodes array.
        fake.set_file("staticnodes.json", node_list_text(nodes));
    }

    // Declared before the run time, so that they outlive every handler it runs.
    testing::TempDir dir;
    testing::FakeService fake;
    std::mutex mutex;
    std::vector<Event> events;
    std::function<void(const Event&)> on_event;
    std::optional<std::exception_ptr> outcome;  // set when the loop ends; null when it returned
    asio::cancellation_signal stop;
    bool started = false;
    // The 5 is what the first cycle records as concurrent_pings in
    // FailedFetchKeepsTheResultsAndTheSettingMovesAtTheNextCycle.
    std::shared_ptr<AppState> app_state = std::make_shared<AppState>(5);
    // fake is declared above, so it is already constructed when its origin is read here.
    RelaySettings settings = [this] {
        RelaySettings relay;
        relay.service = ServiceEndpoint(fake.origin(), 10s);
        return relay;
    }();

    AsyncRuntime runtime{2};
    asio::strand<asio::io_context::executor_type> strand = runtime.make_strand();
    std::shared_ptr<shell::AppCore> core =
        std::make_shared<shell::AppCore>(testing::test_app_info("test.tarnwell.relay"), runtime);
    shell::AppHandle app{core};
};

TEST_F(RelayLoop, CycleMeasuresThreeRoundsAndUploadsCumulativeResults) {
    // As the counts below show, .1 answers over UDP every round, .3 is reached by TCP every round,
    // and .2 adds a sample only in round three.
    testing::FakeFleet fleet({"udp:127.77.1.1", "udp:127.77.1.2:from=3", "tcp:127.77.1.3"});
    serve_node_list(node(1, "127.77.1.1") + "," + node(2, "127.77.1.2") + "," +
                    node(3, "127.77.1.3") + "," + node(4, "127.77.1.4"));  // nothing answers at .4
    start();
    ASSERT_TRUE(wait_for_completed_cycles(1));

    const auto uploads = fake.uploads();
    ASSERT_EQ(uploads.size(), 3U);
    // Uploads are cumulative and list only sids that have samples, so sids 2 and 4 are missing
    // after round one.
    EXPECT_THAT(counts_of(uploads[0]), ElementsAre(Pair(1, 1), Pair(3, 1)));
    EXPECT_THAT(counts_of(uploads[1]), ElementsAre(Pair(1, 2), Pair(3, 2)));
    EXPECT_THAT(counts_of(uploads[2]), ElementsAre(Pair(1, 3), Pair(2, 1), Pair(3, 3)));
    EXPECT_THAT(published_counts(), ElementsAre(Pair(1, 3), Pair(2, 1), Pair(3, 3)));

    // One progress event per node and round, in order, then the end of the cycle.
    const auto seen = events_copy();
    // 13 = 3 rounds × 4 nodes of progress, plus one "ping-complete".
    ASSERT_EQ(seen.size(), 13U);
    for (std::size_t i = 0; i < 12; ++i) {
        const auto payload = nlohmann::json::parse(seen[i].payload);
        EXPECT_EQ(seen[i].name, "ping-progress");
        // For example, i = 5 gives round 5/4+1 = 2 and completed 5%4+1 = 2.
        EXPECT_EQ(payload["round"], i / 4 + 1);
        EXPECT_EQ(payload["completed"], i % 4 + 1);
        EXPECT_EQ(payload["total"], 4);
    }
    EXPECT_EQ(seen[12].name, "ping-complete");
    EXPECT_EQ(seen[12].payload, "null");

    const auto relay = relay_record(*diagnostics());
    EXPECT_EQ(relay.status, RelayStatus::waiting);
    EXPECT_EQ(relay.results_cycle_id, 1U);
    const auto& cycle = relay.recent_cycles.at(0);
    EXPECT_EQ(cycle.status, CycleStatus::completed);
    EXPECT_EQ(cycle.node_count, 4U);
    EXPECT_EQ(cycle.fetch.status, RequestStatus::succeeded);
    ASSERT_EQ(cycle.rounds.size(), 3U);
    for (const auto& round : cycle.rounds) {
        EXPECT_EQ(round.completed_nodes, 4U);
        EXPECT_EQ(round.upload_status, UploadStatus::succeeded);
    }
    // 7 = 3 samples for sid 1 + 1 for sid 2 + 3 for sid 3.
    EXPECT_EQ(cycle.rounds[2].upload_sample_count, 7U);
    EXPECT_TRUE(
        std::filesystem::exists(dir.path() / "data" / "test.tarnwell.relay" / "staticnodes.json"));
}

TEST_F(RelayLoop, EmptyNodeListRunsThreeRoundsWithoutUploads) {
    serve_node_list("");
    start();
    ASSERT_TRUE(wait_for_completed_cycles(1));

    EXPECT_THAT(fake.uploads(), IsEmpty());
    const auto seen = events_copy();
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].name, "ping-complete");
    EXPECT_THAT(published_counts(), IsEmpty());
    const auto cycle = current_cycle(*diagnostics());
    EXPECT_EQ(cycle.status, CycleStatus::completed);
    ASSERT_EQ(cycle.rounds.size(), 3U);
    for (const auto& round : cycle.rounds) {
        EXPECT_EQ(round.upload_status, UploadStatus::skipped_no_results);
        EXPECT_FALSE(round.upload.has_value());
    }
    // The pauses are rules: 100 ms after each round (the wall-clock times are whole
    // milliseconds, so a gap may read 1 ms short), and no next cycle before the hour the
    // diagnostics announce.
    for (std::size_t r = 0; r + 1 < cycle.rounds.size(); ++r) {
        const auto& ended = cycle.rounds[r].timing;
        ASSERT_TRUE(ended.finished_at_unix_ms);
        // The gap is measured from one round's finish to the next round's start. With a 100 ms
        // pause and whole-millisecond clocks, it falls between 99 and 999.
        const auto gap = cycle.rounds[r + 1].timing.started_at_unix_ms - *ended.finished_at_unix_ms;
        EXPECT_GE(gap, 99U) << "after round " << r + 1;
        EXPECT_LT(gap, 1000U) << "after round " << r + 1;
    }
    // After 1.5 s the second cycle must still not have started.
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(relay_record(*diagnostics()).cycles_started, 1U);
}

TEST_F(RelayLoop, StartSweepsWhatInterruptedCacheWritesLeft) {
    const auto folder = dir.path() / "data" / "test.tarnwell.relay";
    // The two dot-prefixed names stand in for leftovers of interrupted cache writes, and keep.json
    // does not match that form. After one cycle, only keep.json and the two freshly written cache
    // files remain.
    for (const char* name : {".staticnodes.json.a1B2c3", ".staticnodes.etag.Zz0099", "keep.json"}) {
        testing::write_bytes(folder / name, "{\"status\":");
    }
    serve_node_list("");
    start();
    ASSERT_TRUE(wait_for_completed_cycles(1));
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"keep.json", "staticnodes.etag", "staticnodes.json"}));
}

TEST_F(RelayLoop, FailedFetchKeepsTheResultsAndTheSettingMovesAtTheNextCycle) {
    testing::FakeFleet fleet({"udp:127.77.3.1"});
    serve_node_list(node(1, "127.77.3.1"));
    // A short pause lets the second cycle begin soon after the first one ends.
    settings.cycle_pause = 200ms;
    bool changed = false;
    // The hook runs on the loop's side for every event. The first progress event changes the
    // setting mid-cycle, and the checks below show it only reaches the next cycle. After cycle 1
    // ends, every later fetch gets a 500.
    on_event = [&](const Event& event) {
        if (event.name == "ping-progress" && !changed) {
            changed = true;
            app_state->lock()->concurrent_pings = 9;  // while cycle 1 runs
        }
        if (event.name == "ping-complete") {
            fake.add_fault("/static/staticnodes.json", {{"status", 500}});
        }
    };
    const ConsoleCapture console;
    start();
    const bool second_cycle_over = wait_until([&] {
        const auto relay = relay_record(*diagnostics());
        return relay.cycles_started == 2 && relay.status == RelayStatus::waiting;
    });
    ASSERT_TRUE(second_cycle_over);

    EXPECT_THAT(
        console.lines(ConsoleStream::error),
        ElementsAre(
            "Error fetching static nodes: Failed to fetch nodes: HTTP 500 Internal Server Error"));
    // The failed fetch leaves cycle 1's results in place: sid 1 still has its 3 samples, and
    // results_cycle_id stays 1.
    EXPECT_THAT(published_counts(), ElementsAre(Pair(1, 3)));
    EXPECT_EQ(events_copy().size(), 4U);  // cycle 1 only: three progress events and its end
    const auto relay = relay_record(*diagnostics());
    ASSERT_EQ(relay.recent_cycles.size(), 2U);
    EXPECT_EQ(relay.recent_cycles[0].concurrent_pings, 5U);
    EXPECT_EQ(relay.recent_cycles[1].concurrent_pings, 9U);
    EXPECT_EQ(relay.recent_cycles[1].status, CycleStatus::failed);
    EXPECT_EQ(relay.recent_cycles[1].fetch.error,
              "Failed to fetch nodes: HTTP 500 Internal Server Error");
    EXPECT_THAT(relay.recent_cycles[1].rounds, IsEmpty());
    EXPECT_EQ(relay.results_cycle_id, 1U);
}

TEST_F(RelayLoop, FailedUploadIsFollowedByTheNextRoundsCumulativeOne) {
    testing::FakeFleet fleet({"udp:127.77.4.1", "udp:127.77.4.2"});
    serve_node_list(node(1, "127.77.4.1") + "," + node(2, "127.77.4.2"));
    // "times" 1 limits the 500 to the first upload, so rounds two and three succeed.
    fake.add_fault("/api/rtt_update", {{"status", 500}, {"times", 1}});
    const ConsoleCapture console;
    start();
    ASSERT_TRUE(wait_for_completed_cycles(1));

    EXPECT_THAT(console.lines(ConsoleStream::error),
                ElementsAre("Error sending data to API: HTTP 500 Internal Server Error"));
    const auto uploads = fake.uploads();  // the refused one included
    ASSERT_EQ(uploads.size(), 3U);
    EXPECT_THAT(counts_of(uploads[0]), ElementsAre(Pair(1, 1), Pair(2, 1)));
    // Round two's upload still carries both rounds' samples, so the samples lost with the refused
    // upload are sent again.
    EXPECT_THAT(counts_of(uploads[1]), ElementsAre(Pair(1, 2), Pair(2, 2)));
    const auto rounds = current_cycle(*diagnostics()).rounds;
    ASSERT_EQ(rounds.size(), 3U);
    EXPECT_EQ(rounds[0].upload_status, UploadStatus::failed);
    EXPECT_EQ(rounds[0].upload.value_or(RequestDiagnostics{}).error,
              "HTTP 500 Internal Server Error");
    EXPECT_EQ(rounds[1].upload_status, UploadStatus::succeeded);
    EXPECT_EQ(rounds[2].upload_status, UploadStatus::succeeded);
}

// At exit the run time ends the task through its cancellation signal, whatever it waits on: the
// task lets go of the application before the workers stop, and reports nothing of the wait it
// left.
TEST_F(RelayLoop, RunTimeStopEndsTheTaskWaitingBetweenCycles) {
    testing::FakeFleet fleet({"udp:127.77.7.1"});
    serve_node_list(node(1, "127.77.7.1"));
    EXPECT_EQ(
        stop_run_time_once([this] { return relay_record(*diagnostics()).cycles_completed >= 1; }),
        "");
}

TEST_F(RelayLoop, RunTimeStopEndsTheTaskWaitingOnTheNodeList) {
    // The fetch gets no reply, so the task is still waiting on the request when the run time
    // stops.
    fake.add_fault("/static/staticnodes.json", {{"silent", true}});
    EXPECT_EQ(stop_run_time_once([this] { return !fake.requests().empty(); }), "");
    EXPECT_EQ(relay_record(*diagnostics()).cycles_completed, 0U);
}

TEST_F(RelayLoop, DataDirectoryThatCannotBeMadeEndsTheTaskBeforeAnyCycle) {
    // A plain file where the data folder should be means the folder cannot be created.
    testing::write_bytes(dir.path() / "data", "a file where the folder should be");
    // Started this way, no outcome is recorded, so the test waits for the failed status instead of
    // ended().
    spawn_relay_task(app);  // as the setup hook starts it
    ASSERT_TRUE(
        wait_until([this] { return relay_record(*diagnostics()).status == RelayStatus::failed; }));

    const auto relay = relay_record(*diagnostics());
    EXPECT_EQ(relay.fatal_error, "Not a directory");
    EXPECT_EQ(relay.cycles_started, 0U);
    EXPECT_THAT(fake.requests(), IsEmpty());
}

TEST_F(RelayLoop, DataDirectoryThatCannotBeResolvedEndsTheTaskBeforeAnyCycle) {
    // The old HOME is saved first and restored before any ASSERT below, so an early return cannot
    // leave it unset for later tests.
    const std::string home = getenv("HOME") != nullptr ? getenv("HOME") : "";
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // The expected error comes from the same lookup the loop makes, so the test compares messages
    // without fixing their text.
    const auto expected_error = app.local_data_dir();
    start();
    const bool finished = wait_until([this] { return ended(); });
    setenv("HOME", home.c_str(), 1);
    ASSERT_TRUE(finished);
    ASSERT_FALSE(expected_error);

    // A null exception_ptr means the loop ended by returning, not by throwing.
    EXPECT_FALSE(*outcome) << "the loop returned";
    const auto relay = relay_record(*diagnostics());
    EXPECT_EQ(relay.status, RelayStatus::failed);
    EXPECT_EQ(relay.fatal_error, expected_error.error());
    EXPECT_EQ(relay.cycles_started, 0U);
}

TEST_F(RelayLoop, UnusableLockEndsTheTaskAndNothingElse) {
    testing::FakeFleet fleet({"udp:127.77.6.1"});
    serve_node_list(node(1, "127.77.6.1"));
    // Every event poisons the state, so the loop's next use of the AppState lock, after round
    // one's first progress event, throws.
    on_event = [&](const Event&) { testing::poison(*app_state); };
    start();
    ASSERT_TRUE(wait_until([this] { return ended(); }));

    ASSERT_TRUE(*outcome);
    try {
        // If the exception is not an InternalFault, it escapes the try and gtest reports the test
        // as failed.
        std::rethrow_exception(*outcome);
    } catch (const InternalFault& fault) {
        EXPECT_STREQ(fault.what(), unusable_lock_text);
    }
    EXPECT_THAT(fake.uploads(), IsEmpty());
    const auto seen = events_copy();
    ASSERT_EQ(seen.size(), 1U);  // round 1's progress; no "ping-complete"
    const auto cycle = current_cycle(*diagnostics());
    ASSERT_EQ(cycle.rounds.size(), 1U);
    // The fault comes before round one's upload, so no upload is ever attempted.
    EXPECT_EQ(cycle.rounds[0].upload_status, UploadStatus::not_started);
}

}  // namespace
}  // namespace tarnwell
