/*
 * Provides the page's store commands. The page opens a store by path with load, which answers a
 * resource id. The other commands name the store by that id: with_store looks it up, runs one of
 * the small operations below on it, and turns its Result into a resolve or a reject. The argument
 * structs are read from the call's JSON through their JsonRecord descriptions. Stores live in the
 * application's shared StoreCollection. They are written by the save command, and every open store
 * is written again at exit.
 */
#include "shell/plugins/store/store_plugin.hpp"

#include <array>
#include <string>
#include <utility>

#include "shell/bridge/command_args.hpp"

namespace tarnwell::shell {
namespace {

struct StoreArgs {
    ResourceId rid = 0;
};

struct KeyArgs {
    ResourceId rid = 0;
    std::string key;
};

struct ValueArgs {
    ResourceId rid = 0;
    std::string key;
    nlohmann::json value;
};

}  // namespace
}  // namespace tarnwell::shell

namespace tarnwell::json {

// Each Field pairs a JSON key with the member it fills; for example, {"rid": 3, "key": "theme"}
// fills KeyArgs.
template <>
struct JsonRecord<shell::StorePathArgs> {
    static constexpr std::string_view name = "StorePathArgs";
    static constexpr auto fields = std::tuple{Field{"path", &shell::StorePathArgs::path}};
};

template <>
struct JsonRecord<shell::StoreArgs> {
    static constexpr std::string_view name = "StoreArgs";
    static constexpr auto fields = std::tuple{Field{"rid", &shell::StoreArgs::rid}};
};

template <>
struct JsonRecord<shell::KeyArgs> {
    static constexpr std::string_view name = "KeyArgs";
    static constexpr auto fields =
        std::tuple{Field{"rid", &shell::KeyArgs::rid}, Field{"key", &shell::KeyArgs::key}};
};

template <>
struct JsonRecord<shell::ValueArgs> {
    static constexpr std::string_view name = "ValueArgs";
    static constexpr auto fields =
        std::tuple{Field{"rid", &shell::ValueArgs::rid}, Field{"key", &shell::ValueArgs::key},
                   Field{"value", &shell::ValueArgs::value}};
};

}  // namespace tarnwell::json

