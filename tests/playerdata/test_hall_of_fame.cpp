// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/hall_of_fame.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "file_bytes.h"
#include "file_checks.h"
#include "platform/files.h"
#include "platform/os.h"
#include "playerdata/high_score_table.h"
#include "playerdata/safe_file.h"
#include "test_support.h"
#include "user_folder_test.h"

namespace {

using namespace filebytes;
using filechecks::HallFields;
using filechecks::HallTables;

// The full rows of each table, fastest first; the rest of a table is empty.
using FullRows = std::array<std::vector<HallFields>, kDifficultyCount>;

// Renders a row as one string such as "bob | 3000 | day 0", so that whole tables compare as lists
// of strings and a failing check prints rows that can be read.
std::string text(const std::string& name, std::uint32_t elapsed, std::uint32_t day) {
    return name + " | " + std::to_string(elapsed) + " | day " + std::to_string(day);
}

// Converts the empty rows too, so a stray row left behind in the part that should be empty shows
// up as a difference.
std::vector<std::string> tableText(const HallOfFame::Table& table) {
    std::vector<std::string> rows;
    for (const HallRow& r : table) rows.push_back(text(r.name, r.elapsed, r.day));
    return rows;
}

// Fills the list up to kRows with the text of an empty row (no name, time 0, day 0), which lets a
// test name the full rows and still have the whole table compared.
std::vector<std::string> tableText(const std::vector<HallFields>& full) {
    std::vector<std::string> rows;
    for (const HallFields& r : full) rows.push_back(text(r.name, r.elapsed, r.day));
    rows.resize(HallOfFame::kRows, text("", 0, 0));
    return rows;
}

// The value-initialised tables start out as empty rows and the full ones are copied over their
// tops. The row index is not checked here, so a list must not be longer than a table.
HallTables tablesOf(const FullRows& full) {
    HallTables tables{};
    for (int d = 0; d < kDifficultyCount; ++d)
        for (std::size_t r = 0; r < full[d].size(); ++r) tables[d][r] = full[d][r];
    return tables;
}

// Passing {} for the wanted rows means four empty tables, because the missing lists are
// value-initialised to empty vectors.
void expectTables(const HallOfFame& hall, const FullRows& want) {
    for (int d = 0; d < kDifficultyCount; ++d) EXPECT_EQ(tableText(hall.rows(d)), tableText(want[d])) << "difficulty " << d;
}

// The old shared table's file: its magic and these rows.
std::string oldTableBytes(const std::vector<filechecks::ScoreRow>& rows) {
    std::string b = u32(HighScoreTable::kMagic);
    for (const filechecks::ScoreRow& r : rows) b += scoreRecord(r);
    return b;
}

const std::vector<filechecks::ScoreRow> kMadeUpRows(10, {"Quorvane!", 600000, 0});

// Starts from an empty per-user folder.
class HallOfFameTest : public EmptyUserFolderTest {
protected:
    static std::string file() { return testsupport::readFile(HallOfFame::filePath()); }
    static std::string oldFile() { return testsupport::readFile(HighScoreTable::filePath()); }
    // A failed ASSERT_TRUE returns from this helper only: the test is marked as failed, but its
    // body runs on.
    static void put(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(testsupport::writeFile(path, bytes));
    }

