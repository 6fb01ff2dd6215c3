#include "puzzlegen/checker.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <set>
#include <thread>

#include "puzzlegen/library_file.h"
#include "puzzlegen/solver.h"

namespace puzzlegen {

namespace {

struct Verdict {
    int solutions = 0;
    int tier = 0;
    Technique hardest = Technique::HiddenSingle;
};

Verdict judge(const Grid& g, bool fullRating) {
    Verdict v;
    v.solutions = countSolutions(g, 2);
    if (fullRating) {
        const Grade r = grade(g);
        v.hardest = r.hardest;
        v.tier = tierOf(r.hardest);
    } else {
        v.tier = quickTier(g);
    }
    return v;
}

}  // namespace

LibraryReport checkPuzzles(const std::vector<Grid>& puzzles, int tier, bool fullRating,
                           int threads, std::vector<std::string>* seen) {
    LibraryReport r;
    r.tier = tier;
    r.count = static_cast<int>(puzzles.size());
    r.fullRating = fullRating;
    std::vector<Verdict> verdicts(puzzles.size());
    std::atomic<size_t> cursor{0};
    auto work = [&] {
        for (size_t i; (i = cursor.fetch_add(1)) < puzzles.size();)
            verdicts[i] = judge(puzzles[i], fullRating);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();

    std::set<std::string> known;
    if (seen) known.insert(seen->begin(), seen->end());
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
        if (v.tier != tier) {
            ++r.wrongTier;
            faulty = true;
        }
        if (fullRating) ++r.byTechnique[static_cast<int>(v.hardest)];
        const std::string key = toString(puzzles[i]);
        if (!known.insert(key).second) {
            ++r.duplicates;
            faulty = true;
        } else if (seen) {
            seen->push_back(key);
        }
        if (faulty && r.bad.size() < 10) r.bad.push_back(static_cast<int>(i));
    }
    return r;
}

LibraryReport checkLibrary(const std::string& path, int tier, bool fullRating, int threads,
                           std::vector<std::string>* seen) {
    LibraryReport r = checkPuzzles(readLibrary(path), tier, fullRating, threads, seen);
    r.path = path;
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
    if (r.fullRating) {
        for (int t = 0; t < kTechniqueCount; ++t) {
            if (!r.byTechnique[t]) continue;
            std::snprintf(line, sizeof line, "  %-18s %6d  %5.1f%%\n",
                          techniqueName(static_cast<Technique>(t)), r.byTechnique[t],
                          100.0 * r.byTechnique[t] / r.count);
            out += line;
        }
    }
    for (int i : r.bad) {
        std::snprintf(line, sizeof line, "  faulty puzzle %d\n", i);
        out += line;
    }
    if (!r.damage.empty()) out += "  damaged file: " + r.damage + "\n";
    out += r.ok() ? "  OK\n" : "  FAILED\n";
    return out;
}

}  // namespace puzzlegen
