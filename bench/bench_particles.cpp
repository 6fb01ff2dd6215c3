// SPDX-License-Identifier: GPL-3.0-or-later
// A burst of particles as a digit entry makes, aged to its end: spawning
// from the pool, ticking and drawing into the display list every frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "particles/particle.h"
#include "particles/particle_engine.h"
#include "particles/particle_images.h"
#include "particles/vec2_factory.h"
#include "render/display_list.h"
#include "render/image_cache.h"

namespace {

// Times whole bursts: blank 32x32 surfaces are first given to the particle images that have none,
// then each pass fills one engine and runs frames until it is empty, so the next burst starts from
// nothing. The cache is never freed, as the registered images must outlive this call; later runs
// find their surfaces already made.
void giveParticleImagesSurfaces() {
    static ImageCache& cache = *new ImageCache;
    E2::registerParticleImages(cache);
    for (int i = 0; i < E2::kParticleImageCount; ++i) {
        Image* image = E2::particleImage(i);
        if (!image->surface) cache.adopt(image, SDL_CreateRGBSurface(SDL_SWSURFACE, 32, 32, 32, 0, 0, 0, 0));
    }
}

void BM_ParticleBurstLife(benchmark::State& state) {
    giveParticleImagesSurfaces();
    displayList().init(1024, 768, 8);
    const int count = static_cast<int>(state.range(0));
    E2::RandomVec2InEllipse<int> velocity(400, 300);
    E2::ParticleEngine engine;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            auto* p = new E2::Particle;
            p->lifetime = static_cast<std::uint32_t>(E2::randomInt(200, 800));
            p->imageIndex = 1;
            p->blendMode = 32;
            p->origin = E2::Vec2<int>(512, 384);
            p->velocity = velocity.create();
            engine.add(p);
        }
        // Lifetimes of 200 to 800, aged by 10 a tick, last roughly 20 to 80 frames. Nothing is
        // composited here, so painting pixels stays out of the figure.
        while (!engine.isEmpty()) {
            engine.tick(0, 10);
            engine.draw();
            displayList().endFrame();
        }
    }
    // Particles spawned, not particles drawn: 10 passes at 200 give 2000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ParticleBurstLife)->Arg(8)->Arg(200);

}  // namespace
