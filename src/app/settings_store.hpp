#pragma once
// The one setting the core keeps, and where it lives.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "shell/app_handle.hpp"

namespace tarnwell {

inline constexpr const char* settings_store_name = "settings.json";
inline constexpr const char* concurrent_pings_key = "concurrent_pings";

// A stored value counts only when it is a JSON integer from 0 to 2^64 − 1; floats (7.0, 1e3),
// negative numbers, strings and the rest do not.
std::optional<std::uint64_t> stored_concurrent_pings(const std::optional<nlohmann::json>& value);

// Reads concurrent_pings from the settings store (5 when absent, not an unsigned integer, or the
// store cannot be opened) and registers AppState. Writes nothing.
void load_settings(const shell::AppHandle& app);

}  // namespace tarnwell
