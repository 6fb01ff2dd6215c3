// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/high_score_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "file_bytes.h"
#include "platform/os.h"
#include "playerdata/difficulty.h"
#include "playerdata/safe_file.h"
#include "test_support.h"

namespace {

using namespace filebytes;

// Spelled out as bytes instead of built from HighScoreTable::kMagic, so a change to that constant
// or to its byte order makes these tests fail.
const std::string kMagic("\xA5\x74\x37\x14", 4);

// Gives the records alone, without the magic, so that they can follow other records in an expected
// file.
std::string defaultRecords(int n) {
    std::string b;
    for (int i = 0; i < n; ++i) b += scoreRecord("Quorvane!", 600000, 0);
    return b;
}

// Starts from an empty per-user folder and a table read from it.
class HighScoreTableTest : public testing::Test {
protected:
    // The folder must be emptied before the load, or the table would start with rows saved by an
    // earlier test.
    void SetUp() override {
        clearUserFolder();
        table.loadScores();
    }
    // The faults are shared by the whole process; one left switched on would break the saves of
    // later tests.
    void TearDown() override {
        safeFileFaults() = SafeFileFaults();
        clearUserFolder();
    }
    static void clearUserFolder() {
        testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder));
    }
    static std::string file() { return testsupport::readFile(HighScoreTable::filePath()); }
    // Reads into the same table object again, so loadScores() must replace the rows it held and
    // not add to them.
    void loadFrom(const std::string& bytes) {
        ASSERT_TRUE(testsupport::writeFile(HighScoreTable::filePath(), bytes));
        table.loadScores();
    }
    void expectRow(int r, const std::string& name, std::uint32_t elapsed, std::int32_t difficulty) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        EXPECT_EQ(table.entry(r).name, name);
        EXPECT_EQ(table.entry(r).elapsed, elapsed);
        EXPECT_EQ(table.entry(r).difficulty, difficulty);
    }
    void expectDefaults() {
        for (int r = 0; r < HighScoreTable::kRows; ++r) expectRow(r, "Quorvane!", 600000, 0);
    }

    HighScoreTable table;
};

TEST_F(HighScoreTableTest, FreshInstallationHasTenDefaultRowsAndNeedsUnderTenMinutes) {
    expectDefaults();
    // One millisecond under the default time is enough, while an equal 600000 is not: ties go to
    // the row already there.
    EXPECT_TRUE(table.qualifies(599999));
    EXPECT_TRUE(table.qualifies(1));
    EXPECT_FALSE(table.qualifies(600000));
    EXPECT_FALSE(table.qualifies(0));
    EXPECT_EQ(file(), "");  // loading writes nothing
}

TEST_F(HighScoreTableTest, FirstScoreTakesRowZeroAndIsSavedWithTheShiftedDefaults) {
    EXPECT_EQ(table.addScore("ann", 303000, kExpert), 0);
    expectRow(0, "ann", 303000, 3);
    for (int r = 1; r < HighScoreTable::kRows; ++r) expectRow(r, "Quorvane!", 600000, 0);
    // The file has ten records after the magic: the new row and nine defaults, the tenth having
    // dropped out.
    EXPECT_EQ(file(), kMagic + scoreRecord("ann", 303000, 3) + defaultRecords(9));
    // The default name is stored as length 10, the nine bytes and a zero.
    EXPECT_NE(file().find(std::string("\x00\x00\x00\x0AQuorvane!\x00", 14)), std::string::npos);
}

