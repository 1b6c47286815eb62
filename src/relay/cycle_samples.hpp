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

// Nodes of one round finished so far. The progress event is sent while it is locked, so the
// events of a round carry completed = 1, 2, … in the order they are sent.
class RoundCounter : public Guarded<std::uint64_t> {};

}  // namespace tarnwell
