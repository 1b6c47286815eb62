#pragma once
// The application core's own state: the concurrent_pings setting and the latest relay results.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "relay/ping_result.hpp"
#include "support/guarded.hpp"

namespace tarnwell {

inline constexpr std::uint64_t default_concurrent_pings = 5;

struct AppStateFields {
    std::unordered_map<std::uint32_t, PingResult> results;  // keyed by sid, unordered
    std::uint64_t concurrent_pings = default_concurrent_pings;
    // The results sorted by sid, written as the report's JSON array: made by the first report
    // after a replacement and reused by every report until the next one.
    std::optional<std::string> sorted_results_text;

    // Removes every entry, then inserts each result under its sid.
    void replace_results(const std::vector<PingResult>& latest);
    // A copy of every result, in the map's own order.
    [[nodiscard]] std::vector<PingResult> result_list() const;
};

// One mutex over all the fields. Whoever also needs DiagnosticsState locks this one first.
class AppState : public Guarded<AppStateFields> {
  public:
    explicit AppState(std::uint64_t concurrent_pings)
        : Guarded<AppStateFields>(AppStateFields{
              .results = {}, .concurrent_pings = concurrent_pings, .sorted_results_text = {}}) {}
};

}  // namespace tarnwell
