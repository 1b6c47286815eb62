#include "support/guarded.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace tarnwell {
namespace {

TEST(Guarded, LocksAndUpdatesTheValue) {
    Guarded<int> value(1);
    {
        auto guard = value.lock();
        *guard += 41;
    }
    EXPECT_EQ(*value.lock(), 42);
    EXPECT_FALSE(value.poisoned());
}

TEST(Guarded, HolderLeavingByExceptionPoisonsEveryLaterLock) {
    Guarded<std::vector<int>> value;
    EXPECT_THROW(
        {
            auto guard = value.lock();
            guard->push_back(1);
            throw std::runtime_error("holder failed");
        },
        std::runtime_error);
    EXPECT_TRUE(value.poisoned());
    EXPECT_THROW(static_cast<void>(value.lock()), InternalFault);
    EXPECT_THROW(static_cast<void>(value.lock()), InternalFault);
}

// An internal fault of the work leaves the value whole by contract: the lock stays usable and
// the fault reaches the caller. Any other exception poisons it.
TEST(Guarded, ApplyPassesAnInternalFaultOnWithoutPoisoning) {
    Guarded<int> value(1);
    EXPECT_EQ(value.apply([](int& held) { return held + 1; }), 2);
    EXPECT_THROW(value.apply([](int&) { throw InternalFault("a relay cycle is running"); }),
                 InternalFault);
    EXPECT_FALSE(value.poisoned());
    EXPECT_EQ(*value.lock(), 1);
    EXPECT_THROW(value.apply([](int& held) {
        held = 5;
        throw std::runtime_error("holder failed");
    }),
                 std::runtime_error);
    EXPECT_TRUE(value.poisoned());
    EXPECT_THROW(value.apply([](int&) {}), InternalFault);
}

TEST(Guarded, ExceptionsThrownOutsideTheHoldDoNotPoison) {
    Guarded<int> value;
    try {
        throw std::runtime_error("before");
    } catch (const std::exception&) {
        // A guard taken and released while an exception is being handled is an ordinary hold.
        auto guard = value.lock();
    }
    EXPECT_FALSE(value.poisoned());
}

TEST(Guarded, SerialisesConcurrentHolders) {
    Guarded<long> counter(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&counter] {
            for (int i = 0; i < 10000; ++i) {
                ++*counter.lock();
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(*counter.lock(), 40000);
}

}  // namespace
}  // namespace tarnwell
