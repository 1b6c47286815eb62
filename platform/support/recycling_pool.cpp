/*
 * Serves small blocks from per-size free lists threaded through the free blocks themselves,
 * carving a whole slab when a list is empty; larger sizes go to the global heap. A block must be
 * freed with its allocation size to reach the same list, and slabs go back to the system only in
 * the destructor.
 */
#include "recycling_pool.hpp"

#include <algorithm>

namespace tarnwell {

RecyclingPool::RecyclingPool(std::size_t blocks_per_slab)
    : blocks_per_slab_(std::max<std::size_t>(blocks_per_slab, 1)) {}

RecyclingPool::~RecyclingPool() {
    for (void* slab : slabs_) {
        ::operator delete(slab);
    }
}

void* RecyclingPool::allocate(std::size_t size) {
    if (size > largest_block) {
        return ::operator new(size);
    }
    // With a granule of 16, a size of 17 gives class 1, which is served by 32-byte blocks.
    const std::size_t size_class = size_class_of(size);
    const std::lock_guard lock(mutex_);
    if (free_[size_class] == nullptr) {
        refill(size_class);
    }
    FreeBlock* block = free_[size_class];
    free_[size_class] = block->next;
    return block;
}

void RecyclingPool::deallocate(void* block, std::size_t size) noexcept {
    if (size > largest_block) {
        ::operator delete(block);
        return;
    }
    const std::size_t size_class = size_class_of(size);
    const std::lock_guard lock(mutex_);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_[size_class];
    free_[size_class] = freed;
}

void RecyclingPool::refill(std::size_t size_class) {
    const std::size_t block_size = (size_class + 1) * granule;
    // Reserving first means a failing push_back cannot leak the slab allocated next.
    slabs_.reserve(slabs_.size() + 1);
    auto* slab = static_cast<std::byte*>(::operator new(block_size* blocks_per_slab_));
    slabs_.push_back(slab);
    for (std::size_t i = blocks_per_slab_; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(slab + i * block_size);
        block->next = free_[size_class];
        free_[size_class] = block;
    }
}

}  // namespace tarnwell
