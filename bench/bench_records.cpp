// SPDX-License-Identifier: GPL-3.0-or-later
// What the player's record costs: a game's note in its statistics file (read
// whole, changed, written to a temporary file, synced and renamed), on a
// file at its largest (100 kept solves at every difficulty), and a chart of
// 30 solving times drawn, laid out anew or unchanged.
//   cd resources && ../build/bench/velmora_bench --benchmark_filter='BM_Statistics|BM_TimeChart'
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "playerdata/player_statistics.h"
#include "render/display_list.h"
#include "render/screen_map.h"
#include "sprites/time_chart.h"

namespace {

// A user folder of our own, never the user's.
void useOwnFolder() {
    static const bool done = [] {
        static char home[] = "/tmp/velmora-bench-records-XXXXXX";
        if (!mkdtemp(home)) return false;
        std::atexit([] { std::filesystem::remove_all(home); });
        setenv("HOME", home, 1);
        setenv("XDG_DATA_HOME", (std::string(home) + "/.local/share").c_str(), 1);
        std::filesystem::create_directories(std::string(home) + "/.local/share/Quorvane/Velmora Sudoku");
        return true;
    }();
    (void)done;
}

void BM_StatisticsNoteOnAFullFile(benchmark::State& state) {
    useOwnFolder();
    StatisticsFiles files;
    for (int d = 0; d < 4; ++d)
        for (std::uint32_t i = 0; i < PlayerStatistics::kKeptSolves; ++i) files.noteSolved(0, d, 300000 + i, 1, 20000 + i);
    std::uint32_t t = 200000;
    for (auto _ : state) files.noteSolved(0, 1, ++t, 0, 20200);
    state.SetLabel(std::to_string(std::filesystem::file_size(StatisticsFiles::filePath(0))) + " bytes");
}
BENCHMARK(BM_StatisticsNoteOnAFullFile)->Unit(benchmark::kMicrosecond);

// The dummy video surface and the compositor's tiles, for the chart's
// commands and its labels' painted runs.
void setUpDisplay() {
    static const bool ready = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Surface* screen = SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
        if (!screen) return false;
        screenMap().setPhysicalSize(screen->w, screen->h);
        displayList().init(screen->w, screen->h, 8);
        return true;
    }();
    (void)ready;
}

std::vector<std::uint32_t> thirtyTimes() {
    std::vector<std::uint32_t> times;
    for (std::uint32_t i = 0; i < 30; ++i) times.push_back(240000 + (i * 7919u) % 600000u);
    return times;
}

// Laid out anew each time (new times), as when the screen is entered.
void BM_TimeChartLaidOutAndDrawn(benchmark::State& state) {
    setUpDisplay();
    TimeChart chart;
    chart.setArea(Rect(86, 470, 188, 138));
    chart.setBestLabel("Best: 4:00");
    std::vector<std::uint32_t> times = thirtyTimes();
    for (auto _ : state) {
        times[0] ^= 1;
        chart.setTimes(times);
        chart.setBest(240000);
        chart.draw();
        displayList().recalc();
        displayList().endFrame();
    }
}
BENCHMARK(BM_TimeChartLaidOutAndDrawn)->Unit(benchmark::kMicrosecond);

// A frame of the screen at rest: the chart's commands submitted as they were.
void BM_TimeChartUnchanged(benchmark::State& state) {
    setUpDisplay();
    TimeChart chart;
    chart.setArea(Rect(86, 470, 188, 138));
    chart.setTimes(thirtyTimes());
    chart.setBest(240000);
    chart.draw();
    for (auto _ : state) {
        chart.draw();
        displayList().recalc();
        displayList().endFrame();
    }
}
BENCHMARK(BM_TimeChartUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
