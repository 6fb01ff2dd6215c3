// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged and foreign player data files: each one loads to a defined state and
// the next save writes a well-formed file that reads back as what was loaded.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/settings.h"
#include "file_bytes.h"
#include "file_checks.h"
#include "platform/files.h"
#include "platform/os.h"
#include "playerdata/hall_of_fame.h"
#include "playerdata/high_score_table.h"
#include "playerdata/options_file.h"
#include "playerdata/player_roster.h"
#include "playerdata/player_statistics.h"
#include "playerdata/records.h"
#include "playerdata/safe_file.h"
#include "screens/options_screen.h"
#include "test_support.h"

namespace {

using namespace filebytes;
using filechecks::OptionsFields;
using filechecks::ProfileFields;
using filechecks::ScoreRow;

// The text holds zero bytes of its own, so its length must come from `sizeof`, less the terminator
// the compiler appends.
const char kPng[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0";
// Built with an explicit length: the pointer-only constructor would stop at the first zero byte
// and keep just the eight-byte signature.
const std::string kPngHeader(kPng, sizeof kPng - 1);

// Seeding on each call makes the bytes depend on `seed` and `n` alone, so a failure repeats with
// the same C library. It also reseeds the process-wide generator behind `std::rand`.
std::string randomBytes(unsigned seed, std::size_t n) {
    std::srand(seed);
    std::string b(n, '\0');
    for (char& c : b) c = static_cast<char>(std::rand());
    return b;
}

// Reverses the stored byte order, giving the magic that a writer of the opposite endianness would
// leave: 0xA5743714, stored as A5 74 37 14, becomes 14 37 74 A5.
std::string byteSwapped(std::uint32_t v) {
    std::string b = u32(v);
    return std::string(b.rbegin(), b.rend());
}

// The tests work on real files in the user folder, so the folder is emptied both before and after
// each one. No test can then load what another saved, and nothing is left behind when the last one
// ends.
class DamagedFileTest : public testing::Test {
protected:
    void SetUp() override { clearUserFolder(); }
    void TearDown() override { clearUserFolder(); }
    static void clearUserFolder() {
        testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder));
    }
    // An empty user folder that exists.
    static void freshUserFolder() {
        clearUserFolder();
        // The returned path is dropped: the call is made for its effect on disk, because the
        // caller writes a file into the folder next.
        E2::os().userDataFolder(E2::kUserDataFolder);
    }
};

// ---------------------------------------------------------------- profiles

ProfileFields fieldsOf(const PlayerProfile& p) {
    // The values go in by position and must follow the declaration order of `ProfileFields`. The
    // three neighbouring bools are the risk: swapped, they would still compile.
    return {p.name, p.playTime, p.isEmpty, p.isCurrent, p.showHowToPlay, p.difficulty,
            p.backgroundIndex, p.bestRank};
}

// Uses EXPECT throughout, so one run reports every field that differs. Callers add a SCOPED_TRACE
// to tell which case or slot the values belong to.
void expectSameFields(const ProfileFields& got, const ProfileFields& want) {
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.playTime, want.playTime);
    EXPECT_EQ(got.isEmpty, want.isEmpty);
    EXPECT_EQ(got.isCurrent, want.isCurrent);
    EXPECT_EQ(got.showHowToPlay, want.showHowToPlay);
    EXPECT_EQ(got.difficulty, want.difficulty);
    EXPECT_EQ(got.backgroundIndex, want.backgroundIndex);
    EXPECT_EQ(got.bestRank, want.bestRank);
}

// What a slot holds when its file is missing, empty or not accepted as a profile. It differs from
// an accepted file with no fields in its name and in `isEmpty` and `showHowToPlay` being true, so
// the two outcomes cannot be confused.
const ProfileFields kFreeSlot{"empty", 0, true, false, true, 0, 0, {0, 0, 0, 0}};
// What the readers give for a profile whose magic is the last thing in the file.
const ProfileFields kAllZero{"", 0, false, false, false, 0, 0, {0, 0, 0, 0}};

// A hall-of-fame file as the game writes it.
std::string hallOfFameBytes() {
    // Goes through the user folder: it loads whatever table is there, the defaults when there is
    // none, and leaves the saved file behind. Call it before the folder holds a table a test has
    // damaged.
    HighScoreTable t;
    t.loadScores();
    t.saveScores();
    return testsupport::readFile(HighScoreTable::filePath());
}

