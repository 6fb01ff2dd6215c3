// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-puzzlegen: makes and checks the game's puzzle libraries.
//
//   velmora-puzzlegen generate [--seed N] [--count N] [--threads N] [--out DIR]
//       writes DIR/0.dat ... DIR/3.dat (Easy, Medium, Difficult, Expert)
//   velmora-puzzlegen check [--quick] [--threads N] FILE...
//       checks each library; the tier is the digit the file name starts with.
//       Without --quick it also prints each library's scores and fails when
//       two neighbouring tiers' scores overlap by more than a small margin
//   velmora-puzzlegen rate PUZZLE
//       grades one puzzle given as 81 characters ('.' or '0' for empty):
//       its tier, score and steps per technique
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "puzzlegen/checker.h"
#include "puzzlegen/generator.h"
#include "sudoku/grader.h"
#include "puzzlegen/library_file.h"
#include "sudoku/solver.h"
#include "puzzlegen/tiers.h"

using namespace puzzlegen;

namespace {

struct Options {
    std::uint64_t seed = 20261218;
    int count = 5000;
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    std::string out = "resources/data";
    bool quick = false;
    std::vector<std::string> args;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--seed" && hasValue) o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--count" && hasValue) o.count = std::atoi(argv[++i]);
        else if (a == "--threads" && hasValue) o.threads = std::atoi(argv[++i]);
        else if (a == "--out" && hasValue) o.out = argv[++i];
        else if (a == "--quick") o.quick = true;
        else if (!a.empty() && a[0] == '-') return false;
        else o.args.push_back(a);
    }
    if (o.threads < 1) o.threads = 1;
    return o.count > 0;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int generate(const Options& o) {
    std::vector<Grid> all;
    const auto start = std::chrono::steady_clock::now();
    for (int tier = 0; tier < kTiers; ++tier) {
        const auto tierStart = std::chrono::steady_clock::now();
        GenerateStats stats;
        const std::vector<Grid> puzzles = generateTier(tier, o.count, o.seed, o.threads, all, &stats);
        const std::string path = o.out + "/" + std::to_string(tier) + ".dat";
        // Never write a puzzle that has not been proven unique and in its tier.
        if (!checkPuzzles(puzzles, tier, false, o.threads).ok()) {
            std::fprintf(stderr, "%s: generated puzzles failed their check\n", path.c_str());
            return 1;
        }
        if (!writeLibrary(path, puzzles)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        all.insert(all.end(), puzzles.begin(), puzzles.end());
        std::printf("%s: %zu %s puzzles from %llu attempts in %.1f s\n", path.c_str(), puzzles.size(),
                    tierName(tier), static_cast<unsigned long long>(stats.attempts),
                    secondsSince(tierStart));
        std::fflush(stdout);
    }
    std::printf("generated in %.1f s on %d threads\n", secondsSince(start), o.threads);
    return 0;
}

// The tier a library file stands for: the digit its name starts with.
int tierOfPath(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    const char c = path[slash == std::string::npos ? 0 : slash + 1];
    return c >= '0' && c < '0' + kTiers ? c - '0' : -1;
}

int check(const Options& o) {
    bool ok = !o.args.empty();
    std::vector<std::string> seen;
    std::vector<LibraryReport> reports;
    for (const std::string& path : o.args) {
        const int tier = tierOfPath(path);
        if (tier < 0) {
            std::fprintf(stderr, "%s: the file name must start with the tier digit 0-3\n", path.c_str());
            ok = false;
            continue;
        }
        const LibraryReport r = checkLibrary(path, tier, !o.quick, o.threads, &seen);
        std::fputs(formatReport(r).c_str(), stdout);
        ok &= r.ok();
        reports.push_back(r);
    }
    // Each tier against the next harder one among the files given.
    for (const LibraryReport& lower : reports)
        for (const LibraryReport& upper : reports)
            if (lower.fullRating && upper.tier == lower.tier + 1) {
                std::fputs(formatOverlap(lower, upper).c_str(), stdout);
                ok &= overlapWithinMargin(lower, upper);
            }
    return ok ? 0 : 1;
}

int rate(const Options& o) {
    Grid g;
    if (o.args.size() != 1 || !fromString(o.args[0], g)) {
        std::fprintf(stderr, "rate wants one puzzle of 81 characters\n");
        return 2;
    }
    const Grade r = grade(g);
    const int tier = tierOfGrade(r);
    std::printf("solutions: %d\ngivens: %d\nhardest: %s\ntier: %s\nscore: %d\n", countSolutions(g, 2),
                givenCount(g), techniqueName(r.hardest), tier < 0 ? "none" : tierName(tier),
                difficultyScore(r));
    if (r.uses[static_cast<int>(Technique::Chain)])
        std::printf("longest chain: %d links\n", r.longestChain);
    std::printf("steps:\n");
    for (int t = 0; t < kTechniqueCount; ++t)
        if (r.uses[t]) std::printf("  %-18s %d\n", techniqueName(static_cast<Technique>(t)), r.uses[t]);
    return 0;
}

int usage() {
    std::fputs(
        "usage: velmora-puzzlegen generate [--seed N] [--count N] [--threads N] [--out DIR]\n"
        "       velmora-puzzlegen check [--quick] [--threads N] FILE...\n"
        "       velmora-puzzlegen rate PUZZLE\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (argc < 2 || !parse(argc, argv, o)) return usage();
    const std::string command = argv[1];
    if (command == "generate") return generate(o);
    if (command == "check") return check(o);
    if (command == "rate") return rate(o);
    return usage();
}
