// SPDX-License-Identifier: GPL-3.0-or-later
// Process-wide allocator for small objects (draw commands, particles, small
// board objects). One free list per 8-byte size class; freed blocks are kept
// for reuse and never handed back to the heap.
#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

class SmallBlockPool {
public:
    // A block of at least `size` bytes (rounded up to a multiple of 8).
    // Size 0 gives a null block.
    void* allocate(std::size_t size);
    // Returns a block of the given size to its class's free list.
    // A null block or a size of 0 does nothing.
    void release(void* block, std::size_t size);

    // Number of blocks waiting on the free list of the class holding `size`.
    std::size_t freeCount(std::size_t size) const;

    static std::size_t sizeClass(std::size_t size) { return (size - 1) / 8; }

    // Blocks taken from the heap so far (a pool in steady use stops growing).
    std::size_t heapBlocks() const { return fromHeap; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    std::vector<FreeBlock*> freeLists;
    std::size_t fromHeap = 0;
};

// The one pool of the process, created on first use and kept until exit.
SmallBlockPool& smallBlockPool();

// Constructs a T in a pooled block.
template <typename T, typename... Args>
T* poolNew(Args&&... args) {
    void* block = smallBlockPool().allocate(sizeof(T));
    return new (block) T(std::forward<Args>(args)...);
}

// Destroys a T made by poolNew and returns its block.
template <typename T>
void poolDelete(T* object) {
    if (!object) return;
    object->~T();
    smallBlockPool().release(object, sizeof(T));
}
