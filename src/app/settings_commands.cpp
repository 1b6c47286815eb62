/*
 * Reads and changes the concurrent_pings setting: the getter reads it from AppState under its
 * lock, while the setter writes AppState first and then persists the value through the shell's
 * store collection. It returns the first failure as a message that starts with settings_unsaved.
 */
#include "app/settings_commands.hpp"

#include "app/settings_store.hpp"
#include "shell/plugins/store/store_collection.hpp"

namespace tarnwell {
namespace {

constexpr const char* settings_unsaved = "Could not save app settings: ";

}  // namespace

std::uint64_t get_concurrent_pings(AppState& state) {
    return state.lock()->concurrent_pings;
}

std::expected<void, std::string> set_concurrent_pings(std::uint64_t pings, AppState& state,
                                                      const shell::AppHandle& app) {
    auto fields = state.lock();
    fields->concurrent_pings = pings;

    auto stores = app.state<shell::StoreCollection>();
    if (!stores) {
        // Both parts are C strings, so the first is wrapped in std::string for + to concatenate.
        return std::unexpected(std::string(settings_unsaved) +
                               "the settings store is not available");
    }
    auto store = stores->open(settings_store_name);
    if (!store) {
        return std::unexpected(settings_unsaved + store.error());
    }
    (*store)->set(concurrent_pings_key, pings);
    if (auto saved = (*store)->save(); !saved) {
        return std::unexpected(settings_unsaved + saved.error());
    }
    return {};
}

}  // namespace tarnwell
