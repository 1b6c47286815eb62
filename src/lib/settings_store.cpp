/*
 * Reads the stored concurrent-ping limit and accepts only an unsigned JSON integer.
 */
#include "lib/settings_store.hpp"

namespace tarnwell {

std::optional<std::uint64_t> stored_concurrent_pings(const std::optional<nlohmann::json>& value) {
    // A missing value, a negative or fractional number, or any other JSON type gives none.
    if (!value || !value->is_number_unsigned()) {
        return std::nullopt;
    }
    return value->get<std::uint64_t>();
}

}  // namespace tarnwell