// Each case is a pair of calls: `load` puts the bytes on disk and reads them into `roster`, then
// `expectValidSave` works on that same `roster`. Only slot 2 is damaged; the other slots hold what
// earlier saves in the same test wrote.
class DamagedProfileTest : public DamagedFileTest {
protected:
    // Puts `bytes` in slot 2's file, loads the roster and returns slot 2.
    ProfileFields load(const std::string& bytes) {
        // EXPECT rather than ASSERT, since ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(testsupport::writeFile(PlayerRoster::filePath(2), bytes));
        // A new roster for each load, so a field the reader leaves untouched shows its initial
        // value and not one from the previous case.
        roster = PlayerRoster();
        roster.loadAll();
        return fieldsOf(roster.profile(2));
    }
    // Saves, checks every file is well formed and holds what was in memory,
    // and that a fresh load gives the same roster.
    void expectValidSave() {
        // Memory is compared both with the file as the strict parser sees it and with a second
        // load by the game. The parser alone would miss a game reader that misreads its own
        // output; the reload alone would miss a writer and a reader that share the same mistake.
        roster.saveAll();
        PlayerRoster again;
        again.loadAll();
        EXPECT_EQ(again.currentIndex(), roster.currentIndex());
        for (int i = 0; i < PlayerRoster::kSlotCount; ++i) {
            SCOPED_TRACE(testing::Message() << "slot " << i);
            ProfileFields onDisk;
            // ASSERT, because a failed parse leaves `onDisk` partly filled and comparing it would
            // only add noise. It returns from this helper; the calling test goes on with its next
            // case.
            ASSERT_TRUE(filechecks::parseProfile(testsupport::readFile(PlayerRoster::filePath(i)), onDisk));
            expectSameFields(onDisk, fieldsOf(roster.profile(i)));
            expectSameFields(fieldsOf(again.profile(i)), fieldsOf(roster.profile(i)));
        }
    }

    PlayerRoster roster;
};

TEST_F(DamagedProfileTest, TruncatedAtEveryFieldBoundary) {
    // The play time has four different bytes, so a wrong byte order would show, and the four ranks
    // all differ, so a shifted read would too.
    const ProfileFields full{"Ann", 0x01020304, false, true, true, 2, 17, {5, 4, 3, 2}};
    const std::string bytes = profileBytes(full);
    // The lengths in the table below rest on this layout: 8 bytes of magic and reserved word, 8
    // for the name record (length, "Ann", zero), 4 for the play time, 3 flags, 8 for difficulty
    // and background, 16 for the ranks and 32 of reserved zeros.
    ASSERT_EQ(bytes.size(), 79u);
    // Each boundary and the fields read whole before it; fields after it read as zero.
    auto upTo = [&](int fieldsRead) {
        ProfileFields f = kAllZero;
        // One step per field, in file order, so running the first n of them gives exactly the
        // profile whose first n fields were read. The steps write to `f` by reference and are run
        // before it is returned.
        const std::vector<std::function<void()>> fill = {
            [&] { f.name = full.name; },
            [&] { f.playTime = full.playTime; },
            [&] { f.isEmpty = full.isEmpty; },
            [&] { f.isCurrent = full.isCurrent; },
            [&] { f.showHowToPlay = full.showHowToPlay; },
            [&] { f.difficulty = full.difficulty; },
            [&] { f.backgroundIndex = full.backgroundIndex; },
            [&] { f.bestRank[0] = full.bestRank[0]; },
            [&] { f.bestRank[1] = full.bestRank[1]; },
            [&] { f.bestRank[2] = full.bestRank[2]; },
            [&] { f.bestRank[3] = full.bestRank[3]; },
        };
        for (int i = 0; i < fieldsRead; ++i) fill[i]();
        return f;
    };
    // The outcome changes at the magic: with no bytes the slot is free, while from 4 bytes on the
    // file counts as a profile and missing fields are zero. Length 63 ends halfway through the
    // reserved zeros that start at 47, which costs no field.
    struct Case {
        std::size_t length;
        ProfileFields expected;
    };
    // At 12 the name's length arrived and its bytes did not: a damaged record.
    const std::vector<Case> cases = {
        {0, kFreeSlot},          {4, kAllZero},     {8, kAllZero},     {12, kAllZero},
        {16, upTo(1)},           {20, upTo(2)},     {21, upTo(3)},     {22, upTo(4)},
        {23, upTo(5)},           {27, upTo(6)},     {31, upTo(7)},     {35, upTo(8)},
        {39, upTo(9)},           {43, upTo(10)},    {47, upTo(11)},    {63, full},
        {bytes.size(), full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length);
        expectSameFields(load(bytes.substr(0, c.length)), c.expected);
        expectValidSave();
    }
}

