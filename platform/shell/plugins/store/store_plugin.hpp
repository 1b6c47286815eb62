#pragma once
// The "store" plug-in: key-value stores for the page and for native code. It manages the
// application's StoreCollection, so native code opens stores through
// `app.state<StoreCollection>()->open(name)`, and writes every open store back to its file when
// the application exits.
//
// Page commands: `load` and `get_store` take `path` and answer the store's resource id (`rid`;
// `get_store` answers null for a store not yet opened); every other command takes `rid`:
// `get` {key} → [value, true] or [null, false]; `set` {key, value}; `has` {key} → bool;
// `delete` {key} → whether it was there; `clear` and `reset` empty the store; `keys`, `values`,
// `entries` ([[key, value], …]) and `length`; `reload` reads the file again; `save` writes it.

#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/plugins/plugin.hpp"
#include "shell/plugins/store/store_collection.hpp"

namespace tarnwell::shell {

class StorePlugin final : public Plugin {
  public:
    std::string_view name() const override { return "store"; }
    void initialize(const AppHandle& app) override;
    void invoke(std::string_view command, Invocation invocation, const CallSite& site) override;
    // A store that cannot be written now is not reported: the application is ending.
    void on_exit(const AppHandle& app) override;

    using Result = std::expected<nlohmann::json, std::string>;

  private:
    Result load(std::string_view command, const nlohmann::json& args);
    Result get_store(std::string_view command, const nlohmann::json& args);
    Result with_store(std::string_view command, const nlohmann::json& args);
    std::uint32_t resource_id(const std::shared_ptr<Store>& store);

    std::shared_ptr<StoreCollection> stores_;
    std::mutex mutex_;
    std::map<std::uint32_t, std::shared_ptr<Store>> by_resource_id_;
    std::uint32_t next_resource_id_ = 1;
};

}  // namespace tarnwell::shell
