#pragma once
// The open key-value stores of the application, one per file name under the roaming data folder.
// A store's file is read when the store is first opened; later opens share that store.

#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "shell/plugins/store/store.hpp"

namespace tarnwell::shell {

class StoreCollection {
  public:
    // The folder of the store files, or why it could not be resolved (then no store opens).
    explicit StoreCollection(std::expected<std::filesystem::path, std::string> folder);

    // A file that is missing, unreadable, not JSON or no JSON object opens an empty store and is
    // left as it is until the store is written; one that is no regular file (a folder, a FIFO)
    // also says so on standard error. The first open sweeps away what interrupted writes of the
    // file left. A name must stay inside the folder, hold no control character and not name a
    // file of the form of such a temporary.
    std::expected<std::shared_ptr<Store>, std::string> open(std::string_view name);
    // The store of that name if it has been opened.
    std::shared_ptr<Store> find(std::string_view name) const;

    // Writes every open store to its file; the error texts of those that failed.
    std::vector<std::string> save_all() const;

  private:
    std::expected<std::string, std::string> key_of(std::string_view name) const;

    const std::expected<std::filesystem::path, std::string> folder_;
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Store>, std::less<>> stores_;
};

}  // namespace tarnwell::shell
