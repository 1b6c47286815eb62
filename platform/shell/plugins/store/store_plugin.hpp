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

#include <expected>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "shell/plugins/resource_table.hpp"
#include "shell/plugins/store/store_collection.hpp"
#include "shell/plugins/table_plugin.hpp"

namespace tarnwell::shell {

struct StorePathArgs {
    std::string path;
};

class StorePlugin final : public TablePlugin<StorePlugin> {
  public:
    std::string_view name() const override { return "store"; }
    void initialize(const AppHandle& app) override;
    // A store that cannot be written now is not reported: the application is ending.
    void on_exit(const AppHandle& app) override;
    static std::span<const Entry> commands();

    using Result = std::expected<nlohmann::json, std::string>;

  private:
    void load(const CallSite& site, const StorePathArgs& args, Invocation& invocation);
    void get_store(const CallSite& site, const StorePathArgs& args, Invocation& invocation);
    // Runs `Op` on the store that the argument `rid` names.
    template <class Args, Result (*Op)(Store&, const Args&)>
    void with_store(const CallSite& site, const Args& args, Invocation& invocation);

    std::shared_ptr<StoreCollection> stores_;
    // One resource id per store, however often it is loaded.
    ResourceTable<Store> by_resource_id_;
};

}  // namespace tarnwell::shell
