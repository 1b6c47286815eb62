#pragma once
// What one network probe gives: the elapsed time on the monotonic clock, or the failure's text.

#include <chrono>
#include <expected>
#include <string>

namespace tarnwell {

using ProbeOutcome = std::expected<std::chrono::nanoseconds, std::string>;

// Milliseconds as a float: the elapsed time truncated to whole microseconds, then / 1000.
inline double sample_milliseconds(std::chrono::nanoseconds elapsed) {
    return static_cast<double>(
               std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()) /
           1000.0;
}

}  // namespace tarnwell
