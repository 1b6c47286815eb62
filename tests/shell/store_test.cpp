#include "shell/plugins/store/store.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include "shell/plugins/store/store_collection.hpp"
#include "shell/plugins/store/store_file.hpp"
#include "support/console_lines.hpp"
#include "testkit/special_files.hpp"
#include "testkit/temp_dir.hpp"

namespace tarnwell::shell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::read_bytes;
using testing::write_bytes;

class StoreFiles : public ::testing::Test {
  protected:
    std::filesystem::path folder() const {
        return temp_.path() / "config" / "com.orvanta.tarnwell";
    }
    std::filesystem::path settings() const { return folder() / "settings.json"; }
    StoreCollection collection() const { return StoreCollection(folder()); }

    std::vector<std::string> folder_entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

  private:
    testing::TempDir temp_;
};

TEST_F(StoreFiles, WritesOneKeyInTheExactFileFormat) {
    auto stores = collection();
    auto store = stores.open("settings.json").value();
    store->set("concurrent_pings", 12);
    ASSERT_TRUE(store->save());
    EXPECT_EQ(read_bytes(settings()), "{\n  \"concurrent_pings\": 12\n}");
    // The folder was created, and the temporary file is gone.
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"settings.json"});

    store->set("concurrent_pings", std::numeric_limits<std::uint64_t>::max());
    ASSERT_TRUE(store->save());
    EXPECT_EQ(read_bytes(settings()), "{\n  \"concurrent_pings\": 18446744073709551615\n}");
}

TEST_F(StoreFiles, WritesAnEmptyStoreAsAnEmptyObject) {
    auto stores = collection();
    ASSERT_TRUE(stores.open("settings.json").value()->save());
    EXPECT_EQ(read_bytes(settings()), "{}");
}

TEST_F(StoreFiles, KeepsTheOtherMembersOfTheFile) {
    write_bytes(
        settings(),
        R"({"theme": "dark", "ratio": 7.5, "list": [1, {"x": null}], "concurrent_pings": 5})");
    auto stores = collection();
    auto store = stores.open("settings.json").value();
    EXPECT_EQ(store->get("concurrent_pings"), nlohmann::json(5));
    store->set("concurrent_pings", 20);
    ASSERT_TRUE(store->save());
    EXPECT_EQ(
        nlohmann::json::parse(read_bytes(settings())),
        nlohmann::json::parse(
            R"({"theme": "dark", "ratio": 7.5, "list": [1, {"x": null}], "concurrent_pings": 20})"));
}

TEST_F(StoreFiles, OpensEmptyOverAFileItCannotUseAndLeavesItUntilAWrite) {
    for (const std::string content : {"not json", "[1, 2]", "{\"concurrent_pings\": ", "", "12",
                                      "{\"a\": 1} trailing", "\"text\""}) {
        write_bytes(settings(), content);
        auto stores = collection();
        auto store = stores.open("settings.json").value();
        EXPECT_TRUE(store->entries().empty()) << content;
        EXPECT_EQ(store->get("concurrent_pings"), std::nullopt) << content;
        EXPECT_EQ(read_bytes(settings()), content);

        store->set("concurrent_pings", 3);
        ASSERT_TRUE(store->save());
        EXPECT_EQ(read_bytes(settings()), "{\n  \"concurrent_pings\": 3\n}") << content;
    }
}

TEST_F(StoreFiles, OpensEmptyOverWhatIsNoRegularFileWithoutBlocking) {
    for (const auto& special : testing::special_files) {
        SCOPED_TRACE(special.kind);
        std::filesystem::remove_all(folder());
        special.make(settings());
        auto stores = collection();
        const ConsoleCapture console;
        auto store = stores.open("settings.json");
        ASSERT_TRUE(store);
        EXPECT_TRUE((*store)->entries().empty());
        EXPECT_THAT(
            console.lines(ConsoleStream::error),
            ElementsAre("store " + settings().string() + " is not a regular file: it opens empty"));
        const auto reloaded = (*store)->reload();
        ASSERT_FALSE(reloaded);
        EXPECT_EQ(reloaded.error(),
                  "could not read " + settings().string() + ": not a regular file");
    }
    // Writing over a folder fails with a text instead of replacing it.
    ASSERT_TRUE(std::filesystem::remove(settings()));
    std::filesystem::create_directory(settings());
    auto stores = collection();
    const ConsoleCapture console;
    const auto saved = stores.open("settings.json").value()->save();
    ASSERT_FALSE(saved);
    EXPECT_TRUE(std::filesystem::is_directory(settings()));
}

