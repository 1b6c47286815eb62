#pragma once
// A pool that recycles the small, short-lived blocks of many concurrent operations (the handlers
// of thousands of probes' waits): a block goes back to a free list of its size, and a list that
// runs dry is refilled from one slab of many blocks, so that operations in flight do not each go
// to malloc. Its memory goes back to the system when the last allocator that uses it is gone.

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace tarnwell {

class RecyclingPool {
  public:
    // Blocks up to this size are pooled; larger ones come from the heap.
    static constexpr std::size_t largest_block = 1024;

    // `blocks_per_slab`: how many blocks of a size one refill carves (at least 1).
    explicit RecyclingPool(std::size_t blocks_per_slab);
    RecyclingPool(const RecyclingPool&) = delete;
    RecyclingPool& operator=(const RecyclingPool&) = delete;
    ~RecyclingPool();

    // Blocks are aligned for any scalar type. Safe from any thread.
    void* allocate(std::size_t size);
    void deallocate(void* block, std::size_t size) noexcept;

  private:
    static constexpr std::size_t granule = alignof(std::max_align_t);
    static constexpr std::size_t size_classes = largest_block / granule;

    struct FreeBlock {
        FreeBlock* next;
    };

    // The free list of blocks of `size` (1 to largest_block; 0 counts as 1).
    static std::size_t size_class_of(std::size_t size) {
        return (std::max<std::size_t>(size, 1) - 1) / granule;
    }
    void refill(std::size_t size_class);

    std::size_t blocks_per_slab_;
    std::mutex mutex_;  // the waits of a round complete on any thread of the run time
    std::array<FreeBlock*, size_classes> free_{};
    std::vector<void*> slabs_;
};

// A standard allocator over a shared pool, or over the heap when it has none (for the probes
// that run on their own). Every copy keeps the pool alive.
template <class T>
class PoolAllocator {
  public:
    using value_type = T;

    PoolAllocator() noexcept = default;
    explicit PoolAllocator(std::shared_ptr<RecyclingPool> pool) noexcept : pool_(std::move(pool)) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept  // NOLINT(google-explicit-constructor)
        : pool_(other.pool()) {}

    T* allocate(std::size_t n) {
        if (!pool_ || alignof(T) > alignof(std::max_align_t)) {
            return std::allocator<T>().allocate(n);
        }
        return static_cast<T*>(pool_->allocate(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept {
        if (!pool_ || alignof(T) > alignof(std::max_align_t)) {
            std::allocator<T>().deallocate(block, n);
            return;
        }
        pool_->deallocate(block, n * sizeof(T));
    }

    const std::shared_ptr<RecyclingPool>& pool() const noexcept { return pool_; }

    template <class U>
    bool operator==(const PoolAllocator<U>& other) const noexcept {
        return pool_ == other.pool();
    }

  private:
    std::shared_ptr<RecyclingPool> pool_;
};

}  // namespace tarnwell
