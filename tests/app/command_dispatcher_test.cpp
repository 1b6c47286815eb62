/*
 * Tests dispatch_command against a TestApp whose handle manages three states: a store collection
 * in a temporary folder, an AppState starting at 5 concurrent pings, and a diagnostics state. call
 * runs a command and records whether the dispatcher took it and any reply given before dispatch
 * returns. call_later waits up to ten seconds for commands that answer from another task. The
 * cases cover the settings commands, exact name matching, argument decoding errors, the report,
 * poisoned locks, unmanaged state, and many direct_ping calls racing their timeout on a busy
 * runtime.
 */
#include "app/command_dispatcher.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "diagnostics/diagnostics_state.hpp"
#include "loopback_peers.hpp"
#include "ping/relay_probe.hpp"
#include "relay/app_state.hpp"
#include "shell/plugins/store/store_collection.hpp"
#include "testkit/busy_runtime.hpp"
#include "testkit/poison.hpp"
#include "testkit/temp_dir.hpp"
#include "testkit/test_app.hpp"

namespace tarnwell {
namespace {

using ::testing::StartsWith;

// handled is dispatch_command's return value; reply stays empty unless the invocation was answered
// before dispatch returned.
struct Call {
    bool handled = false;
    std::optional<shell::Reply> reply;
};

class Dispatcher : public ::testing::Test {
  protected:
    // The 5 given to AppState is the value the tests read back as the unchanged setting.
    void SetUp() override {
        app.handle().manage(std::make_shared<shell::StoreCollection>(folder.path()));
        app.handle().manage(std::make_shared<AppState>(5));
        app.handle().manage(std::make_shared<DiagnosticsState>(new_diagnostics_state()));
    }

    Call call(const std::string& name, nlohmann::json args = nlohmann::json::object()) {
        Call result;
        // The callback captures `result` by reference, so it only serves answers given while call
        // is still running.
        shell::Invocation invocation(name, std::move(args), [&result](shell::Reply reply) {
            result.reply = std::move(reply);
        });
        result.handled = dispatch_command(invocation, app.handle());
        // Rejecting here means every invocation the fixture creates ends up answered, even when
        // the dispatcher leaves it alone.
        if (!result.handled) {
            EXPECT_FALSE(invocation.answered()) << "an unhandled call is left to the shell";
            invocation.reject("left");
        }
        return result;
    }

    // direct_ping and get_report_diagnostics answer from a task of their own, later.
    shell::Reply call_later(const std::string& name,
                            nlohmann::json args = nlohmann::json::object()) {
        // The promise may be set from whichever thread answers; waiting on its future is what
        // joins the test to that thread.
        std::promise<shell::Reply> answered;
        shell::Invocation invocation(name, std::move(args), [&answered](shell::Reply reply) {
            answered.set_value(std::move(reply));
        });
        EXPECT_TRUE(dispatch_command(invocation, app.handle()));
        auto future = answered.get_future();
        EXPECT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        return future.get();
    }

