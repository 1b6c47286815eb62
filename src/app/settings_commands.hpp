#pragma once
// The bodies of get_concurrent_pings and set_concurrent_pings.

#include <cstdint>
#include <expected>
#include <string>

#include "relay/app_state.hpp"
#include "shell/app_handle.hpp"

namespace tarnwell {

// Both throw InternalFault when the AppState lock is unusable.
std::uint64_t get_concurrent_pings(AppState& state);

// Sets the value in memory, then stores and saves it, all under the AppState lock. A failed save
// keeps the new value in memory: the running program uses it, the file keeps the old one.
std::expected<void, std::string> set_concurrent_pings(std::uint64_t pings, AppState& state,
                                                      const shell::AppHandle& app);

}  // namespace tarnwell
