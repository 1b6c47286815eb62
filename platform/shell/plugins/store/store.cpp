/*
 * Every accessor takes the mutex, works on the in-memory JSON object and returns copies, so
 * callers never keep references into it. Saving serialises and writes the file while locked.
 * Reloading reads and parses the file unlocked and only swaps the object in under the lock.
 */
#include "shell/plugins/store/store.hpp"

#include <utility>

#include "shell/plugins/store/store_file.hpp"
#include "support/atomic_file.hpp"

namespace tarnwell::shell {

Store::Store(std::filesystem::path file, nlohmann::json entries)
    : file_(std::move(file)), entries_(nlohmann::json::object()) {
    // A non-object value, such as an array read from a file, is dropped, so entries_ starts out as
    // an object.
    if (entries.is_object()) {
        entries_ = std::move(entries);
    }
}

std::optional<nlohmann::json> Store::get(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(std::string(key));
    if (found == entries_.end()) {
        return std::nullopt;
    }
    return *found;
}

void Store::set(const std::string& key, nlohmann::json value) {
    const std::lock_guard lock(mutex_);
    entries_[key] = std::move(value);
}

bool Store::erase(std::string_view key) {
    const std::lock_guard lock(mutex_);
    return entries_.erase(std::string(key)) > 0;
}

void Store::clear() {
    const std::lock_guard lock(mutex_);
    entries_ = nlohmann::json::object();
}

nlohmann::json Store::entries() const {
    const std::lock_guard lock(mutex_);
    return entries_;
}

std::expected<void, std::string> Store::save() const {
    // The write happens under the lock so that two saves can never land in the wrong order.
    const std::lock_guard lock(mutex_);
    return write_file_atomically(file_, store_file_text(entries_));
}

std::expected<void, std::string> Store::reload() {
    // The file is read before the lock is taken, so other threads are not held up by the I/O. A
    // failure returns before entries_ is touched.
    auto entries = read_store_file(file_);
    if (!entries) {
        return std::unexpected(std::move(entries.error().message));
    }
    const std::lock_guard lock(mutex_);
    entries_ = std::move(*entries);
    return {};
}

}  // namespace tarnwell::shell