    // Not loaded by the fixture: each test calls load() itself, after it has put in place the
    // files that load() should find.
    HallOfFame hall;
};

TEST_F(HallOfFameTest, AFreshPlayerSeesFourEmptyTablesAndNothingIsWritten) {
    hall.load();
    expectTables(hall, {});
    EXPECT_TRUE(hall.loadedWhole());
    // The largest 32-bit time still qualifies, so an empty row must not be treated as a time of 0
    // that nothing can beat.
    EXPECT_TRUE(hall.qualifies(kExpert, 0xFFFFFFFF)) << "an empty row takes any time";
    EXPECT_FALSE(E2::entryExists(HallOfFame::filePath()));
    EXPECT_FALSE(E2::entryExists(HighScoreTable::filePath()));
}

// The old file is one list with a difficulty in each row. The import sorts those rows into four
// tables by time, keeps the file's order between equal times, and skips rows with time 0 or a
// difficulty outside 0 to 3.
TEST_F(HallOfFameTest, TheOldTableIsSplitByDifficultyWithoutItsMadeUpRows) {
    const std::string old = oldTableBytes({
        {"ann", 5000, 1},
        {"Quorvane!", 600000, 0},  // made up by the old game
        {"bob", 3000, 1},
        {"cat", 7000, 0},
        {"bad", 100, 7},           // no such difficulty
        {"none", 0, 2},            // an empty row
        {"dan", 3000, 1},          // equal to bob's and after it: below it
        {"Quorvane!", 600000, 2},  // the old game never made this one up
        {"eve", 200, 3},
        {"", 900, -1},
    });
    put(HighScoreTable::filePath(), old);
    hall.load();
    // The lists stand in difficulty order, Easy first. Each imported row has day 0, as the old
    // records hold only a name, a time and a difficulty. The made-up name is dropped only together
    // with time 600000 and difficulty 0, so the same name and time survive under difficulty 2.
    expectTables(hall, {{{{"cat", 7000, 0}},
                         {{"bob", 3000, 0}, {"dan", 3000, 0}, {"ann", 5000, 0}},
                         {{"Quorvane!", 600000, 0}},
                         {{"eve", 200, 0}}}});
    EXPECT_TRUE(hall.loadedWhole());
    EXPECT_FALSE(E2::entryExists(HallOfFame::filePath())) << "the import writes nothing";
    EXPECT_EQ(oldFile(), old);
}

TEST_F(HallOfFameTest, AnOldGamesOwnTablesImportItsPlayersRowsOnly) {
    HighScoreTable old;
    // With no file to read, loadScores() fills the table with its ten default rows, and saving
    // writes those out; none of them may reach the new tables.
    old.loadScores();
    old.saveScores();  // what an old game writes on its first run
    hall.load();
    expectTables(hall, {});
    // addScore() saves the old table by itself, so the next load() finds the new rows on disk.
    old.addScore("Zoë", 303000, kExpert);
    old.addScore("Bo", 500, kEasy);
    // The first load() wrote no file of its own, so this one imports again, and its result
    // replaces what hall held before.
    hall.load();
    expectTables(hall, {{{{"Bo", 500, 0}}, {}, {}, {{"Zoë", 303000, 0}}}});
}

TEST_F(HallOfFameTest, OnceItsOwnFileExistsTheOldTableIsNeitherReadNorWritten) {
    const std::string old = oldTableBytes({{"ann", 5000, 1}});
    put(HighScoreTable::filePath(), old);
    hall.load();
    // This add saves the whole set of tables, the imported row included. From here on the new file
    // exists and holds ann's time as well as bob's.
    EXPECT_EQ(hall.add(kMedium, "bob", 4000, 20000), 0);
    EXPECT_EQ(oldFile(), old);
    // A time of 10 would take the top of the Medium table if the old file were still read, so its
    // absence below proves that it is not.
    put(HighScoreTable::filePath(), oldTableBytes({{"later", 10, 1}}));
    HallOfFame again;
    again.load();
    expectTables(again, {{{}, {{"bob", 4000, 20000}, {"ann", 5000, 0}}, {}, {}}});
}

TEST_F(HallOfFameTest, SavedTablesReadBackTheSame) {
    hall.load();
    hall.add(kExpert, "Zoë O'Brien-N.", 90, 20100);  // fourteen characters in fifteen bytes
    // An empty name with a time above zero is a full row: it is the time, not the name, that tells
    // full rows from empty ones.
    hall.add(kExpert, "", 250000, 20101);
    hall.add(kEasy, "Bob Smith", 100, 0);
    const FullRows want = {{{{"Bob Smith", 100, 0}}, {}, {}, {{"Zoë O'Brien-N.", 90, 20100}, {"", 250000, 20101}}}};
    expectTables(hall, want);
    // Nothing calls save() before this check, so it also shows that add() writes the file.
    EXPECT_EQ(file(), hallBytes(tablesOf(want)));
    HallOfFame again;
    again.load();
    expectTables(again, want);
    EXPECT_TRUE(again.loadedWhole());
    // Saving tables that were read without damage must give the same bytes again and must not set
    // a copy aside as damaged.
    again.save();
    EXPECT_EQ(file(), hallBytes(tablesOf(want)));
    EXPECT_FALSE(E2::entryExists(damagedPath(HallOfFame::filePath())));
}

// A new time goes below the times that are equal to it or faster. With c, a and b at 100000,
// 300000 and 300000, the time 300001 passes all three and lands in row 3.
TEST_F(HallOfFameTest, EachTableTakesTimesInOrderWithEqualTimesBelow) {
    hall.load();
    EXPECT_EQ(hall.add(kMedium, "a", 300000, 1), 0);
    EXPECT_EQ(hall.add(kMedium, "b", 300000, 2), 1);
    EXPECT_EQ(hall.add(kMedium, "c", 100000, 3), 0);
    EXPECT_EQ(hall.add(kMedium, "d", 300001, 4), 3);
    EXPECT_EQ(hall.add(kExpert, "e", 999999, 5), 0) << "each difficulty has a table of its own";
    expectTables(hall, {{{},
                         {{"c", 100000, 3}, {"a", 300000, 1}, {"b", 300000, 2}, {"d", 300001, 4}},
                         {},
                         {{"e", 999999, 5}}}});
}

TEST_F(HallOfFameTest, AFullTableTakesOnlyFasterTimesAndDropsItsSlowest) {
    hall.load();
    // Fills the ten rows with times 1000 to 1009, so the slowest is p9 with 1009.
    for (std::uint32_t i = 0; i < HallOfFame::kRows; ++i) hall.add(kDifficult, "p" + std::to_string(i), 1000 + i, i);
    const std::string before = file();
    // A full table needs a time strictly below its last one: 1009 only ties with p9 and is
    // refused, while 1008 gets in.
    EXPECT_FALSE(hall.qualifies(kDifficult, 1009));
    EXPECT_EQ(hall.add(kDifficult, "equal", 1009, 0), -1);
    EXPECT_EQ(hall.add(kDifficult, "slower", 5000, 0), -1);
    // A refused time must leave the file as it was, byte for byte.
    EXPECT_EQ(file(), before);
    EXPECT_TRUE(hall.qualifies(kDifficult, 1008));
    EXPECT_EQ(hall.add(kDifficult, "quick", 1, 7), 0);
    EXPECT_EQ(text(hall.rows(kDifficult)[0].name, hall.rows(kDifficult)[0].elapsed, hall.rows(kDifficult)[0].day),
              text("quick", 1, 7));
    // The new first row pushes the others down by one: p9 falls off the end and p8, formerly in
    // row 8, is now last.
    EXPECT_EQ(hall.rows(kDifficult)[9].name, "p8");
    EXPECT_TRUE(hall.qualifies(kEasy, 5000)) << "another difficulty's table is not full";
}

TEST_F(HallOfFameTest, ZeroTimesAndUnknownDifficultiesNeverEnter) {
    hall.load();
    struct Case {
        int difficulty;
        std::uint32_t elapsed;
    };
    // The extreme integers check that the difficulty is tested against both ends of its range
    // before it is used as an index.
    for (const Case& c : {Case{kEasy, 0}, Case{kExpert, 0}, Case{-1, 1000}, Case{kDifficultyCount, 1000},
                          Case{INT_MIN, 1000}, Case{INT_MAX, 1}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", " << c.elapsed << " ms");
        EXPECT_FALSE(hall.qualifies(c.difficulty, c.elapsed));
        EXPECT_EQ(hall.add(c.difficulty, "x", c.elapsed, 1), -1);
    }
    // Refused rows trigger no save, so the file has not even been created.
    EXPECT_FALSE(E2::entryExists(HallOfFame::filePath()));
    // Gives the Easy table a row, so that an unknown difficulty which fell back to table 0 would
    // show ann instead of an empty table.
    hall.add(kEasy, "ann", 10, 1);
    for (int d : {-1, kDifficultyCount, INT_MIN})
        EXPECT_EQ(tableText(hall.rows(d)), tableText(std::vector<HallFields>{})) << d;
}

TEST_F(HallOfFameTest, ANameTheReaderWouldRefuseIsStoredAsItWillReadBack) {
    hall.load();
    // The limit of fourteen counts characters, not bytes: 5 + 1 + 5 + 1 + 2 characters are kept,
    // although the Greek letters take two bytes each.
    hall.add(kEasy, "Ωμέγα Ωμέγα Ωμέγα", 10, 1);  // seventeen characters
    // The byte FF cannot occur in UTF-8 and is dropped, while C3 AB is a valid pair and stays as
    // the letter ë.
    hall.add(kEasy, "Z\xFFo\xC3\xAB", 20, 1);
    const FullRows want = {{{{"Ωμέγα Ωμέγα Ωμ", 10, 1}, {"Zoë", 20, 1}}, {}, {}, {}}};
    expectTables(hall, want);
    HallOfFame again;
    again.load();
    expectTables(again, want);
    EXPECT_TRUE(again.loadedWhole());
}

// Damage to "halloffame.dat": the rows that read cleanly are kept, the rest
// of their table is empty, the next save keeps the file aside, and the old
// table is not imported in its place.
TEST_F(HallOfFameTest, DamagedFilesReadAsFarAsTheyAreSound) {
    // b and c share a time on purpose: equal neighbours are in order and must not be mistaken for
    // damage.
    const HallFields a{"a", 100, 5}, b{"b", 200, 6}, c{"c", 200, 7}, x{"x", 50, 9}, y{"y", 60, 9}, z{"z", 10, 1};
    const FullRows sound = {{{a, b, c}, {x}, {}, {z}}};
    // The file's rows as bytes, table by table; each case changes or cuts one.
    std::vector<std::string> rows;
    // The tables are laid end to end, so row r of difficulty d is rows[d * kRows + r]; the helpers
    // below rely on this.
    for (const auto& t : tablesOf(sound))
        for (const HallFields& r : t) rows.push_back(hallRecord(r));
    // Eight bytes: the magic, then the version number, which the "another version" case replaces
    // with 2.
    const std::string header = u32(kHallMagic) + u32(1);
    // The file up to, but not including, row r of table d. With d = kDifficultyCount and r = 0
    // that is the complete file.
    auto upTo = [&](int d, int r) {
        std::string b = header;
        for (int i = 0; i < d * HallOfFame::kRows + r; ++i) b += rows[i];
        return b;
    };
    const std::string bytes = upTo(kDifficultyCount, 0);
    // Swaps one record for another that may differ in length. The records carry their own name
    // length, so the file is rebuilt from its pieces instead of being patched in place.
    auto withRow = [&](int d, int r, const std::string& row) {
        std::vector<std::string> changed = rows;
        changed[d * HallOfFame::kRows + r] = row;
        std::string b = header;
        for (const std::string& each : changed) b += each;
        return b;
    };
    // Ends the file after the first "at" bytes of a row. For the row named "c", four length bytes,
    // the letter and a zero make 6, so 6 + 2 stops halfway through its time.
    auto cutIn = [&](int d, int r, std::size_t at) { return upTo(d, r) + rows[d * HallOfFame::kRows + r].substr(0, at); };
    struct Case {
        const char* what;
        std::string bytes;
        FullRows expected;
    };
    // Damage spreads in two ways. Rows out of order cost only the rest of their own table, and the
    // tables after it are still read. A cut or an overlong name also loses the later tables, since
    // the start of the next record is no longer known. Some faults lose no row, such as a day in
    // an empty row, yet still count as damage.
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"magic only", bytes.substr(0, 4), {}},
        {"foreign magic", u32(HighScoreTable::kMagic) + bytes.substr(4), {}},
        {"another version", bytes.substr(0, 4) + u32(2) + bytes.substr(8), {}},
        {"cut inside the third row's time", cutIn(0, 2, 6 + 2), {{{a, b}, {}, {}, {}}}},
        {"cut inside a name", cutIn(1, 0, 5), {{{a, b, c}, {}, {}, {}}}},
        {"a time below the row above it", withRow(0, 1, hallRecord("b", 99, 6)), {{{a}, {x}, {}, {z}}}},
        {"a full row after an empty one", withRow(1, 2, hallRecord(y)), {{{a, b, c}, {x}, {}, {z}}}},
        {"an empty row with a name", withRow(2, 0, hallRecord("g", 0, 3)), sound},
        {"an empty row with a day", withRow(2, 9, hallRecord("", 0, 3)), sound},
        {"a name longer than a player's", withRow(1, 1, hallRecord(std::string(15, 'n'), 60, 9)),
         {{{a, b, c}, {x}, {}, {}}}},
        {"a name of bytes that are not UTF-8", withRow(3, 0, hallRecord("Z\xFFo", 10, 1)),
         {{{a, b, c}, {x}, {}, {{"Zo", 10, 1}}}}},
        {"a name's terminator that is not zero", withRow(0, 0, u32(2) + "a\x01" + u32(100) + u32(5)), sound},
        {"bytes after the last row", bytes + "xyz", sound},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Removes the copy set aside by the case before, which could otherwise be taken for this
        // one's.
        clearUserFolder();
        // A time of 1 would head the Easy table if the old file were imported, so expectTables
        // would notice it.
        put(HighScoreTable::filePath(), oldTableBytes({{"old", 1, 0}}));
        put(HallOfFame::filePath(), k.bytes);
        // The same object serves all cases, so load() must also clear out the rows of the case
        // before.
        hall.load();
        expectTables(hall, k.expected);
        EXPECT_FALSE(hall.loadedWhole());
        hall.save();
        EXPECT_EQ(testsupport::readFile(damagedPath(HallOfFame::filePath())), k.bytes);
        HallTables onDisk;
        // The saved replacement must pass a separate parser, not just the class's own reader.
        ASSERT_TRUE(filechecks::parseHallOfFame(file(), onDisk));
        HallOfFame again;
        again.load();
        expectTables(again, k.expected);
        EXPECT_TRUE(again.loadedWhole());
    }
    // The counterpart to the cases above: the unchanged bytes load as whole, and saving them sets
    // nothing aside.
    SCOPED_TRACE("as the game writes it");
    clearUserFolder();
    put(HallOfFame::filePath(), bytes);
    hall.load();
    expectTables(hall, sound);
    EXPECT_TRUE(hall.loadedWhole());
    hall.save();
    EXPECT_FALSE(E2::entryExists(damagedPath(HallOfFame::filePath())));
}

