#pragma once
// Clocks that move only when a test moves them: the wall clock can be set anywhere (before the
// epoch too), the monotonic clock only steps forward.

#include <chrono>
#include <cstdint>

#include "support/clocks.hpp"

namespace tarnwell::testing {

class ManualClocks final : public Clocks {
  public:
    explicit ManualClocks(std::int64_t wall_unix_ms) { set_wall_unix_ms(wall_unix_ms); }

    [[nodiscard]] std::chrono::system_clock::time_point wall_now() const override { return wall_; }
    [[nodiscard]] std::chrono::steady_clock::time_point monotonic_now() const override {
        return monotonic_;
    }

    void set_wall_unix_ms(std::int64_t ms) {
        wall_ = std::chrono::system_clock::time_point(std::chrono::milliseconds(ms));
    }
    void set_wall(std::chrono::system_clock::time_point instant) { wall_ = instant; }
    // Both clocks move on together, as they do when nobody touches the wall clock.
    void advance(std::chrono::nanoseconds step) {
        wall_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(step);
        monotonic_ += step;
    }
    void step_monotonic(std::chrono::nanoseconds step) { monotonic_ += step; }

  private:
    std::chrono::system_clock::time_point wall_;
    // Far from the steady clock's zero, as a real reading would be.
    std::chrono::steady_clock::time_point monotonic_{std::chrono::hours(1000)};
};

}  // namespace tarnwell::testing
