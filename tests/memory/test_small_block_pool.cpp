// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "memory/small_block_pool.h"

namespace {

// A pool keeps every block it has made, even after it is gone; a test's own
// pool hands its blocks to this keeper, which gives them back to the heap
// (the pool takes them from malloc) so that leak checking stays meaningful.
class BlockKeeper {
public:
    ~BlockKeeper() {
        for (void* b : blocks) std::free(b);
    }
    void* operator()(void* block) {
        if (block) blocks.insert(block);
        return block;
    }

private:
    std::set<void*> blocks;
};

}  // namespace

TEST(SmallBlockPool, ReusesFreedBlocksOfTheSameClassLastInFirstOut) {
    BlockKeeper keep;
    SmallBlockPool pool;
    void* a = keep(pool.allocate(20));
    void* b = keep(pool.allocate(24));  // same class as 20: (size - 1) / 8 == 2
    pool.release(a, 20);
    pool.release(b, 24);
    EXPECT_EQ(pool.freeCount(17), 2u);
    EXPECT_EQ(pool.allocate(17), b);
    EXPECT_EQ(pool.allocate(23), a);
    EXPECT_EQ(pool.freeCount(24), 0u);
    EXPECT_EQ(pool.heapBlocks(), 2u);
}

TEST(SmallBlockPool, ClassesAreSeparateAndTheTableGrows) {
    BlockKeeper keep;
    SmallBlockPool pool;
    void* big = keep(pool.allocate(200));
    pool.release(big, 200);
    void* small = keep(pool.allocate(8));
    EXPECT_NE(small, big);
    EXPECT_EQ(pool.freeCount(200), 1u);
    EXPECT_EQ(pool.freeCount(8), 0u);
    EXPECT_EQ(pool.allocate(193), big);
}

TEST(SmallBlockPool, NullAndZeroSizeAreIgnored) {
    BlockKeeper keep;
    SmallBlockPool pool;
    EXPECT_EQ(pool.allocate(0), nullptr);
    pool.release(nullptr, 16);
    void* p = keep(pool.allocate(16));
    pool.release(p, 0);
    EXPECT_EQ(pool.freeCount(16), 0u);
    pool.release(p, 16);
    EXPECT_EQ(pool.freeCount(16), 1u);
}

TEST(SmallBlockPool, PoolNewConstructsAndPoolDeleteRecycles) {
    struct Thing {
        int a, b, c;
        Thing(int x) : a(x), b(x + 1), c(x + 2) {}
    };
    Thing* t = poolNew<Thing>(5);
    EXPECT_EQ(t->c, 7);
    poolDelete(t);
    Thing* again = poolNew<Thing>(9);
    EXPECT_EQ(again, t);
    EXPECT_EQ(again->a, 9);
    poolDelete(again);
}
