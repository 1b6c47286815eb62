#pragma once
// How many probe sockets a round may hold at once without taking the descriptors that the rest of
// the program needs (the commands' probes, the HTTP clients, the window).

#include <cstddef>

namespace tarnwell {

// Kept free for everything but the round's probes.
inline constexpr std::size_t descriptor_reserve = 64;

// What the process may still open, less the reserve; at least 1.
std::size_t probe_descriptor_budget();

}  // namespace tarnwell
