// SPDX-License-Identifier: GPL-3.0-or-later
// What the player's record costs: a game's note in its statistics file (read
// whole, changed, written to a temporary file, synced and renamed), on a
// file at its largest (100 kept solves at every difficulty), and a chart of
// 30 solving times drawn, laid out anew or unchanged.
//   cd resources && ../build/bench/velmora_bench --benchmark_filter='BM_Statistics|BM_TimeChart'
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "playerdata/player_statistics.h"
#include "bench_support.h"
#include "render/display_list.h"
#include "sprites/time_chart.h"

namespace {

void BM_StatisticsNoteOnAFullFile(benchmark::State& state) {
    if (!benchsupport::useOwnUserFolder()) return state.SkipWithError("no folder of our own");
    StatisticsFiles files;
    for (int d = 0; d < 4; ++d)
        for (std::uint32_t i = 0; i < PlayerStatistics::kKeptSolves; ++i) files.noteSolved(0, d, 300000 + i, 1, 20000 + i);
    std::uint32_t t = 200000;
    for (auto _ : state) files.noteSolved(0, 1, ++t, 0, 20200);
    state.SetLabel(std::to_string(std::filesystem::file_size(StatisticsFiles::filePath(0))) + " bytes");
}
BENCHMARK(BM_StatisticsNoteOnAFullFile)->Unit(benchmark::kMicrosecond);

std::vector<std::uint32_t> thirtyTimes() {
    std::vector<std::uint32_t> times;
    for (std::uint32_t i = 0; i < 30; ++i) times.push_back(240000 + (i * 7919u) % 600000u);
    return times;
}

// Laid out anew each time (new times), as when the screen is entered.
void BM_TimeChartLaidOutAndDrawn(benchmark::State& state) {
    if (!benchsupport::openDummyScreen()) return state.SkipWithError("no video surface");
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
    if (!benchsupport::openDummyScreen()) return state.SkipWithError("no video surface");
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
