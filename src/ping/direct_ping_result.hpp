#pragma once
// The answer of the direct_ping command.

#include <optional>
#include <string>

namespace tarnwell {

struct DirectPingResult {
    std::optional<double> rtt;         // milliseconds
    std::optional<std::string> error;  // the failure's text; none on success

    bool operator==(const DirectPingResult&) const = default;
};

// Both keys are always written; an absent value is null: {"rtt":12.5,"error":null}
std::string write_direct_ping_result(const DirectPingResult& result);

}  // namespace tarnwell