    testing::TempDir folder;
    testing::TestApp app;
};

TEST_F(Dispatcher, ReadsAndWritesTheSetting) {
    auto read = call("get_concurrent_pings");
    ASSERT_TRUE(read.handled && read.reply && read.reply->ok);
    EXPECT_EQ(read.reply->body, "5");
    // The extra "other" key is ignored, and a successful set answers with the JSON text null.
    auto written = call("set_concurrent_pings", {{"pings", 50}, {"other", true}});
    ASSERT_TRUE(written.reply && written.reply->ok) << written.reply->body;
    EXPECT_EQ(written.reply->body, "null");
    EXPECT_EQ(call("get_concurrent_pings").reply->body, "50");
}

TEST_F(Dispatcher, RefusesSettingsThatAreNotUnsignedIntegers) {
    // Each value is refused with the decoder's own text, naming the key and the command. Integral
    // floats such as 5.0 are refused too, because the type must be an unsigned integer.
    const std::pair<nlohmann::json, const char*> refused[] = {
        {nlohmann::json::object(),
         "invalid args `pings` for command `set_concurrent_pings`: command set_concurrent_pings "
         "missing required key pings"},
        {{{"pings", -1}},
         "invalid args `pings` for command `set_concurrent_pings`: invalid value: integer `-1`, "
         "expected u64"},
        {{{"pings", 5.5}},
         "invalid args `pings` for command `set_concurrent_pings`: invalid type: "
         "floating point `5.5`, expected u64"},
        {{{"pings", 5.0}},
         "invalid args `pings` for command `set_concurrent_pings`: invalid type: "
         "floating point `5.0`, expected u64"},
        {{{"pings", "5"}},
         "invalid args `pings` for command `set_concurrent_pings`: invalid type: "
         "string \"5\", expected u64"},
        {{{"pings", true}},
         "invalid args `pings` for command `set_concurrent_pings`: invalid type: "
         "boolean `true`, expected u64"},
        {{{"pings", nullptr}},
         "invalid args `pings` for command `set_concurrent_pings`: invalid type: null, expected "
         "u64"},
    };
    for (const auto& [args, text] : refused) {
        SCOPED_TRACE(args.dump());
        auto answer = call("set_concurrent_pings", args);
        ASSERT_TRUE(answer.handled && answer.reply);
        EXPECT_FALSE(answer.reply->ok);
        EXPECT_EQ(answer.reply->body, text);
    }
    // The refused sets changed neither the value in memory nor anything on disk.
    EXPECT_EQ(call("get_concurrent_pings").reply->body, "5");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.json"));
}

TEST_F(Dispatcher, ComparesNamesExactly) {
    // Near misses are checked one by one: a missing letter, a changed case, a trailing space, a
    // truncated name, the empty name and a plugin-style name. All of them return false, leaving
    // the call to the shell.
    for (const char* name : {"get_concurrent_ping", "Get_concurrent_pings", "get_concurrent_pings ",
                             "direct_pin", "", "plugin:app|version"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(call(name).handled);
    }
}

// The main thread calls the dispatcher: the report, which waits for the relay's locks, is built
// and answered on the run time instead.
TEST_F(Dispatcher, AnswersTheReportObjectFromTheRunTime) {
    // The callback records the id of the answering thread; it must differ from this test thread's
    // id, which shows the report was answered elsewhere.
    std::promise<std::thread::id> answered_on;
    std::optional<shell::Reply> report;
    shell::Invocation invocation("get_report_diagnostics", {{"ignored", 1}},
                                 [&](shell::Reply reply) {
                                     report = std::move(reply);
                                     answered_on.set_value(std::this_thread::get_id());
                                 });
    EXPECT_TRUE(dispatch_command(invocation, app.handle()));
    auto future = answered_on.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_NE(future.get(), std::this_thread::get_id());
    ASSERT_TRUE(report && report->ok);
    EXPECT_TRUE(report->body.starts_with(R"({"architecture":)")) << report->body;
}

// No command ends the program on an unusable lock: each answers its text, and the lock that is
// still usable stays so.
TEST_F(Dispatcher, AnUnusableLockAnswersTheCommandsText) {
    // Poisoning only the diagnostics lock fails the report but leaves the settings readable.
    testing::poison(*app.handle().state<DiagnosticsState>());
    const auto report = call_later("get_report_diagnostics");
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.body, "Could not read runtime diagnostics");
    EXPECT_EQ(call("get_concurrent_pings").reply->body, "5");

    // Both locks are now poisoned, yet the report names the app settings, which shows the settings
    // lock is taken before the diagnostics lock.
    testing::poison(*app.handle().state<AppState>());
    const std::pair<const char*, const char*> refused[] = {
        {"get_concurrent_pings", "Could not read app settings"},
        {"set_concurrent_pings", "Could not write app settings"},
    };
    for (const auto& [name, text] : refused) {
        SCOPED_TRACE(name);
        // The same arguments go to both commands; get_concurrent_pings ignores the "pings" key.
        auto answer = call(name, {{"pings", 9}});
        ASSERT_TRUE(answer.handled && answer.reply);
        EXPECT_FALSE(answer.reply->ok);
        EXPECT_EQ(answer.reply->body, text);
    }
    const auto unreadable = call_later("get_report_diagnostics");
    EXPECT_FALSE(unreadable.ok);
    EXPECT_EQ(unreadable.body, "Could not read app settings");
}

TEST_F(Dispatcher, NamesTheStateThatIsNotManaged) {
    // `bare` manages no state at all, so the command fails on its state parameter and still
    // answers before dispatch returns.
    testing::TestApp bare;
    shell::Invocation invocation("get_concurrent_pings", nlohmann::json::object(),
                                 [](shell::Reply reply) {
                                     EXPECT_FALSE(reply.ok);
                                     EXPECT_EQ(reply.body,
                                               "state not managed for parameter `state` of command "
                                               "`get_concurrent_pings`");
                                 });
    EXPECT_TRUE(dispatch_command(invocation, bare.handle()));
    EXPECT_TRUE(invocation.answered());
}

TEST_F(Dispatcher, RunsDirectPingInATaskOfItsOwn) {
    // "udp" in lower case is rejected while "TCP" is accepted, so protocol names must be upper
    // case. A host name is not a socket address, and that failure comes back as an ok reply
    // carrying rtt 1000.0 and the error text.
    auto rejected =
        call_later("direct_ping", {{"ip", "127.0.0.1"}, {"port", 1}, {"protocol", "udp"}});
    EXPECT_FALSE(rejected.ok);
    EXPECT_EQ(rejected.body, "Unsupported protocol");
    auto failed =
        call_later("direct_ping", {{"ip", "example.com"}, {"port", 80}, {"protocol", "TCP"}});
    ASSERT_TRUE(failed.ok);
    EXPECT_EQ(failed.body, R"({"rtt":1000.0,"error":"invalid socket address syntax"})");
}

TEST_F(Dispatcher, DecodesDirectPingArgumentsInOrderBeforeAnyProbe) {
    // Every rejection begins with this prefix, naming the key and the command.
    const auto invalid = [](const std::string& key) {
        return "invalid args `" + key + "` for command `direct_ping`: ";
    };
    const struct {
        const char* args;
        std::string rejection_start;
    } cases[] = {
        {R"({})", invalid("ip") + "command direct_ping missing required key ip"},
        {R"(null)", invalid("ip") + "command direct_ping missing required key ip"},
        {R"({"ip": 5, "port": "x", "protocol": "nope"})", invalid("ip")},
        {R"({"ip": "127.0.0.1", "protocol": "UDP"})",
         invalid("port") + "command direct_ping missing required key port"},
        {R"({"ip": "127.0.0.1", "port": 70000, "protocol": "ICMP"})", invalid("port")},
        {R"({"ip": "127.0.0.1", "port": -1, "protocol": "ICMP"})", invalid("port")},
        {R"({"ip": "127.0.0.1", "port": 5.5, "protocol": "UDP"})", invalid("port")},
        {R"({"ip": "127.0.0.1", "port": "5", "protocol": "TCP"})", invalid("port")},
        {R"({"ip": "127.0.0.1", "port": 5})",
         invalid("protocol") + "command direct_ping missing required key protocol"},
        {R"({"ip": "127.0.0.1", "port": 5, "protocol": null})", invalid("protocol")},
    };
    // Arguments are decoded as ip, then port, then protocol, and the first failure is reported.
    // The case with all three wrong names only ip, and null arguments count as missing ip. Port
    // 70000 is out of range for a 16-bit port.
    for (const auto& c : cases) {
        const auto answer = call_later("direct_ping", nlohmann::json::parse(c.args));
        ASSERT_FALSE(answer.ok) << c.args;
        EXPECT_THAT(answer.body, StartsWith(c.rejection_start)) << c.args;
        // The missing-key texts are whole; type errors go on with the reader's description.
        EXPECT_GT(answer.body.size(), invalid("ip").size()) << c.args;
    }
}

// Replies that arrive right at the 1 s limit make the probe's wait and its timer finish together.
// On a busy run time the reactor runs only between rounds of other work, so both are found in one
// pass and complete at the same moment on the two workers: each call must stay on a strand of its
// own for that to be safe (the thread sanitizer build checks it), and every call still answers
// once. The calls start a little apart so that a pass mostly holds one probe's two completions.
TEST_F(Dispatcher, DirectPingsEndingAtTheirLimitAnswerEachCallOnce) {
    // Each 4-byte reply is held back for udp_reply_wait, the probe's own waiting time, so the
    // reply and the probe's timer fall due together.
    testing::UdpResponder at_limit({.reply_size = 4, .delay = udp_reply_wait});
    ASSERT_TRUE(at_limit.bind("127.0.0.1", 0));
    at_limit.start();
    constexpr std::size_t calls = 100;
    std::mutex mutex;
    std::vector<shell::Reply> replies;
    std::condition_variable all_answered;
    {
        // The busy load lives in this scope, so it ends only after all calls have answered and
        // before the replies are checked.
        const testing::BusyRuntime busy(app.runtime(), 100);
        for (std::size_t i = 0; i < calls; ++i) {
            shell::Invocation invocation(
                "direct_ping",
                {{"ip", "127.0.0.1"}, {"port", at_limit.port()}, {"protocol", "UDP"}},
                [&](shell::Reply reply) {
                    const std::lock_guard lock(mutex);
                    replies.push_back(std::move(reply));
                    all_answered.notify_all();
                });
            ASSERT_TRUE(dispatch_command(invocation, app.handle()));
            // The 5 ms gap spreads the 100 calls over about half a second.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::unique_lock lock(mutex);
        // The predicate guards against spurious wake-ups, and the 60 s limit fails the test
        // instead of letting it hang if a call never answers.
        ASSERT_TRUE(all_answered.wait_for(lock, std::chrono::seconds(60),
                                          [&] { return replies.size() == calls; }));
    }
    for (const auto& reply : replies) {
        ASSERT_TRUE(reply.ok) << reply.body;
        const auto result = nlohmann::json::parse(reply.body);
        // A reply that beat the timer must show an rtt of at least 999 ms. One that lost must be
        // exactly the timeout result, and any other outcome fails.
        if (result["error"].is_null()) {
            EXPECT_GE(result["rtt"].get<double>(), 1000.0 - 1.0);
        } else {
            EXPECT_EQ(result,
                      nlohmann::json::parse(R"({"rtt":1000.0,"error":"UDP ping timed out"})"));
        }
    }
}

}  // namespace
}  // namespace tarnwell
