/*
 * Builds one progress payload from the round's counts, as a percentage of nodes done.
 */
#include "relay/ping_progress.hpp"

namespace tarnwell {

PingProgress make_ping_progress(std::uint64_t completed, std::uint64_t total, std::uint32_t round,
                                std::uint32_t total_rounds) {
    // For example, completed 2 of total 8 gives share 0.25 and percentage 25.
    const double share = static_cast<double>(completed) / static_cast<double>(total);
    return {.completed = completed,
            .total = total,
            .percentage = share * 100.0,
            .round = round,
            .total_rounds = total_rounds};
}

}  // namespace tarnwell
