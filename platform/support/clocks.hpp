#pragma once
// The two clocks a time record reads: the wall clock for instants reported to people and peers,
// the monotonic clock for durations (it does not follow changes of the wall clock). Behind an
// interface so that tests can set the wall clock and step the monotonic one.

#include <chrono>
#include <cstdint>
#include <memory>

namespace tarnwell {

class Clocks {
  public:
    Clocks() = default;
    Clocks(const Clocks&) = delete;
    Clocks& operator=(const Clocks&) = delete;
    virtual ~Clocks() = default;

    [[nodiscard]] virtual std::chrono::system_clock::time_point wall_now() const = 0;
    [[nodiscard]] virtual std::chrono::steady_clock::time_point monotonic_now() const = 0;
};

class SystemClocks final : public Clocks {
  public:
    [[nodiscard]] std::chrono::system_clock::time_point wall_now() const override {
        return std::chrono::system_clock::now();
    }
    [[nodiscard]] std::chrono::steady_clock::time_point monotonic_now() const override {
        return std::chrono::steady_clock::now();
    }
};

inline std::shared_ptr<const Clocks> system_clocks() {
    static const auto clocks = std::make_shared<const SystemClocks>();
    return clocks;
}

// Whole milliseconds of a non-negative duration, truncated; a negative one gives 0.
template <class Rep, class Period>
std::uint64_t whole_milliseconds(std::chrono::duration<Rep, Period> elapsed) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return ms > 0 ? static_cast<std::uint64_t>(ms) : 0;
}

// Milliseconds since the Unix epoch, truncated; a wall clock before the epoch gives 0.
inline std::uint64_t unix_milliseconds(std::chrono::system_clock::time_point instant) {
    return whole_milliseconds(instant.time_since_epoch());
}

inline std::uint64_t wall_unix_ms(const Clocks& clocks) {
    return unix_milliseconds(clocks.wall_now());
}

}  // namespace tarnwell
