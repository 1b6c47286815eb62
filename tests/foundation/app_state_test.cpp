/*
 * Checks that AppState keeps the concurrency setting it was built with and starts without results.
 * It also checks that replace_results discards all earlier entries instead of merging, with
 * results looked up by sid.
 */
#include "relay/app_state.hpp"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

TEST(AppState, StartsEmptyWithTheLoadedSetting) {
    AppState state(12);
    auto fields = state.lock();
    EXPECT_EQ(fields->concurrent_pings, 12U);
    EXPECT_TRUE(fields->results.empty());
}

TEST(AppState, ReplacingResultsRemovesEveryEarlierEntry) {
    AppState state(default_concurrent_pings);
    auto fields = state.lock();
    fields->replace_results({{.sid = 1, .rtt_count = 1}, {.sid = 2, .rtt_count = 1}});
    fields->replace_results({{.sid = 3, .rtt_count = 2, .rtt_avg = 4}});
    ASSERT_EQ(fields->results.size(), 1U);
    EXPECT_EQ(fields->results.at(3).rtt_avg, 4.0);
    fields->replace_results({});
    EXPECT_TRUE(fields->result_list().empty());
}

}  // namespace
}  // namespace tarnwell
