// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzlegen/generator.h"

#include <atomic>
#include <set>
#include <string>
#include <thread>

#include "sudoku/grader.h"
#include "sudoku/rng.h"
#include "sudoku/solver.h"
#include "puzzlegen/tiers.h"

namespace puzzlegen {

const TierRule& tierRule(int tier) {
    static const TierRule kRules[kTiers] = {
        {36, 40},  // Easy: plenty of givens, singles only
        {30, 35},  // Medium
        {26, 31},  // Difficult
        {22, 30},  // Expert: close to minimal
    };
    return kRules[tier];
}

bool makePuzzle(int tier, std::uint64_t seed, Grid& out) {
    Rng rng(seed);
    const TierRule& rule = tierRule(tier);
    Grid puzzle = randomSolvedGrid(rng);
    // Grading starts once the givens are down to a target drawn from the
    // tier's range, so the counts spread over the whole range.
    const int target = rule.minGivens + static_cast<int>(rng.below(rule.maxGivens - rule.minGivens + 1));
    // Cells 0..40 each stand for their symmetric pair; 40 is the centre.
    int orbits[41];
    for (int i = 0; i < 41; ++i) orbits[i] = i;
    rng.shuffle(orbits, 41);
    int givens = kCells;
    for (int c : orbits) {
        const int m = mirrorOf(c);
        const int size = c == m ? 1 : 2;
        if (givens - size < rule.minGivens) continue;
        const std::uint8_t keepA = puzzle[c], keepB = puzzle[m];
        puzzle[c] = puzzle[m] = 0;
        if (!hasUniqueSolution(puzzle)) {
            puzzle[c] = keepA;
            puzzle[m] = keepB;
            continue;
        }
        givens -= size;
        if (givens > target) continue;
        const int cmp = compareToTier(grade(puzzle, hardestOfTier(tier)), tier);
        if (cmp == 0) {
            out = puzzle;
            return true;
        }
        if (cmp > 0) {  // too hard: put the pair back and try the next one
            puzzle[c] = keepA;
            puzzle[m] = keepB;
            givens += size;
        }
    }
    return false;
}

std::vector<Grid> generateTier(int tier, int count, std::uint64_t seed, int threads,
                               const std::vector<Grid>& exclude, GenerateStats* stats) {
    std::set<std::string> taken;
    for (const Grid& g : exclude) taken.insert(toString(g));
    std::vector<Grid> result;
    if (threads < 1) threads = 1;
    const std::uint64_t batch = 256;
    std::uint64_t next = 0;
    while (static_cast<int>(result.size()) < count) {
        // Attempts [next, next + batch) run on all threads; their results are
        // then taken in attempt order, so the thread count changes nothing.
        std::vector<Grid> found(batch);
        std::vector<char> ok(batch, 0);
        std::atomic<std::uint64_t> cursor{0};
        auto work = [&] {
            for (std::uint64_t i; (i = cursor.fetch_add(1)) < batch;)
                ok[i] = makePuzzle(tier, mixSeed(seed, tier, next + i), found[i]);
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (std::thread& t : pool) t.join();
        for (std::uint64_t i = 0; i < batch && static_cast<int>(result.size()) < count; ++i) {
            if (stats) ++stats->attempts;
            if (ok[i] && taken.insert(toString(found[i])).second) result.push_back(found[i]);
        }
        next += batch;
    }
    return result;
}

}  // namespace puzzlegen
