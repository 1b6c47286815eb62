#pragma once
// Leaves a lock poisoned the way the program meets one: its holder failed while holding it.

#include <stdexcept>

namespace tarnwell::testing {

template <class Lockable>
void poison(Lockable& lockable) {
    try {
        auto guard = lockable.lock();
        throw std::runtime_error("holder failed");
    } catch (const std::runtime_error&) {
    }
}

}  // namespace tarnwell::testing
