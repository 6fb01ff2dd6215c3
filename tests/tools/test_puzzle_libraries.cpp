// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "playerdata/safe_file.h"
#include "puzzlegen/checker.h"
#include "puzzlegen/generator.h"
#include "puzzlegen/library_file.h"
#include "sudoku/solver.h"
#include "sudoku/puzzle_library.h"
#include "test_support.h"

using namespace puzzlegen;

namespace {

// Writes small puzzle libraries to scratch folders and checks that they read back, survive a
// failed write and are reported when faulty or damaged. Other tests work on hand-made score lists
// to find the edge of the permitted overlap between two tiers. The last group reads the shipped
// libraries themselves, first with the quick tier check, then with full grades spread over several
// threads, and last through the reader that deals a random puzzle.
int threads() {
    const unsigned n = std::thread::hardware_concurrency();
    // hardware_concurrency returns 0 when the number is not known.
    return n ? static_cast<int>(n) : 2;
}

}  // namespace

TEST(PuzzleLibraryTool, WrittenLibraryReadsBackThroughTheGameReader) {
    const std::string dir = testsupport::makeTempDir("puzzletool");
    Grid a{}, b{};
    // The cells run through 0 to 9 in one grid and 9 to 0 in the other, so swapped puzzles or
    // shifted cells would show. These are no real puzzles; writing does not ask for that.
    for (int k = 0; k < kCells; ++k) {
        a[k] = static_cast<std::uint8_t>(k % 10);
        b[k] = static_cast<std::uint8_t>(9 - k % 10);
    }
    const std::string path = dir + "/2.dat";
    ASSERT_TRUE(writeLibrary(path, {a, b}));
    const std::string bytes = testsupport::readFile(path);
    // A 12-byte header, then one byte per cell: 12 + 2 * 81 = 174.
    ASSERT_EQ(bytes.size(), 12u + 2 * 81);
    // The length is given because the zeros inside would otherwise end the string early. The last
    // four bytes are the puzzle count, high byte first.
    EXPECT_EQ(bytes.substr(0, 12), std::string("\x3B\xF7\xCB\xC8\0\0\0\0\0\0\0\x02", 12));
    // Skips the header, the 81 cells of puzzle 0 and one more cell; b[1] is 9 - 1 = 8.
    EXPECT_EQ(bytes[12 + 81 + 1], 8);  // puzzle 1, row 0, column 1

    const std::vector<Grid> back = readLibrary(path);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], a);
    EXPECT_EQ(back[1], b);
    EXPECT_TRUE(readLibrary(dir + "/missing.dat").empty());
    testsupport::removeTree(dir);
}

// A run that breaks off (a full disk, an interrupted tool) must not leave a
// half-written library where the game reads it.
TEST(PuzzleLibraryTool, FailedWriteKeepsTheOldLibrary) {
    const std::string dir = testsupport::makeTempDir("puzzletool");
    const std::string path = dir + "/0.dat";
    Grid a{};
    ASSERT_TRUE(writeLibrary(path, {a}));
    const std::string before = testsupport::readFile(path);
    // Set only now, since the first library has to be written in full.
    safeFileFaults().failWriteAfter = 50;
    const bool written = writeLibrary(path, {a, a, a});
    // The fault settings outlive the call, so they are reset before any check can end the test and
    // before another test writes a file.
    safeFileFaults() = SafeFileFaults();
    EXPECT_FALSE(written);
    EXPECT_EQ(testsupport::readFile(path), before);
    testsupport::removeTree(dir);
}

TEST(PuzzleLibraryTool, CheckFindsFaultyPuzzles) {
    Grid good{};
    ASSERT_TRUE(fromString("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", good));
    // A solved grid with a rectangle of two swappable digits cleared.
    Grid several{};
    // Columns 3 and 4 lack 6 and 7 in row 0, and 7 and 6 in row 3. Either order fits rows, columns
    // and boxes, which makes two solutions.
    ASSERT_TRUE(fromString("534..8912672195348198342567859..1423426853791713924856961537284287419635345286179", several));
    Grid clash = good;
    // Row 0 already starts with a 5, so a second one leaves the puzzle without a solution.
    clash[2] = 5;

    // Both copies have one solution; only the second counts as a duplicate, and that alone fails
    // the report.
    const LibraryReport easy = checkPuzzles({good, good}, 0, true, 2);
    EXPECT_EQ(easy.unique, 2);
    EXPECT_EQ(easy.duplicates, 1);
    EXPECT_FALSE(easy.ok());

    const LibraryReport expert = checkPuzzles({good, clash}, 3, false, 2);
    EXPECT_EQ(expert.noSolution, 1);
    EXPECT_EQ(expert.wrongTier, 1);  // the good one is far too easy for Expert
    EXPECT_FALSE(expert.ok());

    // The first call adds the puzzle to this list, so the second finds it there although its own
    // input holds it only once.
    std::vector<std::string> seen;
    EXPECT_TRUE(checkPuzzles({good}, 0, false, 1, &seen).ok());
    EXPECT_EQ(checkPuzzles({good}, 0, false, 1, &seen).duplicates, 1) << "repeat across files";
    EXPECT_EQ(checkPuzzles({several}, 0, false, 1).several, 1);
}

