// SPDX-License-Identifier: GPL-3.0-or-later
#include "particles/particle_engine.h"

namespace E2 {

// Keeps the particles in a singly linked list threaded through their own next fields, newest at
// head. add pushes at the front, tick removes the dead, and clear, which the destructor runs,
// deletes the rest. A particle must therefore come from new and sit in one list only.
ParticleEngine::~ParticleEngine() { clear(); }

void ParticleEngine::draw() {
    for (ParticleBase* p = head; p; p = p->next) p->draw();
}

void ParticleEngine::tick(std::uint32_t now, std::uint32_t dt) {
    for (ParticleBase* p = head; p; p = p->next) p->update(now, dt);
    // Removal waits until every particle is updated, so no update ever sees
    // the list change under it.
    ParticleBase** link = &head;
    // link is the address of the pointer that leads to p, so removing the first particle needs no
    // special case.
    while (ParticleBase* p = *link) {
        if (p->isAlive()) {
            link = &p->next;
        } else {
            *link = p->next;
            delete p;
        }
    }
}

ParticleBase* ParticleEngine::add(ParticleBase* particle) {
    if (!particle) return nullptr;
    particle->next = head;
    head = particle;
    return particle;
}

void ParticleEngine::clear() {
    while (ParticleBase* p = head) {
        // Read next before the delete destroys it.
        head = p->next;
        delete p;
    }
}

bool ParticleEngine::isEmpty() const { return head == nullptr; }

int ParticleEngine::count() const {
    int n = 0;
    for (const ParticleBase* p = head; p; p = p->next) ++n;
    return n;
}

}  // namespace E2