namespace tarnwell::shell {
namespace {

using Result = StorePlugin::Result;

void answer(Invocation& invocation, Result result) {
    if (result) {
        invocation.resolve(*result);
    } else {
        invocation.reject(std::move(result.error()));
    }
}

Result get(Store& store, const KeyArgs& args) {
    const auto value = store.get(args.key);
    // The pair keeps a stored null apart from a missing key: a key set to null gives [null, true],
    // and an absent one gives [null, false].
    return nlohmann::json::array({value.value_or(nullptr), value.has_value()});
}

Result set(Store& store, const ValueArgs& args) {
    store.set(args.key, args.value);
    return nullptr;
}

Result has(Store& store, const KeyArgs& args) {
    return store.get(args.key).has_value();
}

Result erase(Store& store, const KeyArgs& args) {
    return store.erase(args.key);
}

// A store has no defaults of its own: resetting it empties it.
Result clear(Store& store, const StoreArgs&) {
    store.clear();
    return nullptr;
}

// Every entry in the store's order, each as `pick` makes it.
Result each_entry(Store& store, const auto& pick) {
    // This works on a copy taken under the store's lock, so a concurrent set cannot change the
    // list midway. nlohmann::json keeps object keys sorted, so {"b":1,"a":2} yields the keys
    // ["a","b"].
    const auto all = store.entries();
    auto result = nlohmann::json::array();
    for (const auto& [key, value] : all.items()) {
        result.push_back(pick(key, value));
    }
    return result;
}

Result keys(Store& store, const StoreArgs&) {
    return each_entry(store, [](const std::string& key, const nlohmann::json&) { return key; });
}

Result values(Store& store, const StoreArgs&) {
    return each_entry(store, [](const std::string&, const nlohmann::json& value) { return value; });
}

Result entries(Store& store, const StoreArgs&) {
    return each_entry(store, [](const std::string& key, const nlohmann::json& value) {
        return nlohmann::json::array({key, value});
    });
}

Result length(Store& store, const StoreArgs&) {
    return store.entries().size();
}

// Turns a void outcome into null on success and passes an error text on unchanged.
Result done(std::expected<void, std::string> outcome) {
    if (!outcome) {
        return std::unexpected(std::move(outcome.error()));
    }
    return nullptr;
}

Result reload(Store& store, const StoreArgs&) {
    return done(store.reload());
}

Result save(Store& store, const StoreArgs&) {
    return done(store.save());
}

}  // namespace

std::span<const StorePlugin::Entry> StorePlugin::commands() {
    // The command name the page sends after "|" selects the handler. "reset" runs the same
    // operation as "clear", and "delete" reaches erase.
    static constexpr std::array table{
        Entry::of<&StorePlugin::load>("load"),
        Entry::of<&StorePlugin::get_store>("get_store"),
        Entry::of<&StorePlugin::with_store<KeyArgs, get>>("get"),
        Entry::of<&StorePlugin::with_store<ValueArgs, set>>("set"),
        Entry::of<&StorePlugin::with_store<KeyArgs, has>>("has"),
        Entry::of<&StorePlugin::with_store<KeyArgs, erase>>("delete"),
        Entry::of<&StorePlugin::with_store<StoreArgs, clear>>("clear"),
        Entry::of<&StorePlugin::with_store<StoreArgs, clear>>("reset"),
        Entry::of<&StorePlugin::with_store<StoreArgs, keys>>("keys"),
        Entry::of<&StorePlugin::with_store<StoreArgs, values>>("values"),
        Entry::of<&StorePlugin::with_store<StoreArgs, entries>>("entries"),
        Entry::of<&StorePlugin::with_store<StoreArgs, length>>("length"),
        Entry::of<&StorePlugin::with_store<StoreArgs, reload>>("reload"),
        Entry::of<&StorePlugin::with_store<StoreArgs, save>>("save"),
    };
    return table;
}

void StorePlugin::initialize(const AppHandle& app) {
    auto stores = std::make_shared<StoreCollection>(app.roaming_data_dir());
    // Native code may have registered the collection first; then both use that one.
    stores_ = app.manage(stores) ? std::move(stores) : app.state<StoreCollection>();
}

void StorePlugin::on_exit(const AppHandle& /*app*/) {
    // stores_ is null if initialize never ran, so there is nothing to save.
    if (stores_) {
        stores_->save_all();
    }
}

void StorePlugin::load(const CallSite&, const StorePathArgs& args, Invocation& invocation) {
    auto store = stores_->open(args.path);
    if (!store) {
        return invocation.reject(std::move(store.error()));
    }
    // id_of gives a store one id however often it is loaded. Loading a.json twice, or loading it
    // and then calling get_store, answers the same number, because the collection hands back the
    // same shared store.
    invocation.resolve(nlohmann::json(by_resource_id_.id_of(*store)));
}

void StorePlugin::get_store(const CallSite&, const StorePathArgs& args, Invocation& invocation) {
    const auto store = stores_->find(args.path);
    // Unlike load, this does not open an unopened path: it answers null, not an error.
    invocation.resolve(store ? nlohmann::json(by_resource_id_.id_of(store))
                             : nlohmann::json(nullptr));
}

template <class Args, StorePlugin::Result (*Op)(Store&, const Args&)>
void StorePlugin::with_store(const CallSite&, const Args& args, Invocation& invocation) {
    // An id never handed out, such as 0, is rejected with its number in the text and never reaches
    // Op.
    const auto store = by_resource_id_.find(args.rid);
    if (!store) {
        return invocation.reject("no store has the resource id " + std::to_string(args.rid));
    }
    // Op's error text, for example from a failed save, becomes the rejection.
    answer(invocation, Op(*store, args));
}

}  // namespace tarnwell::shell
