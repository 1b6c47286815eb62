#pragma once
// The answer of the direct_ping command.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "support/json_record.hpp"

namespace tarnwell {

struct DirectPingResult {
    std::optional<double> rtt;         // milliseconds
    std::optional<std::string> error;  // the failure's text; none on success

    bool operator==(const DirectPingResult&) const = default;
};

}  // namespace tarnwell

// Both keys are always written; an absent value is null: {"rtt":12.5,"error":null}
template <>
struct tarnwell::json::JsonRecord<tarnwell::DirectPingResult> {
    static constexpr std::string_view name = "DirectPingResult";
    static constexpr auto fields = std::tuple{
        Field{"rtt", &DirectPingResult::rtt},
        Field{"error", &DirectPingResult::error},
    };
};
