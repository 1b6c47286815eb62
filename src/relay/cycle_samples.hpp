#pragma once
// The two containers that one relay cycle and its rounds share with their probes.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "support/guarded.hpp"

namespace tarnwell {

// Round-trip times (milliseconds) of each node's successful probes over the cycle so far, in the
// order they were added; nodes sharing a sid share one list. Shared through std::shared_ptr.
class CycleSamples : public Guarded<std::unordered_map<std::uint32_t, std::vector<double>>> {};

// Nodes of one round finished so far. Each finished node is reported while it is locked, so the
// reports of a round carry completed = 1, 2, … in the order they are made.
class RoundCounter : public Guarded<std::uint64_t> {};

}  // namespace tarnwell