TEST_F(DamagedProfileTest, HugeAndOddNameLengths) {
    const ProfileFields rest{"", 99, false, true, true, 1, 5, {1, 2, 3, 4}};
    // Everything after the name record, as stored.
    const std::string tail = profileBytes(rest).substr(12);
    // With the reserved word this is the 8-byte head of the file. The empty name in `rest` is
    // stored as a bare length of 0, so the tail starts at 12 and has 63 bytes; the "one past the
    // end" case therefore claims 64.
    const std::string magic = u32(0x5070B6F4) + u32(0);
    struct Case {
        const char* what;
        std::string bytes;
        ProfileFields expected;
    };
    // The longest name is built from the game's own constant, so this case and the one with an
    // extra letter follow the limit if it changes.
    ProfileFields longest = rest;
    longest.name = std::string(PlayerProfile::kMaxNameLength, 'n');
    ProfileFields greek = rest;  // fourteen characters in 28 bytes
    greek.name = "Ωμέγα Ωμέγα Ωμ";
    // The stored name has a 0xFF byte, which never occurs in UTF-8, between "Z" and "oë". The load
    // drops that byte and keeps the letters around it, and the fields after the name still arrive
    // intact, unlike after a damaged length.
    ProfileFields repaired = rest;
    repaired.name = "Zoë";
    const std::vector<Case> cases = {
        // A damaged name record: name empty, everything after it zero, and
        // the fields after it never become part of the name.
        {"length 0xFFFFFFFF", magic + u32(0xFFFFFFFF) + tail, kAllZero},
        {"length 0x80000000", magic + u32(0x80000000) + tail, kAllZero},
        {"length one past the end", magic + u32(static_cast<std::uint32_t>(tail.size() + 1)) + tail, kAllZero},
        {"length 64 KiB in a short file", magic + u32(65536) + tail, kAllZero},
        {"name longer than a player's, present", magic + str(longest.name + "x") + tail, kAllZero},
        {"longest name accepted", magic + str(longest.name) + tail, longest},
        {"longest Greek name accepted", magic + str(greek.name) + tail, greek},
        {"fifteen Cyrillic letters", magic + str("Жанна Жанна Жан") + tail, kAllZero},
        {"a name of bytes that are not UTF-8", magic + str("Z\xFFo\xC3\xAB") + tail, repaired},
        // A length of 1 holds only the terminator: an empty name, stored again as length 0.
        {"length 1", u32(0x5070B6F4) + u32(0) + u32(1) + std::string(1, '\0') + tail, rest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two accepted and refused non-Latin names show that the limit counts characters, not
        // bytes: fourteen Greek ones pass although they take more than fourteen bytes, and fifteen
        // Cyrillic ones do not.
        expectSameFields(load(c.bytes), c.expected);
        expectValidSave();
    }
}

TEST_F(DamagedProfileTest, ForeignFilesLoadAsFreeSlots) {
    // The swapped file is a complete profile apart from its magic, so only the magic can turn it
    // away. The single byte 0x50 is the start of a real magic: part of one is not enough, where
    // all four bytes would give an all-zero profile.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"byte-swapped magic", profileBytes({"Ann", 1, false, true, true, 1, 1, {1, 1, 1, 1}},
                                            0xF4B67050)},
        {"picture", kPngHeader},
        {"text", "name=Ann\ndifficulty=2\n"},
        {"hall of fame", hallOfFameBytes()},
        {"puzzle library", testsupport::readFile(testsupport::resourcesDir() + "/data/0.dat").substr(0, 200)},
        {"random bytes", randomBytes(5, 4096)},
        {"one byte", "\x50"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        expectSameFields(load(bytes), kFreeSlot);
        // The byte-swapped profile has its current flag set, so an index of 2 here would mean that
        // fields of a refused file had been used.
        EXPECT_EQ(roster.currentIndex(), 0);
        expectValidSave();
    }
}

TEST_F(DamagedProfileTest, OddFlagBytesAndTrailingBytes) {
    // Flags stored as 0xFF read as true and are written back as 1; bytes after
    // the reserved words are ignored and dropped at the next save.
    std::string bytes = profileBytes({"Bo", 0xFFFFFFFF, false, false, false, 3, 21, {5, 5, 5, 5}});
    // Magic, reserved word, the 7-byte record of "Bo" and the play time put the first flag,
    // `isEmpty`, at offset 19 and this one at 20. Both flags patched here were written as false,
    // so a true can only come from the odd bytes.
    bytes[4 + 4 + 7 + 4 + 1] = '\xFF';  // isCurrent
    bytes[4 + 4 + 7 + 4 + 2] = '\x80';  // showHowToPlay
    bytes += randomBytes(9, 100);
    const ProfileFields loaded = load(bytes);
    expectSameFields(loaded, {"Bo", 0xFFFFFFFF, false, true, true, 3, 21, {5, 5, 5, 5}});
    // The current slot is taken from the flag in the file, so a byte of 0xFF must select slot 2
    // just as a 1 would.
    EXPECT_EQ(roster.currentIndex(), 2);
    expectValidSave();
    // One byte less than the 79 of the "Ann" profile, as the name is one letter shorter; the 100
    // extra bytes are gone.
    EXPECT_EQ(testsupport::readFile(PlayerRoster::filePath(2)).size(), 78u);
}

