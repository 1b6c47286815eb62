#pragma once
// How often a view may bring its page back by itself: a page that kills its web process every
// time must not reload for ever.

#include <chrono>
#include <cstddef>
#include <deque>

namespace tarnwell::shell::gtk {

class ReloadBudget {
  public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::size_t reloads = 3;
    static constexpr std::chrono::seconds window{60};

    // Takes one reload at `now`; false when `reloads` were taken within the last `window`.
    bool take(Clock::time_point now) {
        while (!taken_.empty() && now - taken_.front() >= window) {
            taken_.pop_front();
        }
        if (taken_.size() >= reloads) {
            return false;
        }
        taken_.push_back(now);
        return true;
    }

  private:
    std::deque<Clock::time_point> taken_;
};

}  // namespace tarnwell::shell::gtk
