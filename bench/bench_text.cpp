// SPDX-License-Identifier: GPL-3.0-or-later
// The game's composed texts drawn per frame as the main loop draws them:
// a hint sentence on the play screen's line and a full hall of fame (ten rows
// of name, time and difficulty). "Steady" is a frame in which nothing
// changed (the draw commands submitted and compared); "Redrawn" forgets the
// last frame first, so the compositor draws every text again. BM_TextPaint
// is what a run costs the first time it is drawn, at 1x and at 2x.
// Run from the installation data folder:
//   cd resources && ../build/bench/velmora_bench --benchmark_filter=BM_Text
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "render/display_list.h"
#include "render/image_cache.h"
#include "render/screen_map.h"
#include "render/text_run.h"
#include "render/text_style.h"
#include "sprites/text_sprite.h"

namespace {

bool setUpOnce() { return benchsupport::openDummyScreen(); }

using Texts = std::vector<std::unique_ptr<TextSprite>>;

TextSprite& add(Texts& texts, int x, int y, std::int32_t alignment, const std::string& text,
               TextStyle& style = menuFont()) {
    texts.push_back(std::make_unique<TextSprite>(&style, x, y, alignment));
    texts.back()->text = text;
    return *texts.back();
}

Texts hintLine() {
    Texts texts;
    add(texts, 22, 717, TextSprite::kAlignLeft, "Only one cell of row 4 can hold a 7: the others see a 7 in their box.",
        sentenceFont())
        .scale = 0.75f;
    return texts;
}

// The hall of fame's columns as its screen places them.
Texts hallOfFame() {
    const char* const names[] = {"Zoë Núñez", "O'Brien", "Ωμέγα", "Жанна", "Anna-Lena",
                                 "Ben & Jo", "Marguerite", "Li Wei", "Dr. Who", "Kai"};
    const char* const levels[] = {"Easy", "Medium", "Difficult", "Expert"};
    Texts texts;
    for (int r = 0; r < 10; ++r) {
        const int y = 190 + 44 * r;
        add(texts, 185, y, TextSprite::kAlignLeft, names[r]);
        add(texts, 502, y, TextSprite::kAlignLeft, std::to_string(3 + r) + ":" + std::to_string(10 + 4 * r));
        add(texts, 872, y, TextSprite::kAlignRight, levels[r % 4]);
    }
    return texts;
}

void frame(const Texts& texts, bool redraw) {
    DisplayList& list = displayList();
    if (redraw) list.invalidate();
    for (const auto& t : texts) t->draw();
    list.recalc();
    list.exec(SDL_GetVideoSurface());
    list.endFrame();
}

void run(benchmark::State& state, const Texts& texts, bool redraw) {
    if (!setUpOnce()) {
        state.SkipWithError("no video surface");
        return;
    }
    frame(texts, true);  // the first frame makes the runs
    for (auto _ : state) frame(texts, redraw);
}

void BM_TextHintLineSteady(benchmark::State& state) { run(state, hintLine(), false); }
void BM_TextHintLineRedrawn(benchmark::State& state) { run(state, hintLine(), true); }
void BM_TextHallOfFameSteady(benchmark::State& state) { run(state, hallOfFame(), false); }
void BM_TextHallOfFameRedrawn(benchmark::State& state) { run(state, hallOfFame(), true); }

void BM_TextPaint(benchmark::State& state) {
    if (!setUpOnce()) {
        state.SkipWithError("no video surface");
        return;
    }
    const float k = static_cast<float>(state.range(0)) * 0.75f;
    int advance = 0;
    for (auto _ : state) {
        SDL_Surface* s = paintRun(sentenceFont(), k, "Only one cell of row 4 can hold a 7: the others see a 7 in their box.",
                                  &advance);
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
}

}  // namespace

BENCHMARK(BM_TextPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextHintLineSteady)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextHintLineRedrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextHallOfFameSteady)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextHallOfFameRedrawn)->Unit(benchmark::kMicrosecond);