TEST_F(DamagedProfileTest, FolderInPlaceOfTheFileIsLeftAlone) {
    const std::string path = PlayerRoster::filePath(1);
    // A folder under the file's name can be neither read as a file nor replaced by renaming a
    // regular file over it, so both load and save of this slot meet an error.
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    roster.loadAll();
    expectSameFields(fieldsOf(roster.profile(1)), kFreeSlot);
    roster.profile(1).name = "Ann";
    roster.saveAll();  // the save of slot 1 fails quietly; the others go on
    struct stat st{};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // A save that could not finish must not leave its partial output under the temporary name.
    EXPECT_EQ(testsupport::readFile(path + ".tmp"), "");
    ProfileFields other;
    // A valid file in a later slot shows that the failure in slot 1 did not end the save of the
    // whole roster.
    EXPECT_TRUE(filechecks::parseProfile(testsupport::readFile(PlayerRoster::filePath(4)), other));
}

// ------------------------------------------------------------- hall of fame

const std::string kScoreMagic = u32(HighScoreTable::kMagic);

// Copies the rows out, so the result can be compared with the strict parser's rows and no longer
// depends on the table.
std::array<ScoreRow, 10> rowsOf(const HighScoreTable& t) {
    std::array<ScoreRow, 10> rows;
    for (int i = 0; i < 10; ++i) rows[i] = {t.entry(i).name, t.entry(i).elapsed, t.entry(i).difficulty};
    return rows;
}

void expectSameRows(const std::array<ScoreRow, 10>& got, const std::array<ScoreRow, 10>& want) {
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_EQ(got[i].elapsed, want[i].elapsed);
        EXPECT_EQ(got[i].difficulty, want[i].difficulty);
    }
}

std::array<ScoreRow, 10> rowsFilledWith(const ScoreRow& r) {
    std::array<ScoreRow, 10> rows;
    rows.fill(r);
    return rows;
}

// The table when its file is missing, empty or refused. Once the magic is accepted the defaults no
// longer apply, and rows that could not be read are free ones with time 0, as in `kFreeRows`.
const std::array<ScoreRow, 10> kDefaultRows = rowsFilledWith({"Quorvane!", 600000, 0});
const std::array<ScoreRow, 10> kFreeRows = rowsFilledWith({"", 0, 0});

// One `table` is loaded again for every case of a test, without being replaced in between. The
// expected rows thus also check that a load resets the whole table: a leftover from the case
// before would show up as a wrong row.
class DamagedHighScoresTest : public DamagedFileTest {
protected:
    std::array<ScoreRow, 10> load(const std::string& bytes) {
        EXPECT_TRUE(testsupport::writeFile(HighScoreTable::filePath(), bytes));
        table.loadScores();
        return rowsOf(table);
    }
    void expectValidSave() {
        table.saveScores();
        std::array<ScoreRow, 10> onDisk;
        // Stops this helper on a malformed file, since the rows after the point of failure would
        // be meaningless.
        ASSERT_TRUE(filechecks::parseHighScores(testsupport::readFile(HighScoreTable::filePath()), onDisk));
        expectSameRows(onDisk, rowsOf(table));
        HighScoreTable again;
        again.loadScores();
        expectSameRows(rowsOf(again), rowsOf(table));
    }

    HighScoreTable table;
};

TEST_F(DamagedHighScoresTest, TruncatedAtEveryFieldBoundary) {
    std::array<ScoreRow, 10> full;
    // Names and times differ from row to row, so a row read from the wrong place is noticed.
    for (int i = 0; i < 10; ++i) full[i] = {"p" + std::to_string(i), 1000u * (i + 1), i % 4};
    std::string bytes = kScoreMagic;
    // After these two entries each row adds four: the end of its length, name, time and
    // difficulty. Row 0, named "p0", gives 8, 11, 15 and 19. Entry b therefore stands for b - 1
    // whole fields after the magic, which the expectation below relies on.
    std::vector<std::size_t> boundaries = {0, 4};
    for (const ScoreRow& r : full) {
        bytes += u32(static_cast<std::uint32_t>(r.name.size() + 1));
        boundaries.push_back(bytes.size());
        bytes += r.name + std::string(1, '\0');
        boundaries.push_back(bytes.size());
        bytes += u32(r.elapsed);
        boundaries.push_back(bytes.size());
        bytes += u32(static_cast<std::uint32_t>(r.difficulty));
        boundaries.push_back(bytes.size());
    }
    for (std::size_t b = 0; b < boundaries.size(); ++b) {
        const std::size_t length = boundaries[b];
        SCOPED_TRACE(testing::Message() << "length " << length);
        std::array<ScoreRow, 10> want = length == 0 ? kDefaultRows : kFreeRows;
        // Entry 0 is the empty file, with no magic read; b - 1 would wrap around for it because
        // the index is unsigned.
        if (b >= 1) {
            // Whole fields read after the magic; a name's length and its bytes
            // count as two, and a length without its bytes is a damaged row.
            const std::size_t fields = b - 1;
            for (std::size_t i = 0; i < 10; ++i) {
                // Number of fields stored before row i. With 5 fields read, row 0 is complete and
                // row 1 has only its length (5 > 4 + 1 is false), so its name stays empty; with 6
                // the name counts as read.
                const std::size_t first = 4 * i;
                if (fields > first + 1) want[i].name = full[i].name;
                if (fields > first + 2) want[i].elapsed = full[i].elapsed;
                if (fields > first + 3) want[i].difficulty = full[i].difficulty;
            }
        }
        expectSameRows(load(bytes.substr(0, length)), want);
        expectValidSave();
    }
}

