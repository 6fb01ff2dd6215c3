// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering benchmarks: our blend routines beside SDL's own blit, a full and
// an unchanged frame of a play-screen-shaped scene, and memcpy as the floor.
// Run: build/bench/velmora_bench --benchmark_filter='BM_(Sprite|FullFrame|IdleFrame|Memcpy)'
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "render/blend.h"
#include "render/display_list.h"
#include "render/image_cache.h"
#include "render/screen_map.h"
#include "render/video_mode.h"

namespace {

// ---------------------------------------------------------------- set-up

// A 1024x768 32-bit video surface on the dummy driver; pictures are
// converted to its format as the image cache does.
SDL_Surface* video() {
    // The static initialiser sets the video mode once, on first use. The driver has to be in the
    // environment before SDL_Init, and the final 0 lets a driver already set there win. SDL owns
    // the returned surface, so callers must not free it.
    static SDL_Surface* screen = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
        return SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
    }();
    return screen;
}

// A w x h picture converted as the image cache converts it. Alpha varies across the picture
// (fully transparent and fully opaque stretches included) unless `opaque`.
SDL_Surface* picture(int w, int h, bool opaque, unsigned seed) {
    // The video mode must exist before the conversion at the end, which targets its format.
    video();
    SDL_Surface* raw = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, w, h, 32, 0x00FF0000, 0x0000FF00,
                                            0x000000FF, 0xFF000000);
    for (int y = 0; y < h; ++y) {
        // The pitch is in bytes and may exceed w * 4, so the row is found through a byte pointer.
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(raw->pixels) + y * raw->pitch);
        for (int x = 0; x < w; ++x) {
            // Alpha climbs through 0..319 and wraps: up to 255 it is used as is, 256..290 becomes
            // opaque and 291..319 transparent. With seed 17 in row 0, x = 39 gives 290 and so 255,
            // x = 40 gives 297 and so 0, and x = 44 wraps to 5.
            unsigned a = opaque ? 255 : (x * 7 + y * 3 + seed) % 320;
            a = a > 255 ? (a > 290 ? 0 : 255) : a;
            unsigned r = (x * 5 + seed) & 255, g = (y * 9 + seed) & 255, b = (x ^ y) & 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return convertForDrawing(raw);
}

// An off-screen surface in the video format, for the 800x600 frame.
SDL_Surface* screenOfSize(int w, int h) {
    // Taking the masks from the video surface gives both frame sizes the same pixel layout. The
    // caller owns the new surface and frees it.
    const SDL_PixelFormat* f = video()->format;
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, f->Rmask, f->Gmask, f->Bmask, f->Amask);
}

// One shared picture, so our blit and SDL's work on identical pixels. Its size is repeated in the
// item counts below and has to change with them.
SDL_Surface* sprite() {
    static SDL_Surface* s = picture(398, 96, false, 17);
    return s;
}

SDL_Rect at(int x, int y, int w = 0, int h = 0) {
    // SDL_Rect has 16-bit fields, and brace initialisation rejects narrowing from int without the
    // casts.
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
}

// ---------------------------------------------------------------- single blits

void BM_SpriteAlphaOurs(benchmark::State& state, std::uint8_t opacity) {
    SDL_Surface* screen = video();
    // The benchmarks share the video surface, so a clip left on it by another one would shrink the
    // blit and distort the time.
    SDL_SetClipRect(screen, nullptr);
    for (auto _ : state) {
        blend::blitUnscaled(kAlpha, sprite(), screen, at(300, 300), opacity);
        // Makes the compiler treat the written pixels as observed, so the drawing cannot be
        // optimised away.
        benchmark::ClobberMemory();
    }
    // Items are pixels, 398 * 96 = 38208 for each blit.
    state.SetItemsProcessed(state.iterations() * 398 * 96);
}

void BM_SpriteAlphaSdl(benchmark::State& state) {
    SDL_Surface* screen = video();
    SDL_SetClipRect(screen, nullptr);
    for (auto _ : state) {
        // SDL writes the clipped rectangle back into the destination, so each blit gets a fresh
        // one.
        SDL_Rect where = at(300, 300);
        SDL_BlitSurface(sprite(), nullptr, screen, &where);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 398 * 96);
}

void BM_SpriteScaled(benchmark::State& state) {
    SDL_Surface* screen = video();
    SDL_SetClipRect(screen, nullptr);
    for (auto _ : state) {
        // 311 x 75 is the 398 x 96 sprite at 800/1024 of its size, rounded. The item count below
        // uses these destination pixels, not the source's.
        blend::blitScaled(kAlpha, sprite(), screen, at(300, 300, 311, 75), 255);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 311 * 75);
}

// ---------------------------------------------------------------- frames

// The play screen's shape in logical coordinates: background, five buttons,
// the grid, 81 digits, a dozen additive particles, a half-transparent veil;
// its pictures made for `scale`, as the image cache makes them.
struct Scene {
    ImageCache cache;
    float scale;
    Image* background;
    Image* button;
    Image* grid;
    Image* digit;
    Image* particle;

