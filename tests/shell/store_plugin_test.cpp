#include "shell/plugins/store/store_plugin.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "plugin_call.hpp"
#include "support/async_runtime.hpp"
#include "testkit/app_info.hpp"
#include "testkit/temp_dir.hpp"

namespace tarnwell::shell {
namespace {

using nlohmann::json;
using testing::call_plugin;
using testing::read_bytes;
using testing::result_of;

// An application whose roaming folder lies in a temporary folder.
class StorePluginTest : public ::testing::Test {
  protected:
    StorePluginTest() {
        if (const char* previous = std::getenv("XDG_CONFIG_HOME")) {
            previous_ = previous;
        }
        setenv("XDG_CONFIG_HOME", temp_.path().c_str(), 1);
        plugin_.initialize(app_);
    }
    ~StorePluginTest() override {
        if (previous_) {
            setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }

    std::filesystem::path folder() const { return temp_.path() / "com.orvanta.tarnwell"; }
    Reply call(std::string_view command, json args) {
        return call_plugin(plugin_, app_, command, std::move(args));
    }
    json ok(std::string_view command, json args) {
        return result_of(call(command, std::move(args)));
    }
    std::string error(std::string_view command, json args) {
        const auto reply = call(command, std::move(args));
        EXPECT_FALSE(reply.ok) << command << " answered " << reply.body;
        return reply.body;
    }

    testing::TempDir temp_;
    std::optional<std::string> previous_;
    AsyncRuntime runtime_{1};
    AppHandle app_{std::make_shared<AppCore>(testing::test_app_info(), runtime_)};
    StorePlugin plugin_;
};

TEST_F(StorePluginTest, SharesItsStoresWithNativeCode) {
    const auto stores = app_.state<StoreCollection>();
    ASSERT_NE(stores, nullptr);
    const auto settings = stores->open("settings.json").value();
    settings->set("concurrent_pings", 7);

    const json rid = ok("load", {{"path", "settings.json"}});
    EXPECT_EQ(ok("get", {{"rid", rid}, {"key", "concurrent_pings"}}), json::array({7, true}));
    EXPECT_EQ(ok("load", {{"path", "settings.json"}}), rid);
    EXPECT_EQ(ok("get_store", {{"path", "settings.json"}}), rid);
    EXPECT_EQ(ok("get_store", {{"path", "other.json"}}), nullptr);

    ASSERT_TRUE(ok("set", {{"rid", rid}, {"key", "concurrent_pings"}, {"value", 9}}).is_null());
    EXPECT_EQ(settings->get("concurrent_pings"), json(9));
}

TEST_F(StorePluginTest, AnswersEveryStoreCommand) {
    const json rid = ok("load", {{"path", "page.json"}});
    ok("set", {{"rid", rid}, {"key", "b"}, {"value", {{"nested", true}}}});
    ok("set", {{"rid", rid}, {"key", "a"}, {"value", nullptr}});
    EXPECT_EQ(ok("get", {{"rid", rid}, {"key", "a"}}), json::array({nullptr, true}));
    EXPECT_EQ(ok("get", {{"rid", rid}, {"key", "zz"}}), json::array({nullptr, false}));
    EXPECT_EQ(ok("has", {{"rid", rid}, {"key", "b"}}), true);
    EXPECT_EQ(ok("has", {{"rid", rid}, {"key", "zz"}}), false);
    EXPECT_EQ(ok("length", {{"rid", rid}}), 2);
    EXPECT_EQ(ok("keys", {{"rid", rid}}), json::parse(R"(["a", "b"])"));
    EXPECT_EQ(ok("values", {{"rid", rid}}), json::parse(R"([null, {"nested": true}])"));
    EXPECT_EQ(ok("entries", {{"rid", rid}}),
              json::parse(R"([["a", null], ["b", {"nested": true}]])"));

    ok("save", {{"rid", rid}});
    EXPECT_EQ(read_bytes(folder() / "page.json"),
              "{\n  \"a\": null,\n  \"b\": {\n    \"nested\": true\n  }\n}");

    EXPECT_EQ(ok("delete", {{"rid", rid}, {"key", "a"}}), true);
    EXPECT_EQ(ok("delete", {{"rid", rid}, {"key", "a"}}), false);
    ok("reload", {{"rid", rid}});
    EXPECT_EQ(ok("length", {{"rid", rid}}), 2);
    ok("clear", {{"rid", rid}});
    EXPECT_EQ(ok("length", {{"rid", rid}}), 0);
    ok("set", {{"rid", rid}, {"key", "c"}, {"value", 1}});
    ok("reset", {{"rid", rid}});
    EXPECT_EQ(ok("entries", {{"rid", rid}}), json::array());
}

TEST_F(StorePluginTest, RefusesArgumentsItCannotUse) {
    const json rid = ok("load", {{"path", "settings.json"}});
    EXPECT_EQ(error("get", {{"rid", rid}}),
              "invalid args `key` for command `get`: command get missing required key key");
    EXPECT_EQ(error("set", {{"rid", rid}, {"key", "k"}}),
              "invalid args `value` for command `set`: command set missing required key value");
    EXPECT_EQ(error("load", json::object()),
              "invalid args `path` for command `load`: command load missing required key path");
    EXPECT_NE(error("keys", {{"rid", "1"}}).find("invalid args `rid` for command `keys`: "),
              std::string::npos);
    EXPECT_EQ(error("keys", {{"rid", 999U}}), "no store has the resource id 999");
    EXPECT_EQ(error("load", {{"path", "../../.profile"}}), "invalid store path ../../.profile");
    // A NUL would cut the name to the folder "sub" where the operating system reads it.
    std::filesystem::create_directories(folder() / "sub");
    const std::string cut("sub\0x.json", 10);
    EXPECT_EQ(error("load", {{"path", cut}}), "invalid store path " + cut);
    EXPECT_EQ(error("compact", {{"rid", rid}}), "store.compact is not implemented by this shell");
}

TEST_F(StorePluginTest, LoadsAFolderAsAnEmptyStore) {
    std::filesystem::create_directories(folder() / "folder.json");
    ::testing::internal::CaptureStderr();
    const json rid = ok("load", {{"path", "folder.json"}});
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok("length", {{"rid", rid}}), 0);
    EXPECT_FALSE(error("save", {{"rid", rid}}).empty());
}

TEST_F(StorePluginTest, WritesEveryOpenStoreAtExitAndSaysNothingOfAFailure) {
    const auto stores = app_.state<StoreCollection>();
    stores->open("settings.json").value();
    const json rid = ok("load", {{"path", "page.json"}});
    ok("set", {{"rid", rid}, {"key", "k"}, {"value", "v"}});
    // This store's folder is a file: its write fails, the others are still written.
    testing::write_bytes(folder() / "blocked", "");
    stores->open("blocked/store.json").value()->set("x", 1);

    plugin_.on_exit(app_);
    EXPECT_EQ(read_bytes(folder() / "settings.json"), "{}");
    EXPECT_EQ(read_bytes(folder() / "page.json"), "{\n  \"k\": \"v\"\n}");
}

TEST_F(StorePluginTest, UsesACollectionThatNativeCodeRegisteredFirst) {
    AppHandle app(std::make_shared<AppCore>(testing::test_app_info(), runtime_));
    const auto registered = std::make_shared<StoreCollection>(temp_.path() / "elsewhere");
    ASSERT_TRUE(app.manage(registered));
    StorePlugin plugin;
    plugin.initialize(app);
    EXPECT_EQ(app.state<StoreCollection>(), registered);
    const json rid = result_of(call_plugin(plugin, app, "load", {{"path", "s.json"}}));
    result_of(call_plugin(plugin, app, "save", {{"rid", rid}}));
    EXPECT_EQ(read_bytes(temp_.path() / "elsewhere" / "s.json"), "{}");
}

}  // namespace
}  // namespace tarnwell::shell
