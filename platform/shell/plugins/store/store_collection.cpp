#include "shell/plugins/store/store_collection.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "shell/plugins/store/store_file.hpp"
#include "support/atomic_file.hpp"
#include "support/console_lines.hpp"

namespace tarnwell::shell {

StoreCollection::StoreCollection(std::expected<std::filesystem::path, std::string> folder)
    : folder_(std::move(folder)) {}

// The page names stores too: a name that climbs out of the folder or starts at the root would
// let it read and replace any file of the user.
std::expected<std::string, std::string> StoreCollection::key_of(std::string_view name) const {
    const std::filesystem::path path = std::filesystem::path(name).lexically_normal();
    const bool climbs = std::ranges::any_of(path, [](const auto& part) { return part == ".."; });
    // A NUL would cut the name short where the operating system reads it (to a folder, say).
    const bool control = std::ranges::any_of(name, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    // Opening a store sweeps the temporaries of its file's writes: a store whose file had the
    // form of one would lose its file whenever the store it seems to belong to is opened.
    const bool temporary = has_temporary_form(path.filename().string());
    if (name.empty() || control || path.is_absolute() || climbs || !path.has_filename() ||
        path.filename() == "." || temporary) {
        return std::unexpected("invalid store path " + std::string(name));
    }
    return path.string();
}

std::expected<std::shared_ptr<Store>, std::string> StoreCollection::open(std::string_view name) {
    if (!folder_) {
        return std::unexpected(folder_.error());
    }
    auto key = key_of(name);
    if (!key) {
        return std::unexpected(key.error());
    }
    const std::lock_guard lock(mutex_);
    if (const auto found = stores_.find(*key); found != stores_.end()) {
        return found->second;
    }
    const std::filesystem::path file = *folder_ / *key;
    remove_stale_temporaries(file);
    // A file that cannot be read as an object is no reason to refuse the store. Only what is no
    // file at all is worth a word: it will also refuse every save.
    auto entries = read_store_file(file);
    if (!entries && entries.error().kind == FileReadError::Kind::not_regular) {
        write_line(ConsoleStream::error,
                   "store " + file.string() + " is not a regular file: it opens empty");
    }
    auto store =
        std::make_shared<Store>(file, std::move(entries).value_or(nlohmann::json::object()));
    stores_.emplace(std::move(*key), store);
    return store;
}

std::shared_ptr<Store> StoreCollection::find(std::string_view name) const {
    const auto key = key_of(name);
    if (!key) {
        return nullptr;
    }
    const std::lock_guard lock(mutex_);
    const auto found = stores_.find(*key);
    return found == stores_.end() ? nullptr : found->second;
}

std::vector<std::string> StoreCollection::save_all() const {
    std::vector<std::shared_ptr<Store>> stores;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [key, store] : stores_) {
            stores.push_back(store);
        }
    }
    std::vector<std::string> errors;
    for (const auto& store : stores) {
        if (auto saved = store->save(); !saved) {
            errors.push_back(std::move(saved.error()));
        }
    }
    return errors;
}

}  // namespace tarnwell::shell
