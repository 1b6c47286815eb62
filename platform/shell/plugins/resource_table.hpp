#pragma once
// Objects a page refers to by number (resource ids), shared between the main thread and the
// tasks that work on them.

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace tarnwell::shell {

using ResourceId = std::uint32_t;

template <class T>
class ResourceTable {
  public:
    ResourceId add(std::shared_ptr<T> resource) {
        std::lock_guard lock(mutex_);
        const ResourceId id = next_id_++;
        resources_.emplace(id, std::move(resource));
        return id;
    }
    // The id of a resource already in the table, or of it added now: one id per resource.
    ResourceId id_of(const std::shared_ptr<T>& resource) {
        std::lock_guard lock(mutex_);
        for (const auto& [id, known] : resources_) {
            if (known == resource) {
                return id;
            }
        }
        const ResourceId id = next_id_++;
        resources_.emplace(id, resource);
        return id;
    }
    // Null for an id that is unknown or already removed.
    std::shared_ptr<T> find(ResourceId id) const {
        std::lock_guard lock(mutex_);
        const auto found = resources_.find(id);
        return found == resources_.end() ? nullptr : found->second;
    }
    std::shared_ptr<T> take(ResourceId id) {
        std::lock_guard lock(mutex_);
        const auto found = resources_.find(id);
        if (found == resources_.end()) {
            return nullptr;
        }
        auto resource = std::move(found->second);
        resources_.erase(found);
        return resource;
    }
    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return resources_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::unordered_map<ResourceId, std::shared_ptr<T>> resources_;
    ResourceId next_id_ = 1;
};

}  // namespace tarnwell::shell
