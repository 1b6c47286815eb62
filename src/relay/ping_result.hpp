#pragma once
// Per-node round-trip statistics of the current cycle, how they are made, and their JSON shape.

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "support/json_record.hpp"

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

}  // namespace tarnwell

// Written in this order: {"sid":…,"rtt_count":…,"rtt_avg":…,"rtt_stddev":…}; the upload body is
// an array of them, in list order.
template <>
struct tarnwell::json::JsonRecord<tarnwell::PingResult> {
    static constexpr std::string_view name = "PingResult";
    static constexpr auto fields = std::tuple{
        Field{"sid", &PingResult::sid},
        Field{"rtt_count", &PingResult::rtt_count},
        Field{"rtt_avg", &PingResult::rtt_avg},
        Field{"rtt_stddev", &PingResult::rtt_stddev},
    };
};
