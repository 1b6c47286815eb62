/*
 * Tests loading and saving the concurrent_pings setting through a store collection in a temporary
 * folder. stored_concurrent_pings must accept only JSON unsigned integers. load_settings must fall
 * back to 5 for a missing, unusable or non-regular file, or no folder at all, and must never
 * rewrite the file. set_concurrent_pings must write indented JSON that keeps other members.
 * Failures come back as error values with texts, not exceptions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/settings_commands.hpp"
#include "app/settings_store.hpp"
#include "shell/plugins/store/store_collection.hpp"
#include "testkit/poison.hpp"
#include "testkit/special_files.hpp"
#include "testkit/temp_dir.hpp"
#include "testkit/test_app.hpp"

namespace tarnwell {
namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Settings : public ::testing::Test {
  protected:
    void SetUp() override {
        app.handle().manage(std::make_shared<shell::StoreCollection>(folder.path()));
    }
    void write_settings(const std::string& text) {
        std::ofstream(folder.path() / "settings.json", std::ios::binary) << text;
    }
    // load_settings installs the AppState, whose value is then read under its lock.
    std::uint64_t loaded() {
        load_settings(app.handle());
        return (*app.handle().state<AppState>()->lock())->concurrent_pings;
    }

    testing::TempDir folder;
    testing::TestApp app;
};

TEST(StoredConcurrentPings, TakesOnlyUnsignedIntegers) {
    // The largest 64-bit value is accepted and one more is refused. 7.0 and 1e3 are refused
    // because JSON parses them as floating point, and no stored value at all also gives nullopt.
    const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
        {"12", 12},
        {"0", 0},
        {"18446744073709551615", 18446744073709551615ULL},
        {"18446744073709551616", std::nullopt},
        {"-3", std::nullopt},
        {"7.5", std::nullopt},
        {"7.0", std::nullopt},
        {"1e3", std::nullopt},
        {"\"12\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[12]", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(stored_concurrent_pings(nlohmann::json::parse(text)), expected);
    }
    EXPECT_EQ(stored_concurrent_pings(std::nullopt), std::nullopt);
}

TEST_F(Settings, LoadsTheStoredValueAndWritesNothing) {
    // With no file, the default 5 is used and loading creates no file.
    EXPECT_EQ(loaded(), 5U);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.json"));
}

TEST_F(Settings, LoadsFromAFile) {
    write_settings(R"({"theme": "x", "concurrent_pings": 12})");
    EXPECT_EQ(loaded(), 12U);
}

TEST_F(Settings, FallsBackToFiveForFilesItCannotUse) {
    // The cases are invalid JSON, a non-object, and a negative value; each text is loaded by a
    // fresh app with its own store collection.
    for (const char* text : {"not json", "[1,2]", R"({"concurrent_pings": -3})"}) {
        SCOPED_TRACE(text);
        write_settings(text);
        testing::TestApp fresh;
        fresh.handle().manage(std::make_shared<shell::StoreCollection>(folder.path()));
        load_settings(fresh.handle());
        EXPECT_EQ((*fresh.handle().state<AppState>()->lock())->concurrent_pings, 5U);
        // Loading leaves even an unusable file exactly as it was.
        EXPECT_EQ(read_file(folder.path() / "settings.json"), text) << "left untouched";
    }
}

TEST_F(Settings, FallsBackToFiveWhenTheFileIsNoRegularFile) {
    for (const auto& special : testing::special_files) {
        SCOPED_TRACE(special.kind);
        // Each kind of special file gets its own subfolder, so its settings.json path can itself
        // be that special file.
        const auto file = folder.path() / special.kind / "settings.json";
        special.make(file);
        testing::TestApp fresh;
        fresh.handle().manage(std::make_shared<shell::StoreCollection>(file.parent_path()));
        ::testing::internal::CaptureStderr();
        load_settings(fresh.handle());
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ((*fresh.handle().state<AppState>()->lock())->concurrent_pings, 5U);
        // The store warns on stderr with this exact newline-terminated text and opens empty, which
        // yields the default.
        EXPECT_EQ(said, "store " + file.string() + " is not a regular file: it opens empty\n");
    }
}

TEST_F(Settings, StartsWithoutASettingsFolder) {
    testing::TestApp homeless;
    // The store collection is built from an error instead of a folder, and loading still yields 5.
    homeless.handle().manage(std::make_shared<shell::StoreCollection>(
        std::unexpected(std::string("no settings folder"))));
    load_settings(homeless.handle());
    EXPECT_EQ((*homeless.handle().state<AppState>()->lock())->concurrent_pings, 5U);
}

TEST_F(Settings, SetWritesThePrettyFileAndKeepsOtherMembers) {
    write_settings(R"({"zz": [1], "concurrent_pings": 3})");
    load_settings(app.handle());
    auto& state = *app.handle().state<AppState>();
    // The largest 64-bit value round-trips through memory and the file. The file has sorted keys,
    // two-space indentation and no trailing newline.
    ASSERT_TRUE(set_concurrent_pings(18446744073709551615ULL, state, app.handle()));
    EXPECT_EQ(get_concurrent_pings(state).value(), 18446744073709551615ULL);
    EXPECT_EQ(read_file(folder.path() / "settings.json"),
              "{\n  \"concurrent_pings\": 18446744073709551615,\n  \"zz\": [\n    1\n  ]\n}");

    // After the file is deleted, the next set still writes "zz", so the other members come from
    // memory and the file is not read again.
    std::filesystem::remove(folder.path() / "settings.json");
    ASSERT_TRUE(set_concurrent_pings(0, state, app.handle()));
    EXPECT_EQ(read_file(folder.path() / "settings.json"),
              "{\n  \"concurrent_pings\": 0,\n  \"zz\": [\n    1\n  ]\n}");
}

TEST_F(Settings, FailuresAnswerTextsAndNeverThrow) {
    load_settings(app.handle());
    auto& state = *app.handle().state<AppState>();
    // A regular file now sits where the folder was, so saving fails.
    std::filesystem::remove_all(folder.path());
    std::ofstream(folder.path()) << "a file where the folder should be";
    auto failed = set_concurrent_pings(9, state, app.handle());
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().starts_with("Could not save app settings: ")) << failed.error();
    EXPECT_EQ(get_concurrent_pings(state).value(), 9U) << "the new value stays in memory";

    // With the lock poisoned, both calls return errors instead of throwing.
    testing::poison(state);
    EXPECT_FALSE(get_concurrent_pings(state));
    EXPECT_FALSE(set_concurrent_pings(1, state, app.handle()));
}

}  // namespace
}  // namespace tarnwell