    explicit Scene(float s) : scale(s) {
        background = withPixels("bg", 1024, 768, true, 1);
        button = withPixels("button", 180, 56, false, 2);
        grid = withPixels("grid", 666, 666, false, 3);
        digit = withPixels("digit", 48, 56, false, 4);
        particle = withPixels("particle", 32, 32, false, 5);
    }
    Image* withPixels(const char* name, int w, int h, bool opaque, unsigned seed) {
        Image* image = cache.getLazy(name);
        cache.adopt(image, picture(scaledLength(w, scale), scaledLength(h, scale), opaque, seed), scale);
        return image;
    }
    void submit(DisplayList& list) const {
        list.submit(makeSurfCmd(background, Point(0, 0), 0, 255));
        for (int i = 0; i < 5; ++i) list.submit(makeSurfCmd(button, Point(20, 120 + i * 90), 0, 255));
        list.submit(makeSurfCmd(grid, Point(330, 50), 0, 255));
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) list.submit(makeSurfCmd(digit, Point(345 + c * 72, 62 + r * 72), 0, 255));
        for (int i = 0; i < 12; ++i)
            list.submit(makeCmd(Rect(100 + i * 70, 600 + (i % 3) * 30, 0, 0), kSurf, kAdditive, particle, 0,
                                static_cast<std::uint8_t>(90 + i * 13)));
        list.submit(makeCmd(Rect(0, 0, 1024, 768), kRect, kAlpha, nullptr, 0x000000FFu, 128));
    }
};

// The scene with pictures made for `scale`, made once per scale.
const Scene& scene(float scale = 1.0f) {
    static std::map<float, Scene*> scenes;
    Scene*& s = scenes[scale];
    if (!s) s = new Scene(scale);  // kept until exit, like the game's pictures
    return *s;
}

void BM_FullFrame(benchmark::State& state, int w, int h) {
    SDL_Surface* screen = w == 1024 ? video() : screenOfSize(w, h);
    screenMap().setPhysicalSize(w, h);
    DisplayList list;
    list.init(w, h, 8);
    const Scene& s = scene(pictureScaleFor(w, h));
    for (auto _ : state) {
        list.invalidate();
        s.submit(list);
        list.recalc();
        list.exec(screen);
        list.endFrame();
        benchmark::ClobberMemory();
    }
    screenMap().setPhysicalSize(1024, 768);
    if (screen != video()) SDL_FreeSurface(screen);
}

void BM_IdleFrame(benchmark::State& state) {
    SDL_Surface* screen = video();
    screenMap().setPhysicalSize(1024, 768);
    DisplayList list;
    list.init(1024, 768, 8);
    const Scene& s = scene();
    // The first frame is drawn outside the timing, so each timed frame has an identical
    // predecessor to be compared with.
    s.submit(list);
    list.recalc();
    list.exec(screen);
    list.endFrame();
    for (auto _ : state) {
        s.submit(list);
        list.recalc();
        list.exec(screen);
        list.endFrame();
        benchmark::ClobberMemory();
    }
}

// ---------------------------------------------------------------- floor

// A window resized at 2x: the new surface, the screen map and the tiles
// following it, and the first frame drawn whole at the new size; two sizes
// in turn, so that every step is a real change.
// A window dragged between two sizes near 2x: the new size to its first
// frame, drawn with the pictures made for the size before (the cache makes
// them again afterwards, in slices of the following passes).
void BM_ResizeStep(benchmark::State& state) {
    video();
    const Scene& s = scene(2.0f);
    DisplayList& list = displayList();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        resizeWindow(wide ? 2048 : 2000, wide ? 1536 : 1500);
        s.submit(list);
        list.recalc();
        list.exec(SDL_GetVideoSurface());
        list.endFrame();
        benchmark::ClobberMemory();
    }
    SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
    adoptVideoSurface();
}

void BM_Memcpy(benchmark::State& state, int w, int h) {
    const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
    std::vector<char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
// ---------------------------------------------------------------- registration

// Registered by hand so the names read exactly as below, in this order.
const bool registered = [] {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("BM_SpriteAlpha/ours/o255", [](benchmark::State& s) { BM_SpriteAlphaOurs(s, 255); });
    RegisterBenchmark("BM_SpriteAlpha/ours/o128", [](benchmark::State& s) { BM_SpriteAlphaOurs(s, 128); });
    RegisterBenchmark("BM_SpriteAlpha/sdl", BM_SpriteAlphaSdl);
    RegisterBenchmark("BM_SpriteScaled/ours", BM_SpriteScaled);
    RegisterBenchmark("BM_FullFrame/1024x768", [](benchmark::State& s) { BM_FullFrame(s, 1024, 768); })
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("BM_FullFrame/800x600", [](benchmark::State& s) { BM_FullFrame(s, 800, 600); })
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("BM_FullFrame/2048x1536", [](benchmark::State& s) { BM_FullFrame(s, 2048, 1536); })
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("BM_IdleFrame", BM_IdleFrame);
    RegisterBenchmark("BM_Memcpy/frame", [](benchmark::State& s) { BM_Memcpy(s, 1024, 768); })
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("BM_Memcpy/frame2x", [](benchmark::State& s) { BM_Memcpy(s, 2048, 1536); })
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("BM_ResizeStep/2x", BM_ResizeStep)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
