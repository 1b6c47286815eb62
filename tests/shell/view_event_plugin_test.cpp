/*
 * Checks the event plug-in and the EventHub it shares. Pages call listen with an event, a target
 * and a handler id, and get back a listener id. unlisten removes that listener. emit and emit_to
 * send a page's payload to listeners. A native app.emit reaches every listener of its event. The
 * hub hands each delivery, encoded with encode_event, to a PageMessenger for the listener's
 * window. When the app core has a main-thread poster, native events are gathered and posted in one
 * batch. The fixture calls initialize on construction and on_exit on destruction, bracketing every
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "shell/bridge/bridge_protocol.hpp"
#include "shell/plugins/event/event_plugin.hpp"
#include "support/async_runtime.hpp"
#include "view_test_support.hpp"

namespace tarnwell::shell {
namespace {

using testing::Answer;
using ::testing::ElementsAre;
using ::testing::Pair;

// Records each message with its window label instead of sending it to a page.
class RecordingMessenger final : public PageMessenger {
  public:
    void post_to_page(std::string_view window_label, std::string message) override {
        sent.emplace_back(std::string(window_label), std::move(message));
    }
    std::vector<std::pair<std::string, std::string>> sent;
};

class EventPluginTest : public ::testing::Test {
  protected:
    EventPluginTest() { plugin.initialize(app); }
    ~EventPluginTest() override { plugin.on_exit(app); }

    // Calls the plug-in directly, with no router and no permission check. The window label
    // defaults to main.
    Answer call(std::string_view command, nlohmann::json args, std::string_view label = "main") {
        Answer answer;
        plugin.invoke(command, answer.invocation(std::string(command), std::move(args)),
                      CallSite{.app = app, .window_label = label});
        return answer;
    }

    // Listens with target kind Any and returns the listener id, which the reply body carries as a
    // JSON number.
    std::uint32_t listen(std::string_view event, std::uint64_t handler,
                         std::string_view label = "main") {
        const Answer answer =
            call("listen", {{"event", event}, {"target", {{"kind", "Any"}}}, {"handler", handler}},
                 label);
        EXPECT_TRUE(answer.ok()) << answer.body();
        return nlohmann::json::parse(answer.body()).get<std::uint32_t>();
    }

    AsyncRuntime runtime{1};
    AppHandle app{std::make_shared<AppCore>(AppInfo{}, runtime)};
    RecordingMessenger messenger;
    // The messenger is declared before the hub and the plug-in, so it is destroyed after both.
    std::shared_ptr<EventHub> hub = std::make_shared<EventHub>(messenger);
    EventPlugin plugin{hub};
};

// Each listener gets its own message, carrying its handler id and listener id, in the order of
// listening. With no main-thread poster set, delivery happens inside emit. The ping-complete
// listener receives only the second emit.
TEST_F(EventPluginTest, NativeEventsReachEveryListenerOfTheEventInEveryWindow) {
    const auto first = listen("ping-progress", 11);
    const auto second = listen("ping-progress", 12, "other");
    listen("ping-complete", 13);
    EXPECT_NE(first, second);

    ASSERT_TRUE(app.emit("ping-progress", R"({"completed":1,"total":2})"));
    EXPECT_THAT(
        messenger.sent,
        ElementsAre(
            Pair("main", encode_event(11, "ping-progress", first, R"({"completed":1,"total":2})")),
            Pair("other",
                 encode_event(12, "ping-progress", second, R"({"completed":1,"total":2})"))));
    messenger.sent.clear();
    ASSERT_TRUE(app.emit("ping-complete", "null"));
    ASSERT_EQ(messenger.sent.size(), 1u);
    EXPECT_TRUE(messenger.sent[0].second.ends_with("\nnull"));
}

TEST_F(EventPluginTest, APayloadThatIsNotJsonIsDropped) {
    listen("ping-progress", 11);
    // emit still reports success, but a payload that does not parse as JSON is sent to no one.
    ASSERT_TRUE(app.emit("ping-progress", R"({"completed":)"));
    EXPECT_TRUE(messenger.sent.empty());
}

// A round emits one event per node from the run time: the main thread is asked once for all that
// came meanwhile, and delivers every one of them in order.
TEST_F(EventPluginTest, NativeEventsReachTheMainThreadInBatchesInOrder) {
    const auto id = listen("ping-progress", 11);
    std::vector<std::function<void()>> posted;
    // Captures posted work instead of running it, so the test decides when the main thread runs.
    app.core().set_main_thread_poster(
        [&posted](std::function<void()> work, std::chrono::milliseconds delay) {
            EXPECT_GT(delay.count(), 0) << "a batch waits for more";
            posted.push_back(std::move(work));
        });
    constexpr int count = 1000;
    // 1000 emits from another thread must produce a single posted task and no delivery yet.
    std::thread([this] {
        for (int i = 1; i <= count; ++i) {
            ASSERT_TRUE(app.emit("ping-progress", std::to_string(i)));
        }
    }).join();
    ASSERT_EQ(posted.size(), 1U);
    EXPECT_TRUE(messenger.sent.empty()) << "delivered only on the main thread";
    // Running that one task delivers all 1000 messages, in emit order.
    std::exchange(posted, {}).front()();
    ASSERT_EQ(messenger.sent.size(), static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        EXPECT_EQ(messenger.sent[i - 1].second,
                  encode_event(11, "ping-progress", id, std::to_string(i)));
    }

    // Once drained, the next event asks again.
    ASSERT_TRUE(app.emit("ping-progress", "0"));
    ASSERT_EQ(posted.size(), 1U);
    posted.front()();
    EXPECT_EQ(messenger.sent.size(), static_cast<std::size_t>(count) + 1);
}

TEST_F(EventPluginTest, UnlistenAndAReplacedPageStopDeliveries) {
    const auto id = listen("a", 1);
    listen("a", 2, "other");
    // The id belongs to main's listener. The default label, main, is given, so this removes it,
    // and the listener in other stays.
    EXPECT_TRUE(call("unlisten", {{"event", "a"}, {"eventId", id}}).ok());
    // Twice is harmless, and another window's id is not this window's to remove.
    EXPECT_TRUE(call("unlisten", {{"event", "a"}, {"eventId", id}}).ok());
    ASSERT_TRUE(app.emit("a", "1"));
    EXPECT_THAT(messenger.sent, ElementsAre(Pair("other", ::testing::_)));

    messenger.sent.clear();
    // Forgetting a window drops its listeners, so the second emit reaches no one.
    hub->forget_window("other");
    ASSERT_TRUE(app.emit("a", "1"));
    EXPECT_TRUE(messenger.sent.empty());
}

TEST_F(EventPluginTest, PagesEmitToEveryWindowOrToOneByLabel) {
    listen("n", 1);
    listen("n", 2, "other");
    // A page's emit reaches both windows, with the payload serialized as the body.
    EXPECT_TRUE(call("emit", {{"event", "n"}, {"payload", {{"x", 1}}}}).ok());
    ASSERT_EQ(messenger.sent.size(), 2u);
    EXPECT_TRUE(messenger.sent[0].second.ends_with("\n{\"x\":1}"));

    messenger.sent.clear();
    // emit_to with a WebviewWindow target reaches only the labelled window. With no payload given,
    // the body is null.
    EXPECT_TRUE(call("emit_to",
                     {{"target", {{"kind", "WebviewWindow"}, {"label", "other"}}}, {"event", "n"}})
                    .ok());
    ASSERT_EQ(messenger.sent.size(), 1u);
    EXPECT_EQ(messenger.sent[0].first, "other");
    EXPECT_TRUE(messenger.sent[0].second.ends_with("\nnull"));
}

TEST_F(EventPluginTest, BadArgumentsAreRejectedWithTheShellsTexts) {
    EXPECT_EQ(call("listen", {{"target", {{"kind", "Any"}}}, {"handler", 1}}).body(),
              "invalid args `event` for command `listen`: command listen missing required key "
              "event");
    EXPECT_EQ(call("listen", {{"event", "a"}, {"target", {{"kind", "Any"}}}}).body(),
              "invalid args `handler` for command `listen`: command listen missing required key "
              "handler");
    EXPECT_EQ(call("unlisten", {{"event", "a"}}).body(),
              "invalid args `eventId` for command `unlisten`: command unlisten missing required "
              "key eventId");
    // A listen target of kind Window with a label is refused.
    const Answer labelled =
        call("listen",
             {{"event", "a"}, {"target", {{"kind", "Window"}, {"label", "main"}}}, {"handler", 1}});
    EXPECT_FALSE(labelled.ok());
    const Answer unknown = call("subscribe", nlohmann::json::object());
    // An unknown command is answered with this text, and none of the bad calls sends any message.
    EXPECT_EQ(unknown.body(), "event.subscribe is not implemented by this shell");
    EXPECT_TRUE(messenger.sent.empty());
}

}  // namespace
}  // namespace tarnwell::shell
