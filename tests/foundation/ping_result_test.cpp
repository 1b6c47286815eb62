/*
 * Tests aggregate_ping_results, which reads the per-node round-trip samples under the CycleSamples
 * lock. It yields one PingResult per node with samples: the count, the mean and the population
 * standard deviation. It also tests the JSON output of PingResult: json::write emits compact
 * objects in declared field order, keeps a decimal point on whole doubles and writes non-finite
 * values as null. to_value builds a generic nlohmann::json whose keys sort alphabetically.
 */
#include "relay/ping_result.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "relay/cycle_samples.hpp"
#include "support/json_writer.hpp"
#include "testkit/poison.hpp"

namespace tarnwell {
namespace {

// Loads a sample map into a fresh CycleSamples and sorts the results by sid, since the map gives
// no order.
std::vector<PingResult> aggregate(std::unordered_map<std::uint32_t, std::vector<double>> map) {
    CycleSamples samples;
    *samples.lock() = std::move(map);
    auto results = aggregate_ping_results(samples);
    std::sort(results.begin(), results.end(), [](auto& a, auto& b) { return a.sid < b.sid; });
    return results;
}

TEST(AggregatePingResults, MeanAndPopulationDeviationPerNode) {
    // Node 2: the mean of 10 and 20 is 15, each deviates by 5, so the deviation is sqrt((25+25)/2)
    // = 5. Node 3: the mean is 2.5, and the squared deviations 2.25, 0.25, 0.25 and 2.25 sum to 5,
    // which divided by 4 gives 1.25.
    const auto results = aggregate({{1, {12.5}}, {2, {10, 20}}, {3, {1, 2, 3, 4}}});
    ASSERT_EQ(results.size(), 3U);
    EXPECT_EQ(results[0], (PingResult{.sid = 1, .rtt_count = 1, .rtt_avg = 12.5, .rtt_stddev = 0}));
    EXPECT_EQ(results[1], (PingResult{.sid = 2, .rtt_count = 2, .rtt_avg = 15, .rtt_stddev = 5}));
    EXPECT_EQ(results[2].rtt_count, 4U);
    EXPECT_DOUBLE_EQ(results[2].rtt_stddev, std::sqrt(1.25));
}

TEST(AggregatePingResults, SumsInStoredOrder) {
    // Left-to-right summation: 1e16 + 1 + 1 loses both ones, any other order would not.
    const auto results = aggregate({{9, {1e16, 1, 1}}});
    EXPECT_EQ(results[0].rtt_avg, 1e16 / 3);
}

TEST(AggregatePingResults, EmptyMapsAndListsGiveNothing) {
    EXPECT_TRUE(aggregate({}).empty());
    // A node with an empty list yields no result rather than a zero count.
    EXPECT_TRUE(aggregate({{4, {}}}).empty());
}

TEST(AggregatePingResults, LeavesTheSamplesUnchangedAndFailsOnAnUnusableLock) {
    CycleSamples samples;
    (*samples.lock())[5] = {1, 2};
    ASSERT_EQ(aggregate_ping_results(samples).size(), 1U);
    // Aggregation reads the samples without moving them out.
    EXPECT_EQ((*samples.lock())[5].size(), 2U);
    // Once poisoned, every lock of the samples throws InternalFault, and aggregation passes it on.
    testing::poison(samples);
    EXPECT_THROW(aggregate_ping_results(samples), InternalFault);
}

TEST(WritePingResult, CompactInDeclaredOrder) {
    EXPECT_EQ(
        json::write(PingResult{.sid = 7, .rtt_count = 2, .rtt_avg = 31.25, .rtt_stddev = 0.75}),
        R"({"sid":7,"rtt_count":2,"rtt_avg":31.25,"rtt_stddev":0.75})");
    // Whole doubles keep .0: 100 is written as 100.0 and 0 as 0.0.
    EXPECT_EQ(json::write(PingResult{.sid = 1, .rtt_count = 1, .rtt_avg = 100, .rtt_stddev = 0}),
              R"({"sid":1,"rtt_count":1,"rtt_avg":100.0,"rtt_stddev":0.0})");
    // Infinity and NaN have no JSON form, so both become null.
    EXPECT_EQ(json::write(PingResult{.sid = 1,
                                     .rtt_count = 1,
                                     .rtt_avg = std::numeric_limits<double>::infinity(),
                                     .rtt_stddev = std::nan("")}),
              R"({"sid":1,"rtt_count":1,"rtt_avg":null,"rtt_stddev":null})");
    EXPECT_EQ(json::write(std::vector<PingResult>{}), "[]");
    EXPECT_EQ(json::write(std::vector<PingResult>{
                  {.sid = 7, .rtt_count = 2, .rtt_avg = 31.25, .rtt_stddev = 0.75},
                  {.sid = 8, .rtt_count = 1, .rtt_avg = 0.1, .rtt_stddev = 0}}),
              R"([{"sid":7,"rtt_count":2,"rtt_avg":31.25,"rtt_stddev":0.75},)"
              R"({"sid":8,"rtt_count":1,"rtt_avg":0.1,"rtt_stddev":0.0}])");
}

TEST(PingResultToValue, GenericObjectWithSortedKeys) {
    EXPECT_EQ(json::to_value<nlohmann::json>(
                  PingResult{.sid = 7, .rtt_count = 2, .rtt_avg = 31.25, .rtt_stddev = 0.75})
                  .dump(),
              R"({"rtt_avg":31.25,"rtt_count":2,"rtt_stddev":0.75,"sid":7})");
    // A NaN field is null in the generic value too.
    EXPECT_TRUE(
        json::to_value<nlohmann::json>(PingResult{.rtt_avg = std::nan("")})["rtt_avg"].is_null());
}

}  // namespace
}  // namespace tarnwell
