#include "shell/plugins/store/store_plugin.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "shell/bridge/command_args.hpp"
#include "shell/plugins/unimplemented_plugin.hpp"

namespace tarnwell::shell {
namespace {

using Result = StorePlugin::Result;
using StoreCommand = Result (*)(Store&, std::string_view command, const nlohmann::json& args);

Result key_command(std::string_view command, const nlohmann::json& args, const auto& body) {
    auto key = decode_arg<std::string>(args, command, "key");
    if (!key) {
        return std::unexpected(key.error());
    }
    return body(*key);
}

Result get(Store& store, std::string_view command, const nlohmann::json& args) {
    return key_command(command, args, [&](const std::string& key) {
        const auto value = store.get(key);
        return nlohmann::json::array({value.value_or(nullptr), value.has_value()});
    });
}

Result set(Store& store, std::string_view command, const nlohmann::json& args) {
    return key_command(command, args, [&](const std::string& key) -> Result {
        auto value = decode_arg<nlohmann::json>(args, command, "value");
        if (!value) {
            return std::unexpected(value.error());
        }
        store.set(key, std::move(*value));
        return nullptr;
    });
}

Result has(Store& store, std::string_view command, const nlohmann::json& args) {
    return key_command(command, args, [&](const std::string& key) {
        return nlohmann::json(store.get(key).has_value());
    });
}

Result erase(Store& store, std::string_view command, const nlohmann::json& args) {
    return key_command(command, args,
                       [&](const std::string& key) { return nlohmann::json(store.erase(key)); });
}

// A store has no defaults of its own: resetting it empties it.
Result clear(Store& store, std::string_view, const nlohmann::json&) {
    store.clear();
    return nullptr;
}

// Every entry in the store's order, each as `pick` makes it.
Result each_entry(Store& store, const auto& pick) {
    const auto all = store.entries();
    auto result = nlohmann::json::array();
    for (const auto& [key, value] : all.items()) {
        result.push_back(pick(key, value));
    }
    return result;
}

Result keys(Store& store, std::string_view, const nlohmann::json&) {
    return each_entry(store, [](const std::string& key, const nlohmann::json&) { return key; });
}

Result values(Store& store, std::string_view, const nlohmann::json&) {
    return each_entry(store, [](const std::string&, const nlohmann::json& value) { return value; });
}

Result entries(Store& store, std::string_view, const nlohmann::json&) {
    return each_entry(store, [](const std::string& key, const nlohmann::json& value) {
        return nlohmann::json::array({key, value});
    });
}

Result length(Store& store, std::string_view, const nlohmann::json&) {
    return store.entries().size();
}

Result answer(std::expected<void, std::string> done) {
    if (!done) {
        return std::unexpected(std::move(done.error()));
    }
    return nullptr;
}

Result reload(Store& store, std::string_view, const nlohmann::json&) {
    return answer(store.reload());
}

Result save(Store& store, std::string_view, const nlohmann::json&) {
    return answer(store.save());
}

constexpr std::array<std::pair<std::string_view, StoreCommand>, 12> store_commands{{
    {"get", get},
    {"set", set},
    {"has", has},
    {"delete", erase},
    {"clear", clear},
    {"reset", clear},
    {"keys", keys},
    {"values", values},
    {"entries", entries},
    {"length", length},
    {"reload", reload},
    {"save", save},
}};

}  // namespace

void StorePlugin::initialize(const AppHandle& app) {
    auto stores = std::make_shared<StoreCollection>(app.roaming_data_dir());
    // Native code may have registered the collection first; then both use that one.
    stores_ = app.manage(stores) ? std::move(stores) : app.state<StoreCollection>();
}

void StorePlugin::on_exit(const AppHandle& /*app*/) {
    if (stores_) {
        stores_->save_all();
    }
}

void StorePlugin::invoke(std::string_view command, Invocation invocation,
                         const CallSite& /*site*/) {
    const nlohmann::json& args = invocation.args();
    Result result;
    if (command == "load") {
        result = load(command, args);
    } else if (command == "get_store") {
        result = get_store(command, args);
    } else {
        result = with_store(command, args);
    }
    if (result) {
        invocation.resolve(*result);
    } else {
        invocation.reject(std::move(result.error()));
    }
}

StorePlugin::Result StorePlugin::load(std::string_view command, const nlohmann::json& args) {
    auto path = decode_arg<std::string>(args, command, "path");
    if (!path) {
        return std::unexpected(path.error());
    }
    auto store = stores_->open(*path);
    if (!store) {
        return std::unexpected(store.error());
    }
    return resource_id(*store);
}

StorePlugin::Result StorePlugin::get_store(std::string_view command, const nlohmann::json& args) {
    auto path = decode_arg<std::string>(args, command, "path");
    if (!path) {
        return std::unexpected(path.error());
    }
    const auto store = stores_->find(*path);
    if (!store) {
        return nullptr;
    }
    return resource_id(store);
}

StorePlugin::Result StorePlugin::with_store(std::string_view command, const nlohmann::json& args) {
    const auto found = std::ranges::find(store_commands, command,
                                         &std::pair<std::string_view, StoreCommand>::first);
    if (found == store_commands.end()) {
        return std::unexpected(unimplemented_command_text(name(), command));
    }
    auto rid = decode_arg<std::uint32_t>(args, command, "rid");
    if (!rid) {
        return std::unexpected(rid.error());
    }
    std::shared_ptr<Store> store;
    {
        const std::lock_guard lock(mutex_);
        if (const auto entry = by_resource_id_.find(*rid); entry != by_resource_id_.end()) {
            store = entry->second;
        }
    }
    if (!store) {
        return std::unexpected("no store has the resource id " + std::to_string(*rid));
    }
    return found->second(*store, command, args);
}

// One resource id per store, however often it is loaded.
std::uint32_t StorePlugin::resource_id(const std::shared_ptr<Store>& store) {
    const std::lock_guard lock(mutex_);
    for (const auto& [rid, known] : by_resource_id_) {
        if (known == store) {
            return rid;
        }
    }
    const std::uint32_t rid = next_resource_id_++;
    by_resource_id_.emplace(rid, store);
    return rid;
}

}  // namespace tarnwell::shell