TEST_F(StoreFiles, ReadsTheFileAtTheFirstOpenOnlyAndSharesTheStore) {
    write_bytes(settings(), R"({"concurrent_pings": 12})");
    auto stores = collection();
    const auto first = stores.open("settings.json").value();
    write_bytes(settings(), R"({"concurrent_pings": 40})");
    const auto second = stores.open("./settings.json").value();
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->get("concurrent_pings"), nlohmann::json(12));
    EXPECT_EQ(stores.find("settings.json"), first);
    EXPECT_EQ(stores.find("other.json"), nullptr);

    // A missing file is no error; it is created at the first write.
    std::filesystem::remove(settings());
    first->set("concurrent_pings", 13);
    ASSERT_TRUE(first->save());
    EXPECT_EQ(read_bytes(settings()), "{\n  \"concurrent_pings\": 13\n}");
}

TEST_F(StoreFiles, ReloadTakesTheFileOrKeepsTheStoreWhenItCannot) {
    auto stores = collection();
    auto store = stores.open("settings.json").value();
    store->set("a", 1);
    write_bytes(settings(), R"({"b": 2})");
    ASSERT_TRUE(store->reload());
    EXPECT_EQ(store->entries(), nlohmann::json::parse(R"({"b": 2})"));
    write_bytes(settings(), "[]");
    EXPECT_FALSE(store->reload());
    EXPECT_EQ(store->entries(), nlohmann::json::parse(R"({"b": 2})"));
}

TEST_F(StoreFiles, KeepsStoreNamesInsideTheFolder) {
    auto stores = collection();
    using namespace std::string_literals;
    for (const std::string& name :
         {"../settings.json"s, "a/../../settings.json"s, "/etc/passwd"s, ""s, "."s, "sub/"s, ".."s,
          "sub\0settings.json"s, "settings.json\0"s, "a\nb.json"s, "tab\t.json"s,
          "del\x7f.json"s}) {
        const auto store = stores.open(name);
        ASSERT_FALSE(store) << name;
        EXPECT_EQ(store.error(), "invalid store path " + std::string(name));
    }
    auto nested = stores.open("sub/../sub/other.json").value();
    ASSERT_TRUE(nested->save());
    EXPECT_EQ(read_bytes(folder() / "sub" / "other.json"), "{}");
}

// Opening a store sweeps the leftovers of interrupted writes of its file (".NAME.XXXXXX"): no
// store may have a file of that form, or opening the store it seems to belong to removes it.
TEST_F(StoreFiles, NoStoreFileCanBeTakenForAnotherStoresTemporary) {
    {
        auto stores = collection();
        for (const std::string name :
             {".a.aaaaaa", "sub/.a.b1C2d3", ".settings.json.XXXXXX", ".sub/../.x.000000"}) {
            const auto store = stores.open(name);
            ASSERT_FALSE(store) << name;
            EXPECT_EQ(store.error(), "invalid store path " + name);
        }
        // Near the form but not of it: stores like any other.
        for (const std::string name : {".a.aaaaa", ".a.aaaaaaa", ".a.aa-aaa", "a.aaaaaa",
                                       ".a.aaaaaa.json", ".a.aaaaaa/settings.json"}) {
            auto store = stores.open(name);
            ASSERT_TRUE(store) << name << ": " << store.error();
            (*store)->set("kept", name);
            ASSERT_TRUE((*store)->save()) << name;
        }
    }
    write_bytes(folder() / ".a.Zz0123", "{\"stale\": ");  // what an interrupted write of "a" left
    auto next_start = collection();
    ASSERT_TRUE(next_start.open("a"));
    ASSERT_TRUE(next_start.open(".a.aaaaaa.json"));
    EXPECT_FALSE(std::filesystem::exists(folder() / ".a.Zz0123"));
    for (const std::string name : {".a.aaaaa", ".a.aaaaaaa", ".a.aa-aaa", "a.aaaaaa",
                                   ".a.aaaaaa.json", ".a.aaaaaa/settings.json"}) {
        EXPECT_EQ(read_store_file(folder() / name).value_or(nullptr),
                  nlohmann::json::object({{"kept", name}}))
            << name;
    }
}

