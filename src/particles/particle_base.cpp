#include "particles/particle_base.h"

#include "memory/small_block_pool.h"

namespace E2 {

void* ParticleBase::operator new(std::size_t size) { return smallBlockPool().allocate(size); }

void ParticleBase::operator delete(void* block, std::size_t size) { smallBlockPool().release(block, size); }

bool ParticleBase::write(std::FILE*) { return false; }

bool ParticleBase::read(std::FILE*) { return false; }

}  // namespace E2