TEST_F(DamagedHighScoresTest, HugeNameLengthsAndOutOfRangeValues) {
    const ScoreRow ann{"ann", 1000, 1};
    // One more than the limit on a string record. The case below supplies all of its bytes, so the
    // limit itself, and not a short file, has to refuse it.
    const std::uint32_t tooLong = kMaxStringRecord + 1;
    // Puts the listed rows first and fills the others with `rest`. The list must not hold more
    // than ten rows, as the index is not checked.
    auto tableOf = [](std::initializer_list<ScoreRow> first, const ScoreRow& rest) {
        std::array<ScoreRow, 10> rows = rowsFilledWith(rest);
        std::size_t i = 0;
        for (const ScoreRow& r : first) rows[i++] = r;
        return rows;
    };
    // Padding that completes a table of ten: nine after one leading row, six after the four odd
    // rows of "extreme values".
    std::string nine, six;
    for (int i = 0; i < 9; ++i) nine += scoreRecord(ann);
    for (int i = 0; i < 6; ++i) six += scoreRecord(ann);
    struct Case {
        const char* what;
        std::string bytes;
        std::array<ScoreRow, 10> expected;
    };
    // After a damaged record the reader does not look for the next good one: the rows before it
    // are kept, and it and all later rows are free, even though whole records follow. The name
    // with a zero byte inside must survive too, since the length and not the zero decides where it
    // ends.
    const std::vector<Case> cases = {
        {"length 0xFFFFFFFF in row 1",
         kScoreMagic + scoreRecord(ann) + u32(0xFFFFFFFF) + nine, tableOf({ann}, {"", 0, 0})},
        {"over-long name present in row 0",
         kScoreMagic + u32(tooLong) + std::string(tooLong, 'z') + u32(5) + u32(2) + nine, kFreeRows},
        // Times and difficulties are kept as stored, however odd; a row at 0 stays free.
        {"extreme values",
         kScoreMagic + scoreRecord({"max", 0xFFFFFFFF, INT_MIN}) + scoreRecord({"free", 0, INT_MAX}) +
             scoreRecord({"neg", 1, -1}) + scoreRecord({std::string("a\0b", 3), 7, 4}) +
             six,
         tableOf({{"max", 0xFFFFFFFF, INT_MIN}, {"free", 0, INT_MAX}, {"neg", 1, -1},
                  {std::string("a\0b", 3), 7, 4}}, ann)},
        {"name longer than a player's", kScoreMagic + scoreRecord(ann) + scoreRecord({std::string(15, 'n'), 5, 2}) + nine,
         tableOf({ann}, {"", 0, 0})},
        {"trailing bytes", kScoreMagic + scoreRecord(ann) + nine + randomBytes(3, 64),
         rowsFilledWith(ann)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectSameRows(load(c.bytes), c.expected);
        expectValidSave();
    }
    // An unordered table still takes scores by its rule: the first row slower or free.
    load(cases[2].bytes);
    // Row 0 has the largest possible time, so 123456 goes in front of it. "max" moves to row 1 and
    // the free row to row 2, which the next check confirms.
    EXPECT_EQ(table.addScore("new", 123456, 0), 0);
    EXPECT_EQ(table.entry(2).name, "free");
    expectValidSave();
}

TEST_F(DamagedHighScoresTest, ForeignFilesKeepTheDefaults) {
    // Saved only to have a real profile file to read back as a foreign file, so it must come
    // before the list of cases.
    PlayerRoster someone;
    someone.saveAll();
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"byte-swapped magic", byteSwapped(HighScoreTable::kMagic) + scoreRecord({"x", 1, 1})},
        {"profile", testsupport::readFile(PlayerRoster::filePath(0))},
        {"puzzle library", testsupport::readFile(testsupport::resourcesDir() + "/data/0.dat").substr(0, 500)},
        {"picture", kPngHeader},
        {"random bytes", randomBytes(8, 2048)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        expectSameRows(load(bytes), kDefaultRows);
        expectValidSave();
    }
}