// After a, b and c take rows 0 to 2 with equal times, d moves them down to 1 to 3. So e, one
// millisecond slower, lands in row 4 and f in row 5, just ahead of the four defaults that remain.
TEST_F(HighScoreTableTest, EqualTimesGoBelowAndRowsShiftInOrder) {
    EXPECT_EQ(table.addScore("a", 300000, 0), 0);
    EXPECT_EQ(table.addScore("b", 300000, 1), 1);
    EXPECT_EQ(table.addScore("c", 300000, 2), 2);
    EXPECT_EQ(table.addScore("d", 100000, 3), 0);
    EXPECT_EQ(table.addScore("e", 300001, 0), 4);
    EXPECT_EQ(table.addScore("f", 599999, 0), 5);
    const char* names[] = {"d", "a", "b", "c", "e", "f"};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(table.entry(r).name, names[r]) << r;
    for (int r = 6; r < HighScoreTable::kRows; ++r) expectRow(r, "Quorvane!", 600000, 0);
}

TEST_F(HighScoreTableTest, FullTableOfFasterTimesRejectsAndLeavesTheFileAlone) {
    // Ten times from 1000 to 1009 push out all the defaults, so the time to beat is 1009.
    for (int i = 0; i < HighScoreTable::kRows; ++i) table.addScore("p", 1000 + i, 0);
    const std::string before = file();
    EXPECT_FALSE(table.qualifies(1009));
    EXPECT_EQ(table.addScore("late", 1009, 0), -1);
    EXPECT_EQ(table.addScore("later", 5000, 0), -1);
    EXPECT_EQ(file(), before);
    expectRow(9, "p", 1009, 0);
    // The slowest row is the one that drops out.
    EXPECT_EQ(table.addScore("quick", 1, 0), 0);
    expectRow(9, "p", 1008, 0);
}

// Zero is the time of a free row, so a score of zero could not be told from no score at all.
TEST_F(HighScoreTableTest, ZeroTimeNeverEntersTheTable) {
    EXPECT_EQ(table.addScore("none", 0, 0), -1);
    expectDefaults();
    EXPECT_EQ(file(), "");
}

TEST_F(HighScoreTableTest, SavedTableReadsBackTheSame) {
    table.addScore("", 250000, 1);  // an empty name is a zero length and nothing else
    table.addScore("Bob Smith", 100, 3);
    table.addScore("Zoë O'Brien-N.", 90, 2);  // 14 characters in 15 bytes, stored as typed
    // Sizes of the first three records, after the 4 bytes of magic. A named record has a length,
    // the name, a zero, the time and the difficulty: 4 + 15 + 1 + 4 + 4 = 28 and 4 + 9 + 1 + 4 + 4
    // = 22. An unnamed one has no name bytes and no zero: 12.
    EXPECT_EQ(file().substr(4, 28 + 22 + 12),
              scoreRecord("Zoë O'Brien-N.", 90, 2) + scoreRecord("Bob Smith", 100, 3) + u32(0) + u32(250000) + u32(1));
    HighScoreTable reread;
    reread.loadScores();
    for (int r = 0; r < HighScoreTable::kRows; ++r) {
        EXPECT_EQ(reread.entry(r).name, table.entry(r).name) << r;
        EXPECT_EQ(reread.entry(r).elapsed, table.entry(r).elapsed) << r;
        EXPECT_EQ(reread.entry(r).difficulty, table.entry(r).difficulty) << r;
    }
}

TEST_F(HighScoreTableTest, ForeignOrEmptyFilesKeepTheDefaults) {
    // Nothing at all, a magic cut short, and a magic with its last byte off by one. The last is
    // followed by a sound record, which must not be read.
    for (const std::string& bytes : {std::string(), kMagic.substr(0, 3),
                                     std::string("\xA5\x74\x37\x15", 4) + scoreRecord("x", 1, 1)}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        loadFrom(bytes);
        expectDefaults();
    }
}

