/*
 * Turns each node's list of round-trip samples into its count, mean and population standard
 * deviation.
 */
#include "relay/ping_result.hpp"

#include <cmath>

#include "relay/cycle_samples.hpp"

namespace tarnwell {
namespace {

// Example: samples 10 and 20 give a mean of 15, squares of 25 + 25 = 50, 50 / 2 = 25, and a stddev
// of 5.
PingResult summarise(std::uint32_t sid, const std::vector<double>& samples) {
    const auto n = static_cast<double>(samples.size());
    double sum = 0;
    for (double sample : samples) {
        sum += sample;
    }
    // n is never zero here, because the caller skips empty lists.
    const double mean = sum / n;
    double squares = 0;
    for (double sample : samples) {
        squares += (mean - sample) * (mean - sample);
    }
    return {.sid = sid,
            .rtt_count = static_cast<std::uint32_t>(samples.size()),
            .rtt_avg = mean,
            .rtt_stddev = std::sqrt(squares / n)};
}

}  // namespace

std::vector<PingResult> aggregate_ping_results(CycleSamples& samples) {
    // The lock is held for the whole pass, so no probe can append while the lists are being read.
    auto map = samples.lock();
    std::vector<PingResult> results;
    results.reserve(map->size());
    for (const auto& [sid, values] : *map) {
        if (!values.empty()) {
            results.push_back(summarise(sid, values));
        }
    }
    return results;
}

}  // namespace tarnwell
