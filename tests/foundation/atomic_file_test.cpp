/*
 * Tests write_file_atomically, which creates a missing parent folder and replaces the target
 * without leaving a temporary beside it. It also tests remove_stale_temporaries, which deletes
 * only regular files whose names are temporaries of that one target. has_temporary_form judges the
 * name alone: a dot, a base of at least one character, a dot, then exactly six letters or digits.
 */
#include "support/atomic_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "testkit/temp_dir.hpp"

namespace tarnwell {
namespace {

// Lists the entry names of one folder, not recursively, as a sorted set so comparisons ignore
// order.
std::set<std::string> names_in(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporary) {
    const testing::TempDir dir;
    const auto file = dir.path() / "sub" / "settings.json";
    ASSERT_TRUE(write_file_atomically(file, "first"));
    ASSERT_TRUE(write_file_atomically(file, "second"));
    EXPECT_EQ(testing::read_bytes(file), "second");
    EXPECT_EQ(names_in(file.parent_path()), std::set<std::string>{"settings.json"});
}

TEST(AtomicFile, SweepsOnlyTheWritersOwnTemporariesOfThatFile) {
    const testing::TempDir dir;
    const auto file = dir.path() / "settings.json";
    const std::set<std::string> stale{".settings.json.a1B2c3", ".settings.json.XXXXXX",
                                      ".settings.json.000000"};
    // Each kept name breaks the pattern in one way: a wrong suffix length or character, another
    // target's name, no leading dot, an empty suffix, or text before the leading dot.
    const std::set<std::string> kept{"settings.json",          ".settings.json.bak",
                                     ".settings.json.a1B2c3d", ".settings.json.a1-2c3",
                                     ".other.json.a1B2c3",     "settings.json.a1B2c3",
                                     ".settings.json.",        "x.settings.json.a1B2c3"};
    for (const auto& name : stale) {
        testing::write_bytes(dir.path() / name, "{\"concurrent_pings\": ");
    }
    for (const auto& name : kept) {
        testing::write_bytes(dir.path() / name, "{}");
    }
    // Only files are temporaries: a folder or a link of that name is left alone.
    std::filesystem::create_directory(dir.path() / ".settings.json.folder");
    // The link's name has the temporary form, but it is not a regular file, so it must survive the
    // sweep.
    std::filesystem::create_symlink("settings.json", dir.path() / ".settings.json.link00");
    remove_stale_temporaries(file);
    auto expected = kept;
    expected.insert({".settings.json.folder", ".settings.json.link00"});
    EXPECT_EQ(names_in(dir.path()), expected);
    // A target whose folder does not exist must return quietly; the test fails only if this
    // throws.
    remove_stale_temporaries(dir.path() / "missing" / "settings.json");  // no folder: nothing
}

TEST(AtomicFile, TellsTheFormOfATemporaryOfAnyFile) {
    for (const char* name : {".a.aaaaaa", ".settings.json.a1B2c3", "...000000"}) {
        EXPECT_TRUE(has_temporary_form(name)) << name;
    }
    // Rejected: no leading dot, five or seven suffix characters, a hyphen, no second dot, an empty
    // base, an empty name, a trailing extension, and a plain file name.
    for (const char* name : {"a.aaaaaa", ".a.aaaaa", ".a.aaaaaaa", ".a.aa-aaa", ".aaaaaaa",
                             "..aaaaaa", ".aaaaaa", "", ".a.aaaaaa.json", "settings.json"}) {
        EXPECT_FALSE(has_temporary_form(name)) << name;
    }
}

}  // namespace
}  // namespace tarnwell
