// SPDX-License-Identifier: GPL-3.0-or-later
// How long a hint takes: every position a player reaches by following the
// hints from the givens to the end, over every puzzle of each library,
// timed one hint at a time. Reports the slowest and the median hint (the
// goal is a slowest hint under 20 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "puzzlegen/library_file.h"
#include "puzzlegen/tiers.h"
#include "sudoku/hint.h"
#include "sudoku/solver.h"

using namespace sudoku;

namespace {

// Seconds of every hint on the way through puzzle g.
void timeHints(const Grid& puzzle, std::vector<double>& seconds) {
    Grid board = puzzle, solution{};
    countSolutions(board, 1, &solution);
    RuledOut out{};
    for (;;) {
        const auto start = std::chrono::steady_clock::now();
        const Hint hint = findHint(board, solution, out);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (hint.kind != Hint::Kind::Step) return;
        if (hint.step.cell >= 0) board[hint.step.cell] = static_cast<std::uint8_t>(hint.step.placed);
        for (const Elimination& e : hint.step.eliminations) out[e.cell] |= e.digits;
    }
}

void BM_HintTime(benchmark::State& state) {
    const int tier = static_cast<int>(state.range(0));
    const std::vector<Grid> puzzles =
        puzzlegen::readLibrary(std::string(VELMORA_RESOURCES_DIR "/data/") + std::to_string(tier) + ".dat");
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.clear();
        for (const Grid& g : puzzles) timeHints(g, seconds);
    }
    if (seconds.empty()) {
        state.SkipWithError("no library");
        return;
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["hints"] = static_cast<double>(seconds.size());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
    state.counters["slowest_ms"] = seconds.back() * 1e3;
    state.SetLabel(puzzlegen::tierName(tier));
}

}  // namespace

BENCHMARK(BM_HintTime)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);
