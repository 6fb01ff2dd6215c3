/*
 * Gives particles their pool storage and a fixed-order binary record. write and read mirror each
 * other, so a change to one needs the same change in the other. The lifetime, age and list link
 * are not recorded; read leaves them as they were.
 */
#include "particles/particle_base.h"

#include "memory/small_block_pool.h"
#include "playerdata/records.h"

namespace E2 {

namespace {
const char* const kRecordTag = "ParticleBase";
}

void* ParticleBase::operator new(std::size_t size) { return smallBlockPool().allocate(size); }

void ParticleBase::operator delete(void* block, std::size_t size) { smallBlockPool().release(block, size); }

bool ParticleBase::write(std::FILE* file) {
    writeString(file, kRecordTag);
    writePair(file, origin);
    writePair(file, velocity);
    writePair(file, acceleration);
    writePair(file, position);
    writeBool(file, isAlive());
    return true;
}

bool ParticleBase::read(std::FILE* file) {
    readString(file);  // the tag; not checked
    origin = readPair(file);
    velocity = readPair(file);
    acceleration = readPair(file);
    position = readPair(file);
    // Only the alive bit changes; other bits in flags keep their value.
    if (readBool(file))
        flags |= alive;
    else
        flags &= ~static_cast<std::uint32_t>(alive);
    return true;
}

}  // namespace E2
