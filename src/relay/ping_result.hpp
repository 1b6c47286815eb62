#pragma once
// Per-node round-trip statistics of the current cycle, and how they are made and written.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tarnwell {

class CycleSamples;

struct PingResult {
    std::uint32_t sid = 0;
    std::uint32_t rtt_count = 0;
    double rtt_avg = 0;     // mean, milliseconds
    double rtt_stddev = 0;  // population standard deviation, milliseconds

    bool operator==(const PingResult&) const = default;
};

// One result per node with samples, in the map's iteration order; the map is left unchanged.
// Throws InternalFault when the samples' lock is unusable.
std::vector<PingResult> aggregate_ping_results(CycleSamples& samples);

// Compact object, members in declared order: {"sid":…,"rtt_count":…,"rtt_avg":…,"rtt_stddev":…}
std::string write_ping_result(const PingResult& result);

// The upload body: the results' objects as one compact array, in list order.
std::string write_ping_results(const std::vector<PingResult>& results);

// Generic value: keys come out sorted (rtt_avg, rtt_count, rtt_stddev, sid).
nlohmann::json ping_result_to_value(const PingResult& result);

}  // namespace tarnwell