TEST_F(DamagedHighScoresTest, FolderInPlaceOfTheFileKeepsTheScoreInMemory) {
    const std::string path = HighScoreTable::filePath();
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    table.loadScores();
    expectSameRows(rowsOf(table), kDefaultRows);
    // 1000 beats the default 600000 and takes row 0. The folder on disk must not cost the player
    // the score in memory.
    EXPECT_EQ(table.addScore("ann", 1000, 0), 0);
    EXPECT_EQ(table.entry(0).name, "ann");
    EXPECT_EQ(testsupport::readFile(path + ".tmp"), "");
}

// ------------------------------------------------------------------ options

// What loading leaves in the options screen: the knob positions and the flag.
struct LoadedOptions {
    // The flag and the knobs live in the options screen, the effects level in the settings. Both
    // are recorded because a load has to update the two together.
    bool fullScreen;
    int sound, music, effects;  // knob x, 361..640 for values in range
    float effectsLevel;
};

LoadedOptions loadedOptions() {
    const OptionsScreen& o = optionsScreen();
    return {o.fullScreen, o.soundSlider.x, o.musicSlider.x, o.effectsSlider.x, settings().effectsLevel};
}

void expectSameOptions(const LoadedOptions& got, const LoadedOptions& want) {
    EXPECT_EQ(got.fullScreen, want.fullScreen);
    EXPECT_EQ(got.sound, want.sound);
    EXPECT_EQ(got.music, want.music);
    EXPECT_EQ(got.effects, want.effects);
    // The level is a fraction computed from whole hundredths, so it is compared within float
    // rounding.
    EXPECT_FLOAT_EQ(got.effectsLevel, want.effectsLevel);
}

// The first-run settings: 0.8, 0.6 and 1.0 on the 279-pixel tracks.
const LoadedOptions kDefaultOptions{true, 584, 528, 640, 1.0f};

// The options screen and the settings are shared by the whole process, so emptying the folder is
// not enough: a test would pass its loaded values on to the next one.
class DamagedOptionsTest : public DamagedFileTest {
protected:
    void SetUp() override {
        DamagedFileTest::SetUp();
        // Loading without an accepted file keeps the current display mode, so it has to start from
        // a known value for `kDefaultOptions` to match.
        optionsScreen().fullScreen = true;
    }
    void TearDown() override {
        // The folder is emptied first; otherwise the load below would read the test's last file
        // instead of falling back to the defaults.
        DamagedFileTest::TearDown();
        optionsScreen().fullScreen = true;
        loadOptions();  // no file: back to the defaults for the other tests
    }
    LoadedOptions load(const std::string& bytes) {
        EXPECT_TRUE(testsupport::writeFile(optionsFilePath(), bytes));
        loadOptions();
        return loadedOptions();
    }
    // Saves, checks the file is well formed and that loading it gives the
    // same settings again.
    void expectValidSave() {
        // Taken before the save, so that a save which changes the settings in memory also fails
        // the comparison at the end.
        const LoadedOptions before = loadedOptions();
        saveOptions();
        OptionsFields onDisk;
        ASSERT_TRUE(filechecks::parseOptions(testsupport::readFile(optionsFilePath()), onDisk, kMaxHundredths));
        EXPECT_EQ(onDisk.fullScreen, before.fullScreen);
        // Flipped so that the reload has to take the flag from the file. Left as it was, a load
        // that ignores the flag would pass unnoticed.
        optionsScreen().fullScreen = !before.fullScreen;
        loadOptions();
        expectSameOptions(loadedOptions(), before);
    }
};