TEST_F(HallOfFameTest, AFolderOrAnUnreadableFileInItsPlaceReadsAsMissing) {
    put(HighScoreTable::filePath(), oldTableBytes({{"old", 1000, 2}}));
    const FullRows imported = {{{}, {}, {{"old", 1000, 0}}, {}}};
    // A folder under the file's name can be neither read nor replaced as a file, so load() turns
    // to the old table.
    ASSERT_EQ(mkdir(HallOfFame::filePath().c_str(), 0755), 0);
    hall.load();
    expectTables(hall, imported);
    EXPECT_EQ(hall.add(kEasy, "ann", 10, 1), 0) << "kept in memory when it cannot be saved";
    struct stat st{};
    // The failed save must not have removed the folder to make room for its file.
    ASSERT_EQ(stat(HallOfFame::filePath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));

    testsupport::removeTree(HallOfFame::filePath());
    const std::string unreadable = hallBytes(tablesOf({{{{"kept", 5, 5}}, {}, {}, {}}}));
    put(HallOfFame::filePath(), unreadable);
    // Makes reading this one path fail although the file is there, unlike the folder above, where
    // there is no file at all.
    safeFileFaults().failReadOf = HallOfFame::filePath();
    HallOfFame blocked;
    blocked.load();
    expectTables(blocked, imported);
    blocked.add(kEasy, "ann", 10, 1);
    // The file may hold good rows that could not be read this time, so a save must not replace it
    // with tables that lack them.
    EXPECT_EQ(file(), unreadable) << "never written over";
}

}  // namespace