TEST_F(HighScoreTableTest, TruncatedFileKeepsRowsReadAndFreesTheRest) {
    std::string full = kMagic + scoreRecord("ann", 1000, 1) + scoreRecord("bob", 2000, 2) + defaultRecords(8);
    // 4 bytes of magic, 16 for ann's record, 8 for bob's length, name and zero, then 2 of the 4
    // bytes of his time.
    loadFrom(full.substr(0, 4 + 16 + 8 + 2));  // ends inside bob's time
    expectRow(0, "ann", 1000, 1);
    // A time that is cut short becomes 0, not a number made from the bytes that were there; the
    // name read before it stays.
    expectRow(1, "bob", 0, 0);
    for (int r = 2; r < HighScoreTable::kRows; ++r) expectRow(r, "", 0, 0);
    // A free row is taken by any time that reaches it, however slow.
    EXPECT_TRUE(table.qualifies(4000000000u));
    // Row 1 still carries bob's name, but its time of 0 makes it free, so the new score goes
    // there. The value is also above the signed 32-bit range, so times must be compared as
    // unsigned.
    EXPECT_EQ(table.addScore("slow", 4000000000u, 0), 1);
}

TEST_F(HighScoreTableTest, DamagedDifficultyIsKeptButNamedSafely) {
    // Difficulties 7 and -1 lie on either side of the valid range. The table keeps them as read,
    // and difficultyName() has to check the range before it looks up a name.
    loadFrom(kMagic + scoreRecord("x", 1000, 7) + scoreRecord("y", 2000, -1) + defaultRecords(8));
    EXPECT_EQ(table.entry(0).difficulty, 7);
    EXPECT_STREQ(difficultyName(table.entry(0).difficulty), "?");
    EXPECT_STREQ(difficultyName(table.entry(1).difficulty), "?");
    EXPECT_STREQ(difficultyName(table.entry(2).difficulty), "Easy");
}

// Damaged files: whatever a file holds, loading it and saving it again is stable.
TEST_F(HighScoreTableTest, MutatedFilesLoadAndSaveStably) {
    std::string valid = kMagic;
    // Row 0 gets time 0, so even the unchanged file has a free row above full ones.
    for (int r = 0; r < HighScoreTable::kRows; ++r) valid += scoreRecord("p" + std::to_string(r), 1000 * r, r % 4);
    // A fixed seed repeats the same damage on each run with the same C library, so a failure can
    // be reproduced.
    std::srand(11);
    for (int round = 0; round < 100; ++round) {
        std::string bytes = valid;
        // Runs one to four times, as n starts at 0 to 3 and the loop includes 0. The offset of 4
        // spares the magic, so the damaged records are really read.
        for (int n = std::rand() % 4; n >= 0; --n)
            bytes[4 + std::rand() % (bytes.size() - 4)] = static_cast<char>(std::rand());
        // Any length from nothing to the full size can result, so some rounds lose part of the
        // magic after all and load the defaults.
        bytes.resize(std::rand() % (bytes.size() + 1));
        SCOPED_TRACE(testing::PrintToString(bytes));
        loadFrom(bytes);
        table.saveScores();
        const std::string saved = file();
        // Ten rows are always written, and a record takes at least 12 bytes: a zero length, the
        // time and the difficulty.
        ASSERT_GE(saved.size(), 4u + 12 * HighScoreTable::kRows);
        // The first save may tidy up what the damaged file held; loading and saving its result
        // must then change nothing more.
        table.loadScores();
        table.saveScores();
        EXPECT_EQ(file(), saved);
    }
}

TEST_F(HighScoreTableTest, FailedSaveKeepsTheOldFileAndTheScoreInMemory) {
    table.addScore("ann", 1000, 0);
    const std::string before = file();
    // A table takes at least 124 bytes, so a limit of 20 makes the write fail partway through.
    safeFileFaults().failWriteAfter = 20;
    // The row is returned even though the save failed: the result tells whether the score entered
    // the table, not whether it reached the disk.
    EXPECT_EQ(table.addScore("bob", 500, 0), 0);
    EXPECT_EQ(file(), before);
    expectRow(0, "bob", 500, 0);
    expectRow(1, "ann", 1000, 0);
}

}  // namespace
