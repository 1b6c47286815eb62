/*
 * Turns the stored concurrent_pings value into the start-up AppState: load_settings reads the raw
 * JSON only when both the store collection and the settings store are available, and
 * stored_concurrent_pings filters it. Any miss falls back to default_concurrent_pings.
 */
#include "app/settings_store.hpp"

#include <memory>

#include "relay/app_state.hpp"
#include "shell/plugins/store/store_collection.hpp"

namespace tarnwell {

std::optional<std::uint64_t> stored_concurrent_pings(const std::optional<nlohmann::json>& value) {
    if (!value || !value->is_number_unsigned()) {
        return std::nullopt;
    }
    return value->get<std::uint64_t>();
}

void load_settings(const shell::AppHandle& app) {
    std::optional<nlohmann::json> stored;
    if (auto stores = app.state<shell::StoreCollection>()) {
        // A store that cannot be opened (no settings folder) leaves the default in place.
        if (auto store = stores->open(settings_store_name)) {
            stored = (*store)->get(concurrent_pings_key);
        }
    }
    const auto pings = stored_concurrent_pings(stored).value_or(default_concurrent_pings);
    app.manage(std::make_shared<AppState>(pings));
}

}  // namespace tarnwell