TEST(PuzzleLibraryTool, OverlapOfNeighbouringTiers) {
    auto report = [](int tier, std::vector<int> scores) {
        LibraryReport r;
        r.tier = tier;
        r.fullRating = true;
        r.scores = std::move(scores);
        return r;
    };
    // Scores 0 to 99 and 150 to 249, far apart until single scores of the lower list are raised to
    // 150.
    std::vector<int> hundred(100), nextHundred(100);
    for (int i = 0; i < 100; ++i) {
        hundred[i] = i;
        nextHundred[i] = 150 + i;
    }
    std::vector<int> oneHigh = hundred, twoHigh = hundred;
    oneHigh.back() = 150;
    twoHigh.back() = twoHigh[98] = 150;
    // The overlap functions look up scores by binary search and need them in ascending order.
    std::sort(twoHigh.begin(), twoHigh.end());
    // The overlap counts the puzzles of both lists from the lowest upper score to the highest
    // lower one. With one score raised to 150, that one and the upper list's own 150 make 2 of
    // 200, or 1%, which passes; with two raised it is 3 of 200, or 1.5%, which fails.
    struct Case {
        const char* what;
        std::vector<int> lower, upper;
        int overlapping;
        bool ok;
    } cases[] = {
        {"apart", {10, 20, 30}, {40, 50}, 0, true},
        {"touching", {10, 20, 40}, {40, 50}, 2, false},
        {"crossing", {10, 20, 45}, {40, 50, 60}, 2, false},
        {"one puzzle in a hundred reaches up", oneHigh, nextHundred, 2, true},
        {"two in a hundred", twoHigh, nextHundred, 3, false},
    };
    for (const Case& c : cases) {
        const LibraryReport lower = report(1, c.lower), upper = report(2, c.upper);
        EXPECT_EQ(overlappingPuzzles(lower, upper), c.overlapping) << c.what;
        EXPECT_EQ(overlapWithinMargin(lower, upper), c.ok) << c.what;
    }
    // Of five scores the last index is 4, so 0.5 picks index 2, the 3, and 1 picks the 9.
    EXPECT_EQ(scoreAt(report(0, {1, 2, 3, 4, 9}), 0.5), 3);
    EXPECT_EQ(scoreAt(report(0, {1, 2, 3, 4, 9}), 1), 9);
}

