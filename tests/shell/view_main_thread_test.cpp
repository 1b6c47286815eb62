#include <glib.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "shell/gtk/main_thread.hpp"

namespace tarnwell::shell::gtk {
namespace {

// Which work ran, on which thread; shared with the work, since work left in the context may
// outlive the test.
struct Runs : std::enable_shared_from_this<Runs> {
    std::mutex mutex;
    std::vector<std::pair<char, std::thread::id>> seen;

    std::function<void()> work(char name, GMainLoop* quit = nullptr) {
        return [self = shared_from_this(), name, quit] {
            {
                const std::lock_guard lock(self->mutex);
                self->seen.emplace_back(name, std::this_thread::get_id());
            }
            if (quit != nullptr) {
                g_main_loop_quit(quit);
            }
        };
    }
    std::size_t count() {
        const std::lock_guard lock(mutex);
        return seen.size();
    }
};

void post_from_worker(std::function<void()> work) {
    std::thread([&work] { post_to_main_thread(std::move(work)); }).join();
}

// Replies and events reach WebKit through this: from a worker, the work must wait for the main
// loop, also when no loop runs at that moment (before it starts and once it has ended at exit).
TEST(PostToMainThread, RunsWorkOnlyInsideTheMainLoop) {
    auto runs = std::make_shared<Runs>();
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);

    post_from_worker(runs->work('a'));
    EXPECT_EQ(runs->count(), 0U) << "run by the worker itself";

    struct Start {
        std::shared_ptr<Runs> runs;
        GMainLoop* loop;
    } kickoff{runs, loop};
    g_idle_add(
        +[](gpointer data) -> gboolean {
            auto* start = static_cast<Start*>(data);
            // From inside the loop it runs at once; from a worker, at the loop's next turn.
            post_to_main_thread(start->runs->work('b'));
            post_from_worker(start->runs->work('c', start->loop));
            return G_SOURCE_REMOVE;
        },
        &kickoff);
    // Bounds the test should the work never come.
    const guint limit = g_timeout_add_seconds(
        30,
        +[](gpointer quit) -> gboolean {
            g_main_loop_quit(static_cast<GMainLoop*>(quit));
            return G_SOURCE_REMOVE;
        },
        loop);
    g_main_loop_run(loop);
    g_source_remove(limit);

    post_from_worker(runs->work('d'));
    const auto main = std::this_thread::get_id();
    const std::lock_guard lock(runs->mutex);
    EXPECT_EQ(runs->seen, (std::vector<std::pair<char, std::thread::id>>{
                              {'a', main}, {'b', main}, {'c', main}}));
    g_main_loop_unref(loop);
}

}  // namespace
}  // namespace tarnwell::shell::gtk
