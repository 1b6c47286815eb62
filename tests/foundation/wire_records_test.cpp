/*
 * Tests the JSON form of the records sent over the wire: the compact field order json::write
 * emits, how make_ping_progress derives its percentage, and that DirectPingResult writes null for
 * an absent value instead of dropping the key. It also checks that json::read recovers each record
 * from its own output. sample_milliseconds is checked to cut a duration to whole microseconds
 * before giving it in milliseconds.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "ping/direct_ping_result.hpp"
#include "ping/probe_outcome.hpp"
#include "relay/ping_progress.hpp"
#include "relay/ping_result.hpp"
#include "support/json_reader.hpp"
#include "support/json_writer.hpp"

namespace tarnwell {
namespace {

TEST(PingProgress, WritesCompactInDeclaredOrder) {
    // 3 of 10 gives 3/10 = 0.3, times 100 = 30.0. A whole-valued double field is still written
    // with a trailing .0.
    EXPECT_EQ(json::write(make_ping_progress(3, 10, 1, 3)),
              R"({"completed":3,"total":10,"percentage":30.0,"round":1,"total_rounds":3})");
}

TEST(PingProgress, DividesBeforeMultiplying) {
    // completed/total is taken first and then scaled by 100. Multiplying first would round to a
    // different last digit, so these exact digits pin down the order of the two operations.
    EXPECT_EQ(
        json::write(make_ping_progress(1, 3, 2, 3)),
        R"({"completed":1,"total":3,"percentage":33.33333333333333,"round":2,"total_rounds":3})");
    EXPECT_EQ(make_ping_progress(2, 3, 1, 3).percentage, 66.66666666666666);
    EXPECT_EQ(make_ping_progress(3, 3, 1, 3).percentage, 100.0);
}

TEST(DirectPingResult, BothKeysAlwaysPresent) {
    // An empty optional must still appear as a key with the value null.
    EXPECT_EQ(json::write(DirectPingResult{.rtt = 12.5, .error = std::nullopt}),
              R"({"rtt":12.5,"error":null})");
    // The whole number 1000 in rtt is still written as a double, 1000.0.
    EXPECT_EQ(json::write(DirectPingResult{.rtt = 1000, .error = "UDP ping timed out"}),
              R"({"rtt":1000.0,"error":"UDP ping timed out"})");
    EXPECT_EQ(json::write(DirectPingResult{}), R"({"rtt":null,"error":null})");
    // Non-ASCII text goes out as raw UTF-8, while the embedded quotes are escaped.
    EXPECT_EQ(json::write(DirectPingResult{.rtt = 0, .error = "d\u00e9j\u00e0 \"vu\""}),
              "{\"rtt\":0.0,\"error\":\"d\u00e9j\u00e0 \\\"vu\\\"\"}");
}

// Reader and writer walk one field table, so every record reads back as it was written.
TEST(WireRecords, ReadBackAsWritten) {
    // Writes a record, reads the text back as the same type and compares the two. value_or lets
    // the comparison still run when the read fails.
    const auto round_trip = [](const auto& record) {
        using Record = std::remove_cvref_t<decltype(record)>;
        const auto read = json::read<Record>(json::write(record));
        EXPECT_TRUE(read.has_value()) << read.error().message;
        EXPECT_EQ(read.value_or(Record{}), record);
    };
    round_trip(make_ping_progress(1, 3, 2, 3));
    round_trip(PingResult{.sid = 7, .rtt_count = 2, .rtt_avg = 31.25, .rtt_stddev = 0.75});
    round_trip(DirectPingResult{.rtt = 12.5, .error = std::nullopt});
    round_trip(DirectPingResult{.rtt = std::nullopt, .error = "UDP ping timed out"});
}

TEST(SampleMilliseconds, TruncatesToWholeMicroseconds) {
    // 12,345,678 ns is 12,345.678 µs. The 678 ns are cut, leaving 12,345 µs = 12.345 ms.
    EXPECT_EQ(sample_milliseconds(std::chrono::nanoseconds(12'345'678)), 12.345);
    // 999 ns is less than one microsecond, so it truncates to zero.
    EXPECT_EQ(sample_milliseconds(std::chrono::nanoseconds(999)), 0.0);
}

}  // namespace
}  // namespace tarnwell
