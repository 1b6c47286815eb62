#pragma once
// The payload of the "ping-progress" event, sent once per node and round.

#include <cstdint>
#include <string_view>
#include <tuple>

#include "support/json_record.hpp"

namespace tarnwell {

inline constexpr const char* ping_progress_event = "ping-progress";
inline constexpr const char* ping_complete_event = "ping-complete";

struct PingProgress {
    std::uint64_t completed = 0;  // nodes of this round finished so far, this one included
    std::uint64_t total = 0;      // nodes in the round
    double percentage = 0;        // completed / total * 100
    std::uint32_t round = 0;      // 1 to total_rounds
    std::uint32_t total_rounds = 0;

    bool operator==(const PingProgress&) const = default;
};

// completed ÷ total first, then × 100, so that 1 of 3 reads 33.33333333333333.
PingProgress make_ping_progress(std::uint64_t completed, std::uint64_t total, std::uint32_t round,
                                std::uint32_t total_rounds);

}  // namespace tarnwell

template <>
struct tarnwell::json::JsonRecord<tarnwell::PingProgress> {
    static constexpr std::string_view name = "PingProgress";
    static constexpr auto fields = std::tuple{
        Field{"completed", &PingProgress::completed},       Field{"total", &PingProgress::total},
        Field{"percentage", &PingProgress::percentage},     Field{"round", &PingProgress::round},
        Field{"total_rounds", &PingProgress::total_rounds},
    };
};
