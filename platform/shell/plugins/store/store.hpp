#pragma once
// One key-value store: a JSON object kept in memory and written to its file on request. Safe to
// use from any thread; it holds its own lock only around its own work and never calls out while
// holding it, so callers may hold locks of their own.

#include <expected>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::shell {

class Store {
  public:
    // Anything but a JSON object as `entries` gives an empty store.
    Store(std::filesystem::path file, nlohmann::json entries);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // A copy of the value, or nothing when the key is absent.
    std::optional<nlohmann::json> get(std::string_view key) const;
    void set(const std::string& key, nlohmann::json value);
    // Whether the key was there.
    bool erase(std::string_view key);
    void clear();
    // A copy of the whole object.
    nlohmann::json entries() const;

    // Replaces the file with the whole store, creating its folder when it is missing.
    std::expected<void, std::string> save() const;
    // Replaces the store with the file's object; when the file cannot be read as one, the store
    // keeps what it holds.
    std::expected<void, std::string> reload();

  private:
    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    nlohmann::json entries_;
};

}  // namespace tarnwell::shell
