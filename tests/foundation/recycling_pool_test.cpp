/*
 * Tests RecyclingPool, which hands out blocks aligned to max_align_t from slabs. It groups request
 * sizes into classes, reuses freed blocks of the same class, and passes sizes above largest_block
 * to the heap. It also tests PoolAllocator, a standard allocator whose copies share ownership of
 * one pool and which uses the heap when made without a pool.
 */
#include "support/recycling_pool.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace tarnwell {
namespace {

// True when the address is a multiple of max_align_t's alignment.
bool aligned(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t) == 0;
}

TEST(RecyclingPool, HandsOutDistinctAlignedBlocksAcrossSlabsAndReusesFreedOnes) {
    RecyclingPool pool(4);
    std::vector<void*> live;
    for (int i = 0; i < 10; ++i) {  // three slabs of four
        live.push_back(pool.allocate(40));
        EXPECT_TRUE(aligned(live.back()));
    }
    EXPECT_EQ(std::set<void*>(live.begin(), live.end()).size(), live.size());

    void* freed = live[3];
    pool.deallocate(freed, 40);
    // 40 and 48 fall into one size class and 64 into another, so only the 48-byte request reuses
    // the freed block.
    EXPECT_EQ(pool.allocate(48), freed) << "a size of the same class takes the freed block";
    EXPECT_NE(pool.allocate(64), freed);
    for (void* block : live) {
        pool.deallocate(block, 40);
    }
}

TEST(RecyclingPool, LeavesBlocksBeyondItsLargestToTheHeap) {
    RecyclingPool pool(2);
    void* large = pool.allocate(RecyclingPool::largest_block + 1);
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(aligned(large));
    pool.deallocate(large, RecyclingPool::largest_block + 1);
}

// A handler's memory may be given back after the round that made the pool has ended: every
// allocator copy keeps the pool alive.
TEST(PoolAllocator, KeepsItsPoolAliveAndFallsBackToTheHeapWithoutOne) {
    auto pool = std::make_shared<RecyclingPool>(8);
    const std::weak_ptr<RecyclingPool> watch = pool;
    {
        PoolAllocator<int> ints{std::move(pool)};
        // Rebinding to double keeps the same pool, so the two allocators compare equal.
        const PoolAllocator<double> doubles(ints);
        EXPECT_TRUE(ints == doubles);
        auto shared = std::allocate_shared<std::vector<int>>(ints, 3, 7);
        // Resetting ints drops its share, but the shared vector keeps an allocator copy, so the
        // pool lives until shared is destroyed at the block's end.
        ints = PoolAllocator<int>();
        EXPECT_FALSE(watch.expired());
        EXPECT_EQ(shared->at(2), 7);
    }
    EXPECT_TRUE(watch.expired());

    // Default-constructed, it has no pool and takes memory from the heap.
    PoolAllocator<int> heap;
    int* value = heap.allocate(1);
    *value = 5;
    heap.deallocate(value, 1);
}

}  // namespace
}  // namespace tarnwell
