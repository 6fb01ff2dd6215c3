// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the puzzle tool's solver and grader, in puzzles per second, over a
// fixed sample of generated puzzles of each tier.
#include <benchmark/benchmark.h>

#include <vector>

#include "puzzlegen/generator.h"
#include "sudoku/grader.h"
#include "sudoku/solver.h"
#include "puzzlegen/tiers.h"

using namespace puzzlegen;

namespace {

// Three benchmarks run the solver, the full grader and the quick grader over the same puzzles, so
// their figures for a tier can be compared. Each fetches its sample before the timing loop, which
// keeps generation out of the measurement, and one iteration is a pass over the whole sample.
constexpr int kSampleSize = 64;

const std::vector<Grid>& sample(int tier) {
    static std::vector<Grid> samples[kTiers];
    // Generated on the first request for a tier, then kept for the benchmarks that follow; tier is
    // the array index and must stay within 0 to kTiers - 1.
    if (samples[tier].empty()) samples[tier] = generateTier(tier, kSampleSize, 777, 1, {});
    return samples[tier];
}

void BM_SolverCountToTwo(benchmark::State& state) {
    const std::vector<Grid>& puzzles = sample(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const Grid& g : puzzles) benchmark::DoNotOptimize(countSolutions(g, 2));
    // Puzzles, not passes: 10 iterations over 64 puzzles count as 640 items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(puzzles.size()));
    state.SetLabel(tierName(static_cast<int>(state.range(0))));
}

void BM_GraderFull(benchmark::State& state) {
    const std::vector<Grid>& puzzles = sample(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const Grid& g : puzzles) benchmark::DoNotOptimize(grade(g).hardest);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(puzzles.size()));
    state.SetLabel(tierName(static_cast<int>(state.range(0))));
}

void BM_GraderQuickTier(benchmark::State& state) {
    const std::vector<Grid>& puzzles = sample(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const Grid& g : puzzles) benchmark::DoNotOptimize(quickTier(g));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(puzzles.size()));
    state.SetLabel(tierName(static_cast<int>(state.range(0))));
}

}  // namespace

// DenseRange includes both ends, hence kTiers - 1. The microseconds reported are for a whole pass,
// not for one puzzle.
BENCHMARK(BM_SolverCountToTwo)->DenseRange(0, kTiers - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraderFull)->DenseRange(0, kTiers - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraderQuickTier)->DenseRange(0, kTiers - 1)->Unit(benchmark::kMicrosecond);
