#include "relay/ping_progress.hpp"

#include <nlohmann/json.hpp>

#include "support/json_writer.hpp"

namespace tarnwell {

PingProgress make_ping_progress(std::uint64_t completed, std::uint64_t total, std::uint32_t round,
                                std::uint32_t total_rounds) {
    const double share = static_cast<double>(completed) / static_cast<double>(total);
    return {.completed = completed,
            .total = total,
            .percentage = share * 100.0,
            .round = round,
            .total_rounds = total_rounds};
}

std::string write_ping_progress(const PingProgress& progress) {
    nlohmann::ordered_json object;
    object["completed"] = progress.completed;
    object["total"] = progress.total;
    object["percentage"] = progress.percentage;
    object["round"] = progress.round;
    object["total_rounds"] = progress.total_rounds;
    return json::to_compact_text(object);
}

}  // namespace tarnwell
