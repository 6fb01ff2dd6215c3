// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzlegen/checker.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <set>
#include <thread>

#include "puzzlegen/library_file.h"
#include "sudoku/solver.h"

namespace puzzlegen {

namespace {

// The faulty puzzles a report names; the counts cover the rest.
constexpr int kFaultyListed = 10;

// What one thread finds out about one puzzle. Without the full rating the score, the hardest
// technique and the uses keep their defaults and must not be counted.
struct Verdict {
    int solutions = 0;
    int tier = 0;
    int score = 0;
    Technique hardest = Technique::HiddenSingle;
    int uses[kTechniqueCount] = {};
};

// Works on its arguments alone, so that several threads can call it at once.
Verdict judge(const Grid& g, bool fullRating) {
    Verdict v;
    // A limit of 2 is enough to tell none, one and several apart.
    v.solutions = countSolutions(g, 2);
    if (fullRating) {
        const Grade r = grade(g);
        v.hardest = r.hardest;
        v.tier = tierOfGrade(r);
        v.score = difficultyScore(r);
        std::copy(r.uses, r.uses + kTechniqueCount, v.uses);
    } else {
        v.tier = quickTier(g);
    }
    return v;
}

}  // namespace

// Judges the puzzles on several threads, then adds up the verdicts on the calling thread in list
// order. The second pass stays serial because it changes the report and the seen list, and because
// the first copy of a puzzle is the good one and later copies are the repeats.
LibraryReport checkPuzzles(const std::vector<Grid>& puzzles, int tier, bool fullRating,
                           int threads, std::vector<std::string>* seen) {
    LibraryReport r;
    r.tier = tier;
    r.count = static_cast<int>(puzzles.size());
    r.fullRating = fullRating;
    std::vector<Verdict> verdicts(puzzles.size());
    std::atomic<size_t> cursor{0};
    auto work = [&] {
        // Each index goes to one thread, which writes only its own verdict; the vector must not
        // grow while they run.
        for (size_t i; (i = cursor.fetch_add(1)) < puzzles.size();)
            verdicts[i] = judge(puzzles[i], fullRating);
    };
    std::vector<std::thread> pool;
    // The calling thread works as well, so a count of 1 or less starts no further thread.
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();

    std::set<std::string> known;
    if (seen) known.insert(seen->begin(), seen->end());
    // Starts at the largest possible number so that the first puzzle lowers it; an empty list
    // reports 0.
    r.minGivens = puzzles.empty() ? 0 : kCells;
    for (size_t i = 0; i < puzzles.size(); ++i) {
        const Verdict& v = verdicts[i];
        const int givens = givenCount(puzzles[i]);
        r.minGivens = std::min(r.minGivens, givens);
        r.maxGivens = std::max(r.maxGivens, givens);
        bool faulty = false;
        if (v.solutions == 1) ++r.unique;
        else {
            ++(v.solutions == 0 ? r.noSolution : r.several);
            faulty = true;
        }
        // Tested apart from the solutions, so one puzzle may raise several counts but is listed
        // only once as faulty.
        if (v.tier != tier) {
            ++r.wrongTier;
            faulty = true;
        }
        if (fullRating) {
            ++r.byTechnique[static_cast<int>(v.hardest)];
            for (int t = 0; t < kTechniqueCount; ++t) r.steps[t] += v.uses[t];
            r.scores.push_back(v.score);
        }
        const std::string key = toString(puzzles[i]);
        // insert reports false for a key that is already there, from this list or an earlier one.
        // Only new keys go into seen, which keeps it free of repeats.
        if (!known.insert(key).second) {
            ++r.duplicates;
            faulty = true;
        } else if (seen) {
            seen->push_back(key);
        }
        if (faulty && r.bad.size() < static_cast<size_t>(kFaultyListed)) r.bad.push_back(static_cast<int>(i));
    }
    // scoreAt and the overlap functions rely on ascending scores; from here on an index no longer
    // points to its puzzle.
    std::sort(r.scores.begin(), r.scores.end());
    return r;
}

LibraryReport checkLibrary(const std::string& path, int tier, bool fullRating, int threads,
                           std::vector<std::string>* seen) {
    LibraryReport r = checkPuzzles(readLibrary(path), tier, fullRating, threads, seen);
    r.path = path;
    // Asked for separately, since the records that could be read may all be good while the file is
    // not.
    r.damage = libraryDamage(path);
    return r;
}

std::string formatReport(const LibraryReport& r) {
    char line[160];
    std::string out;
    std::snprintf(line, sizeof line, "%s (%s): %d puzzles, givens %d-%d\n", r.path.c_str(),
                  tierName(r.tier), r.count, r.minGivens, r.maxGivens);
    out += line;
    std::snprintf(line, sizeof line,
                  "  unique %d, no solution %d, several solutions %d, wrong tier %d, repeated %d\n",
                  r.unique, r.noSolution, r.several, r.wrongTier, r.duplicates);
    out += line;
    // The count is a divisor below, so an empty library gets no table.
    if (r.fullRating && r.count > 0) {
        std::snprintf(line, sizeof line, "  score min %d, median %d, max %d\n", scoreAt(r, 0),
                      scoreAt(r, 0.5), scoreAt(r, 1));
        out += line;
        out += "  technique          hardest in  steps per puzzle\n";
        for (int t = 0; t < kTechniqueCount; ++t) {
            // Leaves out techniques that no puzzle needed.
            if (!r.byTechnique[t] && !r.steps[t]) continue;
            // With 100 puzzles, a technique that is the hardest in 25 and takes 250 steps in all
            // shows 25, 25.0% and 2.50.
            std::snprintf(line, sizeof line, "  %-18s %6d %5.1f%%  %6.2f\n",
                          techniqueName(static_cast<Technique>(t)), r.byTechnique[t],
                          100.0 * r.byTechnique[t] / r.count, double(r.steps[t]) / r.count);
            out += line;
        }
    }
    if (!r.bad.empty()) {
        out += "  faulty puzzles";
        for (int i : r.bad) out += " " + std::to_string(i);
        out += r.bad.size() < static_cast<size_t>(kFaultyListed) ? "\n" : " ...\n";
    }
    if (!r.damage.empty()) out += "  damaged file: " + r.damage + "\n";
    out += r.ok() ? "  OK\n" : "  FAILED\n";
    return out;
}

int scoreAt(const LibraryReport& r, double q) {
    if (r.scores.empty()) return 0;
    // Takes the nearest index: with four scores, q = 0.5 gives 0.5 * 3 + 0.5 = 2, the third score.
    // The limit to the last index keeps a q above 1 inside the list.
    const size_t last = r.scores.size() - 1;
    return r.scores[std::min(last, static_cast<size_t>(q * last + 0.5))];
}

int overlappingPuzzles(const LibraryReport& lower, const LibraryReport& upper) {
    if (lower.scores.empty() || upper.scores.empty()) return 0;
    // Both ends belong to the range. For {10, 30, 50} below {40, 45, 60} it runs from 40 to 50 and
    // holds one lower and two upper scores, so 3; when the lowest upper score is above the highest
    // lower one, the tiers are apart.
    const int from = upper.scores.front(), to = lower.scores.back();
    if (from > to) return 0;
    auto inside = [&](const std::vector<int>& s) {
        return static_cast<int>(std::upper_bound(s.begin(), s.end(), to) -
                                std::lower_bound(s.begin(), s.end(), from));
    };
    return inside(lower.scores) + inside(upper.scores);
}

bool overlapWithinMargin(const LibraryReport& lower, const LibraryReport& upper) {
    const size_t both = lower.scores.size() + upper.scores.size();
    // Multiplied rather than divided, so two empty reports compare 0 with 0 and pass.
    return overlappingPuzzles(lower, upper) <= kOverlapMargin * both;
}

std::string formatOverlap(const LibraryReport& lower, const LibraryReport& upper) {
    char line[160];
    const int n = overlappingPuzzles(lower, upper);
    const size_t both = lower.scores.size() + upper.scores.size();
    std::snprintf(line, sizeof line, "%s below %s: %d puzzles (%.1f%%) in the scores both reach, %s\n",
                  tierName(lower.tier), tierName(upper.tier), n, both ? 100.0 * n / both : 0.0,
                  overlapWithinMargin(lower, upper) ? "OK" : "FAILED");
    // The result is a string of its own, so the local buffer may go.
    return line;
}

}  // namespace puzzlegen
