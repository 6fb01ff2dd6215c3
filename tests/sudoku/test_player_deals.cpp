// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/player_deals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/os.h"
#include "playerdata/safe_file.h"
#include "sudoku/puzzle_deal.h"
#include "test_support.h"

namespace {

constexpr std::uint32_t kCount = 60;  // a small library keeps the file writes few

// Every test starts and ends with an empty per-user folder; fresh deals take
// their seeds from a counter starting at 1000.
class PlayerDealsTest : public testing::Test {
protected:
    void SetUp() override {
        clearUserFolder();
        deals.setSeedSource([this] { return ++seedsDrawn + 1000; });
    }
    void TearDown() override {
        safeFileFaults() = SafeFileFaults();
        clearUserFolder();
    }
    static void clearUserFolder() { testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder)); }

    std::vector<std::uint32_t> next(int slot, int difficulty, int n, std::uint32_t count = kCount) {
        std::vector<std::uint32_t> out(n);
        for (std::uint32_t& v : out) v = deals.next(slot, difficulty, count);
        return out;
    }
    // The deals a fresh deal with seed `seed` gives from `position` on.
    static std::vector<std::uint32_t> expected(std::uint64_t seed, std::uint32_t position, int n) {
        PuzzleDeal d(seed, kCount, position);
        std::vector<std::uint32_t> out(n);
        for (std::uint32_t& v : out) v = d.next();
        return out;
    }

    PlayerDeals deals;
    int seedsDrawn = 0;
};

}  // namespace

TEST_F(PlayerDealsTest, NoRepeatsUntilTheLibraryIsUsedUp) {
    const std::vector<std::uint32_t> first = next(0, 1, kCount);
    EXPECT_EQ(std::set<std::uint32_t>(first.begin(), first.end()).size(), kCount);
    EXPECT_EQ(*std::max_element(first.begin(), first.end()), kCount - 1);
    EXPECT_EQ(first, expected(1001, 0, kCount));
    // Then a new permutation, again without repeats, and no fresh seed.
    const std::vector<std::uint32_t> second = next(0, 1, kCount);
    EXPECT_EQ(std::set<std::uint32_t>(second.begin(), second.end()).size(), kCount);
    EXPECT_NE(second, first);
    EXPECT_EQ(seedsDrawn, 1);
}

TEST_F(PlayerDealsTest, ARestartContinuesTheSameDeal) {
    const std::vector<std::uint32_t> before = next(3, 2, 25);
    PlayerDeals restarted;
    restarted.setSeedSource([] { return std::uint64_t(777); });
    std::vector<std::uint32_t> after(10);
    for (std::uint32_t& v : after) v = restarted.next(3, 2, kCount);
    EXPECT_EQ(after, expected(1001, 25, 10));
    for (std::uint32_t v : after) EXPECT_EQ(std::count(before.begin(), before.end(), v), 0);
}

TEST_F(PlayerDealsTest, EachPlayerAndDifficultyHasADealOfItsOwn) {
    std::vector<std::uint32_t> slot0, slot1, slot0Expert;
    for (int i = 0; i < 20; ++i) {
        slot0.push_back(deals.next(0, 0, kCount));
        slot1.push_back(deals.next(1, 0, kCount));
        slot0Expert.push_back(deals.next(0, 3, kCount));
    }
    EXPECT_EQ(slot0, expected(1001, 0, 20));
    EXPECT_EQ(slot1, expected(1002, 0, 20));
    EXPECT_EQ(slot0Expert, expected(1003, 0, 20));
    EXPECT_TRUE(testsupport::readFile(PlayerDeals::filePath(2)).empty()) << "an untouched slot has no file";
    // Out of range: nothing dealt, nothing written.
    EXPECT_EQ(deals.next(5, 0, kCount), 0u);
    EXPECT_EQ(deals.next(0, 4, kCount), 0u);
    EXPECT_EQ(deals.next(0, 1, 0), 0u);
    EXPECT_EQ(seedsDrawn, 3);
}

TEST_F(PlayerDealsTest, DeletingAPlayerStartsTheirDealAfresh) {
    next(2, 1, 5);
    next(3, 1, 5);
    deals.reset(2);
    EXPECT_TRUE(testsupport::readFile(PlayerDeals::filePath(2)).empty());
    EXPECT_EQ(next(2, 1, 3), expected(1003, 0, 3));
    EXPECT_EQ(next(3, 1, 3), expected(1002, 5, 3)) << "other players keep theirs";
}

TEST_F(PlayerDealsTest, AProtectedFileIsNotRemovedWithItsPlayer) {
    next(2, 1, 5);
    const std::string kept = testsupport::readFile(PlayerDeals::filePath(2));
    ASSERT_FALSE(kept.empty());
    protectFileQuietly(PlayerDeals::filePath(2));
    deals.reset(2);
    clearProtectedFiles();
    EXPECT_EQ(testsupport::readFile(PlayerDeals::filePath(2)), kept);
}

// Damage to the file, byte offsets: magic 0, version 4, then 20 bytes per
// difficulty (count, seed high, seed low, position, check).
TEST_F(PlayerDealsTest, DamagedDealDataStartsOver) {
    const int medium = 8 + 20;
    struct Case {
        const char* what;
        int offset;  // byte to change; -1: cut the file at `cut`
        int cut;
        bool easyKept;  // the Easy record before the Medium one is still usable
    } cases[] = {
        {"wrong magic", 0, 0, false},          {"other version", 7, 0, false},
        {"count", medium + 3, 0, true},        {"seed", medium + 9, 0, true},
        {"position", medium + 15, 0, true},    {"check", medium + 19, 0, true},
        {"cut inside the record", -1, medium + 10, true}, {"empty file", -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearUserFolder();
        seedsDrawn = 0;
        next(0, 0, 4);   // Easy: seed 1001
        next(0, 1, 7);   // Medium: seed 1002, at position 7
        std::string bytes = testsupport::readFile(PlayerDeals::filePath(0));
        ASSERT_EQ(bytes.size(), 8u + 4 * 20);
        if (c.offset >= 0) bytes[c.offset] = static_cast<char>(bytes[c.offset] ^ 0x10);
        else bytes.resize(c.cut);
        ASSERT_TRUE(testsupport::writeFile(PlayerDeals::filePath(0), bytes));
        EXPECT_EQ(next(0, 1, 2), expected(1003, 0, 2)) << "a fresh Medium deal";
        EXPECT_EQ(next(0, 0, 1), c.easyKept ? expected(1001, 4, 1) : expected(1004, 0, 1)) << "Easy";
        // The damaged file is kept aside once, as it was.
        EXPECT_EQ(testsupport::readFile(PlayerDeals::filePath(0) + ".damaged"), bytes);
    }
}

TEST_F(PlayerDealsTest, ALibraryOfAnotherSizeStartsADealForIt) {
    next(0, 2, 10);
    const std::uint32_t bigger = deals.next(0, 2, 5000);
    EXPECT_EQ(bigger, PuzzleDeal(1002, 5000).next());
    EXPECT_EQ(seedsDrawn, 2);
}

TEST_F(PlayerDealsTest, AFailedSaveStillDealsAndKeepsTheOldFile) {
    next(1, 0, 3);
    const std::string saved = testsupport::readFile(PlayerDeals::filePath(1));
    safeFileFaults().failRename = true;
    EXPECT_EQ(deals.next(1, 0, kCount), expected(1001, 3, 1)[0]);
    EXPECT_EQ(testsupport::readFile(PlayerDeals::filePath(1)), saved);
}