TEST_F(StoreFiles, ReportsAFolderThatCannotBeResolvedOrAWriteThatFails) {
    StoreCollection unresolved(std::unexpected(std::string("HOME is not set")));
    EXPECT_EQ(unresolved.open("settings.json").error(), "HOME is not set");

    // A file where the folder should be: the write fails and says where.
    write_bytes(folder().parent_path() / "blocked", "");
    StoreCollection blocked(folder().parent_path() / "blocked");
    const auto saved = blocked.open("settings.json").value()->save();
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find("blocked"), std::string::npos) << saved.error();
}

// A process killed while it saves leaves the file whole, and the next start leaves no temporary.
TEST_F(StoreFiles, SurvivesKillsDuringSavesWithNothingLeftAfterTheNextStart) {
    const std::string padding(64 * 1024, 'p');
    write_bytes(settings(), R"({"concurrent_pings": 0})");
    constexpr int kills = 50;
    int saves_seen = 0;
    int left_behind = 0;  // temporaries found before a start swept them
    for (int kill = 0; kill < kills; ++kill) {
        int first_save[2];
        ASSERT_EQ(::pipe(first_save), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(first_save[0]);
            auto stores = collection();
            auto store = stores.open("settings.json").value();
            store->set("padding", padding);
            for (std::uint64_t n = 1;; ++n) {
                store->set("concurrent_pings", n);
                (void)store->save();
                if (n == 1) {
                    (void)!::write(first_save[1], "s", 1);
                    ::close(first_save[1]);
                }
            }
        }
        // Kill at a varying point of the saves that follow the first, however slow the machine.
        ::close(first_save[1]);
        pollfd ready{.fd = first_save[0], .events = POLLIN, .revents = 0};
        EXPECT_EQ(::poll(&ready, 1, 30'000), 1) << "kill " << kill << ": no first save";
        ::close(first_save[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(kill % 9));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        left_behind += static_cast<int>(folder_entries().size()) - 1;
        const ConsoleCapture console;
        auto stores = collection();  // the next start
        const auto entries = stores.open("settings.json").value()->entries();
        EXPECT_THAT(console.lines(ConsoleStream::error), IsEmpty());
        const auto whole = read_store_file(settings());
        ASSERT_TRUE(whole) << "kill " << kill << ": " << whole.error().message;
        ASSERT_TRUE(entries.contains("concurrent_pings")) << "kill " << kill;
        saves_seen += entries["concurrent_pings"].get<std::uint64_t>() > 0 ? 1 : 0;
        EXPECT_EQ(folder_entries(), std::vector<std::string>{"settings.json"}) << "kill " << kill;
    }
    EXPECT_GT(saves_seen, 0) << "no child got as far as a save";
    RecordProperty("temporaries_left_by_kills", left_behind);
}

TEST_F(StoreFiles, StaysWholeUnderConcurrentUse) {
    auto stores = collection();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&stores, t] {
            for (int i = 0; i < 50; ++i) {
                auto store = stores.open("settings.json").value();
                store->set("key-" + std::to_string(t) + "-" + std::to_string(i), i);
                EXPECT_TRUE(store->save());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    const auto written = nlohmann::json::parse(read_bytes(settings()));
    EXPECT_EQ(written.size(), 200U);
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"settings.json"});
}

}  // namespace
}  // namespace tarnwell::shell
