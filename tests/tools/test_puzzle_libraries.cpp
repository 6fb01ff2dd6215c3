#include <gtest/gtest.h>

#include <thread>

#include "playerdata/safe_file.h"
#include "puzzlegen/checker.h"
#include "puzzlegen/generator.h"
#include "puzzlegen/library_file.h"
#include "puzzlegen/solver.h"
#include "sudoku/puzzle_library.h"
#include "test_support.h"

using namespace puzzlegen;

namespace {

int threads() {
    const unsigned n = std::thread::hardware_concurrency();
    return n ? static_cast<int>(n) : 2;
}

}  // namespace

TEST(PuzzleLibraryTool, WrittenLibraryReadsBackThroughTheGameReader) {
    const std::string dir = testsupport::makeTempDir("puzzletool");
    Grid a{}, b{};
    for (int k = 0; k < kCells; ++k) {
        a[k] = static_cast<std::uint8_t>(k % 10);
        b[k] = static_cast<std::uint8_t>(9 - k % 10);
    }
    const std::string path = dir + "/2.dat";
    ASSERT_TRUE(writeLibrary(path, {a, b}));
    const std::string bytes = testsupport::readFile(path);
    ASSERT_EQ(bytes.size(), 12u + 2 * 81);
    EXPECT_EQ(bytes.substr(0, 12), std::string("\x3B\xF7\xCB\xC8\0\0\0\0\0\0\0\x02", 12));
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
    safeFileFaults().failWriteAfter = 50;
    const bool written = writeLibrary(path, {a, a, a});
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
    ASSERT_TRUE(fromString("534..8912672195348198342567859..1423426853791713924856961537284287419635345286179", several));
    Grid clash = good;
    clash[2] = 5;

    const LibraryReport easy = checkPuzzles({good, good}, 0, true, 2);
    EXPECT_EQ(easy.unique, 2);
    EXPECT_EQ(easy.duplicates, 1);
    EXPECT_FALSE(easy.ok());

    const LibraryReport expert = checkPuzzles({good, clash}, 3, false, 2);
    EXPECT_EQ(expert.noSolution, 1);
    EXPECT_EQ(expert.wrongTier, 1);  // the good one is far too easy for Expert
    EXPECT_FALSE(expert.ok());

    std::vector<std::string> seen;
    EXPECT_TRUE(checkPuzzles({good}, 0, false, 1, &seen).ok());
    EXPECT_EQ(checkPuzzles({good}, 0, false, 1, &seen).duplicates, 1) << "repeat across files";
    EXPECT_EQ(checkPuzzles({several}, 0, false, 1).several, 1);
}

// The four shipped libraries: every puzzle has exactly one solution, sits in
// the tier of its file and appears only once across all files.
TEST(ShippedPuzzleLibraries, EveryPuzzleIsUniqueAndInItsTier) {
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

TEST(ShippedPuzzleLibraries, GameReaderDealsRealPuzzles) {
    for (int tier = 0; tier < kTiers; ++tier) {
        PuzzleLibrary lib(tier);
        ASSERT_GE(lib.count(), 5000u);
        std::srand(tier + 1);
        Puzzle* p = lib.readRandom();
        ASSERT_LT(static_cast<std::uint32_t>(p->index), lib.count());
        Grid g{};
        for (int k = 0; k < kCells; ++k) g[k] = static_cast<std::uint8_t>(p->cells[slotOfFileCell(k)]);
        EXPECT_TRUE(hasUniqueSolution(g));
        EXPECT_EQ(quickTier(g), tier);
        delete p;
    }
}
