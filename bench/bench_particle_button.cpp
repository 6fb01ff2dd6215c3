// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of a hovered main-menu button at full effects: its particles
// spawned from the pool, aged, culled and drawn with the button and its glow.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "core/settings.h"
#include "particles/particle_images.h"
#include "render/display_list.h"
#include "render/image_cache.h"
#include "sprites/particle_button.h"

namespace {

ImageCache& benchCache() {
    static ImageCache* cache = new ImageCache;
    return *cache;
}

Image* blankImage(const char* path, int w, int h) {
    Image* image = benchCache().getLazy(path);
    if (!image->surface) benchCache().adopt(image, SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0, 0, 0, 0));
    return image;
}

void BM_HoveredParticleButtonFrame(benchmark::State& state) {
    E2::registerParticleImages(benchCache());
    Image* sparkle = E2::particleImage(ParticleButton::kParticleImage);
    if (!sparkle->surface) benchCache().adopt(sparkle, SDL_CreateRGBSurface(SDL_SWSURFACE, 32, 32, 32, 0, 0, 0, 0));
    displayList().init(1024, 768, 8);
    settings().effectsLevel = 1.0f;
    std::srand(1);

    ParticleButton button;
    for (int i = 0; i < 3; ++i) button.images[i] = blankImage("bench/button", 300, 90);
    button.glow = blankImage("bench/glow", 300, 90);
    button.setPosition(362, 300);
    button.setState(ButtonState::Over);
    // Warm up until births and deaths balance, so the pool holds enough blocks.
    for (int i = 0; i < 300; ++i) {
        button.tick(0, 10);
        button.draw();
        displayList().endFrame();
    }
    for (auto _ : state) {
        button.tick(0, 10);
        button.draw();
        displayList().endFrame();
    }
    state.counters["particles"] = button.particles.count();
}
BENCHMARK(BM_HoveredParticleButtonFrame);

}  // namespace
