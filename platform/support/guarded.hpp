#pragma once
// One mutex over one value. A holder that leaves by an exception poisons the lock: the value may
// be half-updated, so every later lock() reports the lock as unusable instead of handing it out.

#include <atomic>
#include <exception>
#include <expected>
#include <mutex>
#include <utility>

namespace tarnwell {

struct UnusableLock {
    static constexpr const char* message = "unusable lock";
};

template <class T>
class Guarded {
  public:
    class Guard {
      public:
        Guard(Guard&& other) noexcept
            : owner_(std::exchange(other.owner_, nullptr)),
              lock_(std::move(other.lock_)),
              exceptions_at_entry_(other.exceptions_at_entry_) {}
        Guard& operator=(Guard&&) = delete;
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

        ~Guard() {
            if (owner_ != nullptr && std::uncaught_exceptions() > exceptions_at_entry_) {
                owner_->poisoned_.store(true, std::memory_order_relaxed);
            }
        }

        T& operator*() const { return owner_->value_; }
        T* operator->() const { return &owner_->value_; }

      private:
        friend class Guarded;
        explicit Guard(Guarded& owner)
            : owner_(&owner),
              lock_(owner.mutex_),
              exceptions_at_entry_(std::uncaught_exceptions()) {}

        Guarded* owner_;
        std::unique_lock<std::mutex> lock_;
        int exceptions_at_entry_;
    };

    Guarded() = default;
    explicit Guarded(T value) : value_(std::move(value)) {}
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    // Waits for the mutex; the wait ends when the current holder releases it, and no holder
    // waits on anything unbounded while holding it.
    std::expected<Guard, UnusableLock> lock() {
        Guard guard(*this);
        if (poisoned_.load(std::memory_order_relaxed)) {
            return std::unexpected(UnusableLock{});
        }
        return guard;
    }

    [[nodiscard]] bool poisoned() const { return poisoned_.load(std::memory_order_relaxed); }

  private:
    std::mutex mutex_;
    std::atomic<bool> poisoned_{false};
    T value_{};
};

}  // namespace tarnwell