namespace {

// Every so many Expert puzzles are graded in full, with chains; the others
// are only checked to need more than the Difficult techniques.
constexpr size_t kExpertSampleStep = 4;

// The full grade of each puzzle, on all threads.
std::vector<Grade> gradeAll(const std::vector<Grid>& puzzles) {
    std::vector<Grade> grades(puzzles.size());
    // Hands out each index once, so no two threads write to the same grade, and the vector is
    // already at its full size.
    std::atomic<size_t> cursor{0};
    auto work = [&] {
        for (size_t i; (i = cursor.fetch_add(1)) < puzzles.size();) grades[i] = grade(puzzles[i]);
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread does a share of the work too.
    for (int t = 1; t < threads(); ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    return grades;
}

}  // namespace

// The file is first shown to pass, then only its count is changed, so the failure can come from
// nothing but the header.
TEST(PuzzleLibraryTool, CheckReportsADamagedFile) {
    const std::string dir = testsupport::makeTempDir("puzzletool");
    Grid good{};
    ASSERT_TRUE(fromString("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", good));
    const std::string path = dir + "/0.dat";
    ASSERT_TRUE(writeLibrary(path, {good}));
    EXPECT_EQ(libraryDamage(path), "");
    EXPECT_TRUE(checkLibrary(path, 0, false, 1).ok());
    // The count raised to 0xFFFFFFFF with the one record left: the check
    // must neither try to hold four billion grids nor pass the file.
    std::string bytes = testsupport::readFile(path);
    bytes.replace(8, 4, std::string(4, '\xFF'));
    ASSERT_TRUE(testsupport::writeFile(path, bytes));
    const LibraryReport r = checkLibrary(path, 0, false, 1);
    // The count is that of the records read, not the one the header claims.
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.damage, "the header counts 4294967295 puzzles, the file holds 1 whole records");
    EXPECT_FALSE(r.ok());
    const std::string text = formatReport(r);
    EXPECT_NE(text.find("  damaged file: the header counts 4294967295 puzzles"), std::string::npos) << text;
    EXPECT_NE(text.find("  FAILED\n"), std::string::npos) << text;
    testsupport::removeTree(dir);
}

// The four shipped libraries: every puzzle has exactly one solution, sits in
// the tier of its file and appears only once across all files.
TEST(ShippedPuzzleLibraries, EveryPuzzleIsUniqueAndInItsTier) {
    // Kept across the four calls, so a puzzle that stands in two files counts as a duplicate in
    // the later one.
    std::vector<std::string> seen;
    for (int tier = 0; tier < kTiers; ++tier) {
        const std::string path = PuzzleLibrary::pathFor(tier);
        const LibraryReport r = checkLibrary(path, tier, false, threads(), &seen);
        EXPECT_GE(r.count, 5000) << path;
        EXPECT_TRUE(r.ok()) << formatReport(r);
        EXPECT_GE(r.minGivens, tierRule(tier).minGivens) << path;
        EXPECT_LE(r.maxGivens, tierRule(tier).maxGivens) << path;
    }
}

// Graded in full, each puzzle keeps to its tier's rules (the Expert ones to
// the chain rule too), and each tier's scores lie wholly above the ones of
// the tier below.
TEST(ShippedPuzzleLibraries, EachTierScoresAboveTheOneBelow) {
    int lowest[kTiers], highest[kTiers];
    for (int tier = 0; tier < kTiers; ++tier) {
        std::vector<Grid> puzzles = readLibrary(PuzzleLibrary::pathFor(tier));
        ASSERT_FALSE(puzzles.empty()) << tier;
        if (tier == kTiers - 1) {
            std::vector<Grid> sample;
            for (size_t i = 0; i < puzzles.size(); i += kExpertSampleStep) sample.push_back(puzzles[i]);
            puzzles.swap(sample);
        }
        const std::vector<Grade> grades = gradeAll(puzzles);
        // Starting from the first grade needs at least one puzzle, which the assertion above
        // ensures.
        lowest[tier] = highest[tier] = difficultyScore(grades[0]);
        int outside = 0;
        for (size_t i = 0; i < grades.size(); ++i) {
            const int score = difficultyScore(grades[i]);
            lowest[tier] = std::min(lowest[tier], score);
            highest[tier] = std::max(highest[tier], score);
            // Counts each puzzle outside its tier but prints only the first three, so that a bad
            // library does not flood the output.
            if (tierOfGrade(grades[i]) != tier && ++outside <= 3)
                ADD_FAILURE() << tierName(tier) << " puzzle out of its tier: " << toString(puzzles[i]);
        }
        EXPECT_EQ(outside, 0) << tierName(tier);
        EXPECT_GE(lowest[tier], scoreFloor(tier)) << tierName(tier);
    }
    for (int tier = 1; tier < kTiers; ++tier)
        EXPECT_LT(highest[tier - 1], lowest[tier]) << tierName(tier - 1) << " reaches into " << tierName(tier);
}

TEST(ShippedPuzzleLibraries, GameReaderDealsRealPuzzles) {
    for (int tier = 0; tier < kTiers; ++tier) {
        PuzzleLibrary lib(tier);
        ASSERT_GE(lib.count(), 5000u);
        std::srand(tier + 1);
        Puzzle* p = lib.readRandom();
        // The cast turns a negative index into a huge one, so this one comparison checks both
        // ends.
        ASSERT_LT(static_cast<std::uint32_t>(p->index), lib.count());
        Grid g{};
        for (int k = 0; k < kCells; ++k) g[k] = static_cast<std::uint8_t>(p->cells[k]);
        EXPECT_TRUE(hasUniqueSolution(g));
        EXPECT_EQ(quickTier(g), tier);
        // The caller owns the puzzle that readRandom returns.
        delete p;
    }
}
