// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/small_block_pool.h"

#include <cstdlib>

// Serves blocks from one last-in, first-out list per size class, and from malloc when that list is
// empty. The link lives inside the freed block, so release overwrites its first bytes. The size
// passed to release must fall in the class allocate used: 9 to 16 share class 1.
void* SmallBlockPool::allocate(std::size_t size) {
    if (size == 0) return nullptr;
    std::size_t cls = sizeClass(size);
    if (cls < freeLists.size() && freeLists[cls]) {
        FreeBlock* head = freeLists[cls];
        freeLists[cls] = head->next;
        return head;
    }
    // Every block must be able to hold the free-list link.
    std::size_t bytes = (cls + 1) * 8;
    void* block = std::malloc(bytes < sizeof(FreeBlock) ? sizeof(FreeBlock) : bytes);
    if (!block) throw std::bad_alloc();
    ++fromHeap;
    return block;
}

void SmallBlockPool::release(void* block, std::size_t size) {
    if (!block || size == 0) return;
    std::size_t cls = sizeClass(size);
    // The table grows here and not in allocate, which therefore checks the class against its size
    // before indexing.
    if (cls >= freeLists.size()) freeLists.resize(cls + 1, nullptr);
    FreeBlock* node = static_cast<FreeBlock*>(block);
    node->next = freeLists[cls];
    freeLists[cls] = node;
}

std::size_t SmallBlockPool::freeCount(std::size_t size) const {
    if (size == 0) return 0;
    std::size_t cls = sizeClass(size);
    if (cls >= freeLists.size()) return 0;
    std::size_t n = 0;
    for (FreeBlock* b = freeLists[cls]; b; b = b->next) ++n;
    return n;
}

SmallBlockPool& smallBlockPool() {
    static SmallBlockPool* pool = new SmallBlockPool();  // lives until exit
    return *pool;
}
