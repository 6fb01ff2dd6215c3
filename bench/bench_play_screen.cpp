// SPDX-License-Identifier: GPL-3.0-or-later
// The play screen's frame on the installed pictures, as the main loop runs it:
// tick, draw and the compositor. BM_PlayScreenFrame is a game being played
// (the clock counting, nothing else moving); BM_PlayScreenCelebration is the
// solved dialog's last stage, butterflies flying over the dimmed board. The
// pool counter shows whether a steady frame still takes memory from the heap.
// Each benchmark starts a new game and leaves no dialog open, so they give
// the same figures in any order.
// Run from the installation data folder:
//   cd resources && ../build/bench/velmora_bench --benchmark_filter=BM_PlayScreen
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "bench_support.h"
#include "core/settings.h"
#include "memory/small_block_pool.h"
#include "particles/particle_images.h"
#include "render/display_list.h"
#include "render/text_style.h"
#include "render/image_cache.h"
#include "render/screen_map.h"
#include "screens/play_screen.h"
#include "screens/won_dlg.h"

namespace {

// The dummy video surface, the compositor's tiles and every picture the play
// screen shows; false when the pictures are not in the working folder.
bool setUpOnce() {
    static const bool ready = [] {
        SDL_RWops* probe = SDL_RWFromFile(".i/game/grid.png", "rb");
        if (!probe) return false;
        SDL_RWclose(probe);
        // The solve writes the hall of fame: into a folder of our own, never the user's.
        if (!benchsupport::useOwnUserFolder() || !benchsupport::openDummyScreen()) return false;
        ImageCache& cache = imageCache();
        E2::registerParticleImages(cache);
        playScreen().load(cache);
        while (cache.pendingCount() > 0) cache.preloadNext();
        settings().effectsLevel = 1.0f;
        std::srand(1);
        playScreen().onPushed();
        return true;
    }();
    return ready;
}

struct FrameClock {
    std::uint32_t now = 1000;
};

// One main-loop frame without the push to the window.
void frame(FrameClock& clock) {
    clock.now += 10;
    playScreen().tick(clock.now, 10);
    SDL_Surface* screen = SDL_GetVideoSurface();
    playScreen().draw();
    DisplayList& list = displayList();
    list.recalc();
    list.exec(screen);
    SDL_Rect* rects = nullptr;
    benchmark::DoNotOptimize(list.updateRects(&rects));
    list.endFrame();
}

void runFrames(benchmark::State& state, FrameClock& clock) {
    for (int i = 0; i < 200; ++i) frame(clock);  // past fades and first allocations
    const std::size_t heapBefore = smallBlockPool().heapBlocks();
    for (auto _ : state) frame(clock);
    state.counters["poolHeapBlocksTaken"] =
        static_cast<double>(smallBlockPool().heapBlocks() - heapBefore);
}

void BM_PlayScreenFrame(benchmark::State& state) {
    if (!setUpOnce()) {
        state.SkipWithError("run from resources/: the pictures are missing");
        return;
    }
    playScreen().startNewGame();
    FrameClock clock;
    runFrames(state, clock);
}

void BM_PlayScreenCelebration(benchmark::State& state) {
    if (!setUpOnce()) {
        state.SkipWithError("run from resources/: the pictures are missing");
        return;
    }
    playScreen().startNewGame();
    playScreen().onPuzzleSolved();
    FrameClock clock;
    // Through the stages to the butterflies (about 8 s of game time).
    while (playScreen().solvedDialog() && playScreen().solvedDialog()->stage < 4) frame(clock);
    runFrames(state, clock);
    // Closed with Return as a player would, so the benchmarks after this one
    // find the play screen without a dialog, whatever their order.
    playScreen().handleEvent(keyDownEvent(Key::Return));
    playScreen().handleEvent(keyUpEvent(Key::Return));
    for (int i = 0; i < 100 && playScreen().solvedDialog(); ++i) frame(clock);
    if (playScreen().solvedDialog()) state.SkipWithError("the solved dialog did not close");
}

}  // namespace

BENCHMARK(BM_PlayScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayScreenCelebration)->Unit(benchmark::kMicrosecond);
