#pragma once
// One mutex over one value. A holder that leaves by an exception poisons the lock: the value may
// be half-updated, so every later lock() throws an InternalFault instead of handing it out.

#include <atomic>
#include <exception>
#include <mutex>
#include <type_traits>
#include <utility>

#include "support/internal_fault.hpp"

namespace tarnwell {

inline constexpr const char* unusable_lock_text = "unusable lock";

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
    // waits on anything unbounded while holding it. Throws InternalFault when the lock is
    // poisoned.
    Guard lock() {
        Guard guard(*this);
        if (poisoned_.load(std::memory_order_relaxed)) {
            throw InternalFault(unusable_lock_text);
        }
        return guard;
    }

    // Runs `work` on the locked value and gives what it returns. `work` may throw InternalFault
    // only while the value is whole (before it changes it, or once it is done with it): that
    // fault leaves the lock usable and goes on to the caller once the lock is released. Any other
    // exception poisons the lock.
    template <class Work>
    std::invoke_result_t<Work, T&> apply(Work&& work) {
        std::exception_ptr fault;
        {
            auto guard = lock();
            try {
                return std::forward<Work>(work)(*guard);
            } catch (const InternalFault&) {
                fault = std::current_exception();
            }
        }
        std::rethrow_exception(fault);
    }

    [[nodiscard]] bool poisoned() const { return poisoned_.load(std::memory_order_relaxed); }

  private:
    std::mutex mutex_;
    std::atomic<bool> poisoned_{false};
    T value_{};
};

}  // namespace tarnwell
