// SPDX-License-Identifier: GPL-3.0-or-later
#include "particles/particle_base.h"

#include "memory/small_block_pool.h"

namespace E2 {

// Forwards particle allocation and release to the shared small-block pool, giving the block's size
// both times.
void* ParticleBase::operator new(std::size_t size) { return smallBlockPool().allocate(size); }

void ParticleBase::operator delete(void* block, std::size_t size) { smallBlockPool().release(block, size); }

}  // namespace E2
