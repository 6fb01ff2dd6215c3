// SPDX-License-Identifier: GPL-3.0-or-later
// Mixin that puts the board's small, often recreated objects (digit, cursor
// and pencil sprites, undo entries) into the small-block pool. The size
// handed to operator delete is that of the dynamic type, which the classes
// using it guarantee through their virtual destructors.
#pragma once

#include <cstddef>

#include "memory/small_block_pool.h"

class BoardPooled {
public:
    static void* operator new(std::size_t size) { return smallBlockPool().allocate(size); }
    static void operator delete(void* block, std::size_t size) { smallBlockPool().release(block, size); }
};
