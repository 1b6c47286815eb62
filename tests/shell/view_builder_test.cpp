/*
 * Checks how Builder refuses to go on: handing manage a second value of a type it already holds
 * aborts the process, and run returns an error text instead of starting when the context names no
 * window or no display can be opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "shell/builder.hpp"

namespace tarnwell::shell {
namespace {

TEST(BuilderDeathTest, ManagingATypeTwiceIsFatal) {
    Builder builder;
    // manage returns the builder so calls chain. int and double are distinct types, so both are
    // accepted.
    builder.manage(std::make_shared<int>(1)).manage(std::make_shared<double>(2));
    // A second shared_ptr<int> repeats a managed type. The process dies with a message containing
    // "is already managed".
    EXPECT_DEATH(builder.manage(std::make_shared<int>(3)), "is already managed");
}

TEST(Builder, ReportsWhatKeepsItFromRunning) {
    char name[] = "tarnwell";
    char* argv[] = {name, nullptr};

    Context empty;
    EXPECT_EQ(Builder().run(std::move(empty), 1, argv).error(),
              "the application context names no window");

    // Without a display the window system cannot start.
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    Context context;
    context.windows.push_back({.label = "main", .url = "index.html", .title = "Tarnwell"});
    bool setup_ran = false;
    // The setup callback is registered but must not run, because run fails before the window
    // system starts.
    const auto ran = Builder()
                         .setup([&](const AppHandle&) { setup_ran = true; })
                         .run(std::move(context), 1, argv);
    ASSERT_FALSE(ran);
    EXPECT_EQ(ran.error(), "cannot open the display");
    EXPECT_FALSE(setup_ran);
}

}  // namespace
}  // namespace tarnwell::shell