TEST_F(DamagedOptionsTest, TruncatedAtEveryFieldBoundary) {
    // Three different levels, so a sound, music or effects value that lands on the wrong slider
    // shows.
    const std::string bytes = optionsBytes(true, 50, 25, 75);
    struct Case {
        std::size_t length;
        LoadedOptions expected;
    };
    // A knob stands at 361 plus the level times 279, cut to a whole number: 50 hundredths give 361
    // + 139.5, so 500, while 25 give 430 and 75 give 570. The file has 4 bytes of magic, 1 flag
    // and three 4-byte levels.
    const Case cases[] = {
        {0, kDefaultOptions},
        {4, {false, 361, 361, 361, 0.0f}},  // missing fields read as 0
        {5, {true, 361, 361, 361, 0.0f}},
        {9, {true, 500, 361, 361, 0.0f}},
        {13, {true, 500, 430, 361, 0.0f}},
        {17, {true, 500, 430, 570, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length);
        expectSameOptions(load(bytes.substr(0, c.length)), c.expected);
        expectValidSave();
    }
}

// Loading of the plainly damaged values is covered beside the options file's
// own tests; these are the cases whose save must come back the same.
TEST_F(DamagedOptionsTest, ValuesPastTheCapAndTrailingBytesSaveStably) {
    struct Case {
        const char* what;
        std::string bytes;
        LoadedOptions expected;
    };
    // A knob cannot pass the end of its track, so 101 hundredths already stand at 640, and the
    // effects level stops at 1.0. What is saved then has to meet the parser's separate limits: 100
    // for effects, `kMaxHundredths` for the two volumes.
    const Case cases[] = {
        {"past the cap", optionsBytes(true, kMaxHundredths + 1, 0x80000000, 0xFFFFFFFF), {true, 640, 640, 640, 1.0f}},
        {"at the cap", optionsBytes(false, kMaxHundredths, 101, 101), {false, 640, 640, 640, 1.0f}},
        {"trailing bytes", optionsBytes(false, 10, 20, 30) + randomBytes(4, 40), {false, 388, 416, 444, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectSameOptions(load(c.bytes), c.expected);
        expectValidSave();
    }
}

TEST_F(DamagedOptionsTest, ForeignFilesGiveTheDefaultsAndKeepTheDisplayMode) {
    PlayerRoster someone;
    someone.saveAll();
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"profile", testsupport::readFile(PlayerRoster::filePath(0))},
        {"hall of fame", hallOfFameBytes()},
        {"picture", kPngHeader},
    };
    // Both modes are tried because a refused file resets the levels but must not switch the
    // display. With full screen alone, a load that reset the flag to its default would go unseen.
    for (bool fullScreen : {true, false}) {
        for (const auto& [what, bytes] : cases) {
            SCOPED_TRACE(testing::Message() << what << (fullScreen ? ", full screen" : ", window"));
            optionsScreen().fullScreen = fullScreen;
            LoadedOptions want = kDefaultOptions;
            want.fullScreen = fullScreen;
            expectSameOptions(load(bytes), want);
            expectValidSave();
        }
    }
}

TEST_F(DamagedOptionsTest, FolderInPlaceOfTheFileGivesTheDefaultsAndIsLeftAlone) {
    const std::string path = optionsFilePath();
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    loadOptions();
    expectSameOptions(loadedOptions(), kDefaultOptions);
    // The save has nowhere to write; the checks below show that it neither replaces the folder nor
    // leaves a temporary file with contents.
    saveOptions();
    struct stat st{};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(testsupport::readFile(path + ".tmp"), "");
}

// ------------------------------------------- special files and kept copies

// Runs `load` with a FIFO at each path; fails, rather than hangs, when the
// load waits on one (a writer is then let in to set it free).
void expectLoadsWithoutWaiting(const std::vector<std::string>& fifos, const std::function<void()>& load) {
    // The FIFOs must exist before the load starts. If one cannot be made, the ASSERT returns and
    // the load is not run.
    for (const std::string& f : fifos) ASSERT_EQ(mkfifo(f.c_str(), 0644), 0) << f;
    // `std::launch::async` forces a thread of its own. A deferred call would run inside the wait,
    // where a blocked load would hang the test.
    std::future<void> done = std::async(std::launch::async, load);
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the load waits on a FIFO";
        for (const std::string& f : fifos) {
            // A reader blocked in `open` is released when a writer opens the FIFO, and sees the
            // end of the file once it closes. With O_NONBLOCK this open fails at once on a FIFO
            // that nobody is reading, so the helper does not block itself.
            const int fd = open(f.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
        }
    }
    // The load uses the caller's variables by reference, so it has to finish before this function
    // returns, also after a failure.
    done.wait();
}

TEST_F(DamagedFileTest, FifosInPlaceOfTheFilesLoadAsMissingFiles) {
    PlayerRoster roster;
    HighScoreTable table;
    HallOfFame hall;
    PlayerStatistics stats;
    // Gives the counter a value other than zero, so the 0 checked after the load proves that the
    // old statistics were replaced.
    stats.start(kEasy);
    expectLoadsWithoutWaiting({PlayerRoster::filePath(0), PlayerRoster::filePath(3), HighScoreTable::filePath(),
                               HallOfFame::filePath(), StatisticsFiles::filePath(1), optionsFilePath()},
                              [&] {
                                  roster.loadAll();
                                  table.loadScores();
                                  hall.load();
                                  stats = StatisticsFiles().load(1);
                                  loadOptions();
                              });
    // Slots 0 and 3 are FIFOs and the others have no file at all; both kinds must end up the same.
    for (int i = 0; i < PlayerRoster::kSlotCount; ++i) expectSameFields(fieldsOf(roster.profile(i)), kFreeSlot);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(table.entry(i).name, "Quorvane!");
    for (int d = 0; d < kDifficultyCount; ++d) EXPECT_EQ(hall.rows(d)[0].elapsed, 0u) << "difficulty " << d;
    EXPECT_EQ(stats.byDifficulty[kEasy].started, 0u);
    expectSameOptions(loadedOptions(), kDefaultOptions);
    // Saving puts a regular file in the FIFO's place, and nothing is kept of a FIFO.
    roster.saveAll();
    ProfileFields onDisk;
    EXPECT_TRUE(filechecks::parseProfile(testsupport::readFile(PlayerRoster::filePath(3)), onDisk));
    EXPECT_FALSE(E2::entryExists(damagedPath(PlayerRoster::filePath(3))));
}

// One kind of player data file: where it lives, how the game loads and saves it.
struct DataFile {
    // Wraps each kind's own load and save in plain functions, so one test body can run the same
    // steps on all of them.
    const char* what;
    std::string path;
    std::function<void()> load, save;
    std::string own;  // a file exactly as the game writes it
};

// The returned functions hold references to the three arguments, which must outlive the list.
// Building it also writes a high score file through `hallOfFameBytes`, so a test should empty the
// folder before using an entry.
std::vector<DataFile> dataFiles(PlayerRoster& roster, HighScoreTable& table, HallOfFame& hall) {
    return {
        {"profile", PlayerRoster::filePath(2), [&roster] { roster.loadAll(); }, [&roster] { roster.saveAll(); },
         profileBytes({"Ann", 5, false, true, true, 1, 3, {1, 2, 3, 4}})},
        {"hall of fame", HighScoreTable::filePath(), [&table] { table.loadScores(); },
         [&table] { table.saveScores(); }, hallOfFameBytes()},
        {"hall of fame by difficulty", HallOfFame::filePath(), [&hall] { hall.load(); }, [&hall] { hall.save(); },
         hallBytes({{{{{"Ann", 5, 20000}}}, {}, {}, {}}})},
        {"options", optionsFilePath(), [] { loadOptions(); }, [] { saveOptions(); }, optionsBytes(false, 10, 20, 30)},
    };
}

TEST_F(DamagedFileTest, AFileNotWhollyTheGamesOwnIsKeptAsideOnceWhenFirstReplaced) {
    PlayerRoster roster;
    HighScoreTable table;
    HallOfFame hall;
    for (const DataFile& file : dataFiles(roster, table, hall)) {
        const std::string kept = damagedPath(file.path);
        // Four ways of not being exactly the game's file: refused outright, accepted but
        // incomplete, complete with something after it, and empty. Even where the load makes use
        // of the contents, the next save would lose bytes, so the old file has to be kept.
        const std::vector<std::pair<const char*, std::string>> damaged = {
            {"foreign", kPngHeader},
            {"cut short", file.own.substr(0, file.own.size() - 3)},
            {"bytes after the record", file.own + "xyz"},
            {"empty", ""},
        };
        for (const auto& [how, bytes] : damaged) {
            SCOPED_TRACE(testing::Message() << file.what << ", " << how);
            // A copy is kept only once per file, so one left by the previous case would stop this
            // case from making its own.
            freshUserFolder();
            ASSERT_TRUE(testsupport::writeFile(file.path, bytes));
            file.load();
            // Capturing starts after the load, so the text compared below is what the save alone
            // prints. It must match in full: a second message would fail the test as well.
            testing::internal::CaptureStderr();
            file.save();
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(testsupport::readFile(kept), bytes);
            EXPECT_EQ(said, "velmora-sudoku: " + file.path + " is not a file of this game; its old contents are kept in " +
                                kept + "\n");
            // Once per file: the next save, and a later damaged file, leave the kept copy alone.
            ASSERT_TRUE(testsupport::writeFile(file.path, kPngHeader + "later"));
            // The second damaged file differs from the first, so a kept copy that was overwritten
            // would show in the comparison below.
            file.load();
            file.save();
            file.save();
            EXPECT_EQ(testsupport::readFile(kept), bytes);
        }
        SCOPED_TRACE(testing::Message() << file.what << ", as the game writes it");
        freshUserFolder();
        ASSERT_TRUE(testsupport::writeFile(file.path, file.own));
        file.load();
        file.save();
        // The counterpart of the damaged cases: an intact file goes through load and save without
        // a byte changing, and no copy is set aside.
        EXPECT_EQ(testsupport::readFile(file.path), file.own);
        EXPECT_FALSE(E2::entryExists(kept));
    }
}

}  // namespace
