// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/player_roster.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "file_bytes.h"
#include "platform/os.h"
#include "playerdata/safe_file.h"
#include "test_support.h"

namespace {

using namespace filebytes;

using StoredFields = filechecks::ProfileFields;

// Compares the eight fields a profile file holds. inProgress is left out because it has no place
// in the file, so tests that care about it check it on its own. EXPECT rather than ASSERT lets one
// run report every field that differs.
void expectStored(const PlayerProfile& p, const StoredFields& f) {
    EXPECT_EQ(p.name, f.name);
    EXPECT_EQ(p.playTime, f.playTime);
    EXPECT_EQ(p.isEmpty, f.isEmpty);
    EXPECT_EQ(p.isCurrent, f.isCurrent);
    EXPECT_EQ(p.showHowToPlay, f.showHowToPlay);
    EXPECT_EQ(p.difficulty, f.difficulty);
    EXPECT_EQ(p.backgroundIndex, f.backgroundIndex);
    EXPECT_EQ(p.bestRank, f.bestRank);
}

// The values run in file order: name, playTime, isEmpty, isCurrent, showHowToPlay, difficulty,
// backgroundIndex, bestRank. The same constant serves as the expected result of a load and,
// through profileBytes, as the expected content of a saved file.
const StoredFields kDefaults{"empty", 0, true, false, true, 0, 0, {0, 0, 0, 0}};

// Every test starts and ends with an empty per-user folder under the test HOME.
class PlayerRosterTest : public testing::Test {
protected:
    void SetUp() override { clearUserFolder(); }
    // The faults live outside the fixture, so they are put back here even when a failed ASSERT
    // ends a test early. Otherwise a write limit set by one test would carry over into the next.
    void TearDown() override {
        safeFileFaults() = SafeFileFaults();
        clearUserFolder();
    }
    static void clearUserFolder() {
        testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder));
    }
    static std::string fileOf(int i) { return PlayerRoster::filePath(i); }
    // ASSERT_TRUE returns from this helper only, so after a failed write the calling test is
    // marked failed but still runs on.
    static void writeSlot(int i, const std::string& bytes) {
        ASSERT_TRUE(testsupport::writeFile(fileOf(i), bytes));
    }
    // A fresh roster holds nothing from earlier saves, so whatever it shows after loadAll was read
    // from the files.
    static PlayerRoster loaded() {
        PlayerRoster r;
        r.loadAll();
        return r;
    }
};

TEST(PlayerDataPaths, ProfilesLiveInTheUserFolderUnderTheTestHome) {
    std::string home = std::getenv("HOME");
    for (int i = 0; i < PlayerRoster::kSlotCount; ++i) {
        std::string path = PlayerRoster::filePath(i);
        // rfind with start position 0 can match only at the very beginning, which makes this a
        // prefix test.
        EXPECT_EQ(path.rfind(home, 0), 0u) << path;
        EXPECT_NE(path.find("Quorvane/Velmora Sudoku/player" + std::to_string(i) + ".dat"),
                  std::string::npos)
            << path;
    }
}

TEST_F(PlayerRosterTest, NoFilesGiveFiveEmptySlotsWithSlotZeroCurrent) {
    PlayerRoster roster = loaded();
    EXPECT_EQ(roster.currentIndex(), 0);
    // Comparing addresses shows that current() refers to the slot itself. A change made through it
    // is therefore a change to profile(0).
    EXPECT_EQ(&roster.current(), &roster.profile(0));
    for (int i = 0; i < PlayerRoster::kSlotCount; ++i) {
        SCOPED_TRACE(i);
        expectStored(roster.profile(i), kDefaults);
        EXPECT_FALSE(roster.profile(i).inProgress);
    }
}

TEST_F(PlayerRosterTest, DefaultProfileIsWrittenByteForByte) {
    // Nothing is loaded or selected here: the constructor alone has to give the defaults.
    PlayerRoster roster;
    roster.saveAll();
    // The bytes are spelled out by hand so that the layout is checked without the help of
    // profileBytes. Each literal needs its explicit length, since a string built from a bare
    // literal would end at the first zero byte. The name length 6 counts the terminating zero of
    // "empty". The middle flag is 0 even in slot 0, which is current by index without being
    // marked.
    const std::string expected =
        std::string("\x50\x70\xB6\xF4\x00\x00\x00\x00", 8) +               // magic, reserved
        std::string("\x00\x00\x00\x06\x65\x6D\x70\x74\x79\x00", 10) +       // "empty"
        std::string("\x00\x00\x00\x00\x01\x00\x01", 7) +                    // playTime, flags
        zeros(4 + 4 + 16 + 32);                                             // numbers, reserved
    ASSERT_EQ(expected.size(), 81u);
    for (int i = 0; i < PlayerRoster::kSlotCount; ++i)
        EXPECT_EQ(testsupport::readFile(fileOf(i)), expected) << "slot " << i;
}

TEST_F(PlayerRosterTest, FieldsAreWrittenInFileOrder) {
    PlayerRoster roster;
    PlayerProfile& p = roster.profile(2);
    p.name = "Ann";
    // Four different bytes make a swapped byte order visible.
    p.playTime = 0x01020304;
    p.showHowToPlay = false;
    p.difficulty = kDifficult;
    p.backgroundIndex = 21;
    p.bestRank = {1, 2, 3, 5};
    // Set to show that it adds no byte to the file.
    p.inProgress = true;
    roster.select(2);
    roster.saveAll();
    // The 47 bytes are 8 for magic and reserved, 8 for the name record, 4 for playTime, 3 flags, 4
    // + 4 for the two numbers and 16 for the ranks. select(2) produced the first two flags, 0 and
    // 1. The literal is split before "Ann" because a hex escape takes in every hex digit that
    // follows, and 'A' is one.
    EXPECT_EQ(testsupport::readFile(fileOf(2)),
              std::string("\x50\x70\xB6\xF4\x00\x00\x00\x00"
                          "\x00\x00\x00\x04"
                          "Ann\x00"
                          "\x01\x02\x03\x04"
                          "\x00\x01\x00"
                          "\x00\x00\x00\x02"
                          "\x00\x00\x00\x15"
                          "\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00\x03\x00\x00\x00\x05",
                          47) +
                  zeros(32));
}

TEST_F(PlayerRosterTest, AllFiveSlotsSurviveARoundTrip) {
    // Slot 1 has an empty name but is in use, so the name alone must not decide isEmpty. The
    // playTime of slot 3, 4000000000, is above the signed 32-bit range and would come back wrong
    // from a signed field.
    const std::array<StoredFields, 5> slots = {{
        {"Zoë Núñez", 123456, false, false, true, 0, 3, {5, 0, 0, 0}},
        {"", 0, false, false, false, 1, 0, {0, 4, 0, 0}},  // an empty name, as Escape leaves it
        kDefaults,
        {"Bob Smith", 4000000000u, false, true, false, 3, 21, {1, 2, 3, 4}},
        {"Ωμέγα Жанна Zo", 1, false, false, true, 2, 11, {0, 0, 2, 0}},  // 14 characters, 23 bytes
    }};
    PlayerRoster before;
    for (int i = 0; i < 5; ++i) {
        PlayerProfile& p = before.profile(i);
        p.name = slots[i].name;
        p.playTime = slots[i].playTime;
        p.isEmpty = slots[i].isEmpty;
        p.showHowToPlay = slots[i].showHowToPlay;
        p.difficulty = slots[i].difficulty;
        p.backgroundIndex = slots[i].backgroundIndex;
        p.bestRank = slots[i].bestRank;
        p.inProgress = true;
    }
    // The loop does not copy isCurrent. select sets it for slot 3, the one row of the table that
    // has it true.
    before.select(3);
    before.saveAll();

    PlayerRoster after = loaded();
    EXPECT_EQ(after.currentIndex(), 3);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        expectStored(after.profile(i), slots[i]);
        EXPECT_FALSE(after.profile(i).inProgress);  // a game never survives a restart
        EXPECT_EQ(testsupport::readFile(fileOf(i)), profileBytes(slots[i]));
    }
}

TEST_F(PlayerRosterTest, WrongMagicLoadsAsAnEmptySlotAndIsOverwrittenAsOne) {
    StoredFields ann{"ann", 5, false, true, false, 2, 4, {1, 1, 1, 1}};
    // The magic differs from the right one in its last bit alone and everything after it is valid.
    // The whole profile is still dropped, its current flag included, which is why slot 0 stays
    // current below.
    writeSlot(1, profileBytes(ann, 0x5070B6F5));
    PlayerRoster roster = loaded();
    expectStored(roster.profile(1), kDefaults);
    EXPECT_EQ(roster.currentIndex(), 0);
    roster.saveAll();
    EXPECT_EQ(testsupport::readFile(fileOf(1)), profileBytes(kDefaults));
}

TEST_F(PlayerRosterTest, ShortFileGivesZeroAndFalseFromWhereItEnds) {
    const StoredFields ann{"ann", 77, false, true, false, 2, 4, {3, 4, 5, 2}};
    const std::string full = profileBytes(ann);  // name record "ann" is 8 bytes
    struct Case {
        std::size_t length;
        StoredFields expected;
    };
    // For this profile playTime starts at byte 16, the flags at 20 and bestRank at 31. A cut at 41
    // leaves two whole ranks and two bytes of the third, which reads as 0. Once the magic is
    // complete, missing fields become zero and false rather than the defaults, so isEmpty turns
    // false at length 8 but is true at length 3.
    const Case cases[] = {
        {3, kDefaults},                                                // magic incomplete
        {8, {"", 0, false, false, false, 0, 0, {0, 0, 0, 0}}},         // ends after reserved
        {14, {"", 0, false, false, false, 0, 0, {0, 0, 0, 0}}},         // name cut short: damaged
        {21, {"ann", 77, false, false, false, 0, 0, {0, 0, 0, 0}}},    // after isEmpty
        {41, {"ann", 77, false, true, false, 2, 4, {3, 4, 0, 0}}},     // inside bestRank
        {full.size() - 1, ann},                                        // only padding missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        writeSlot(4, full.substr(0, c.length));
        expectStored(loaded().profile(4), c.expected);
    }
}

TEST_F(PlayerRosterTest, FirstOfTwoCurrentFilesWinsAndTheOtherFlagIsCleared) {
    StoredFields one{"one", 0, false, true, true, 0, 0, {0, 0, 0, 0}};
    StoredFields three{"three", 0, false, true, true, 1, 0, {0, 0, 0, 0}};
    writeSlot(1, profileBytes(one));
    writeSlot(3, profileBytes(three));
    PlayerRoster roster = loaded();
    EXPECT_EQ(roster.currentIndex(), 1);
    EXPECT_EQ(roster.current().name, "one");
    EXPECT_TRUE(roster.profile(1).isCurrent);
    EXPECT_FALSE(roster.profile(3).isCurrent);
    roster.saveAll();
    // The flag is the one difference expected in the file, so the name and difficulty of slot 3
    // must come through the save untouched.
    three.isCurrent = false;
    EXPECT_EQ(testsupport::readFile(fileOf(3)), profileBytes(three));
}

TEST_F(PlayerRosterTest, SaveFailingHalfWayKeepsEveryOldFile) {
    PlayerRoster roster;
    roster.profile(0).name = "ann";
    roster.select(0);
    roster.saveAll();
    std::array<std::string, 5> old;
    for (int i = 0; i < 5; ++i) old[i] = testsupport::readFile(fileOf(i));

    roster.profile(0).name = "a much longer name than before";
    roster.profile(0).bestRank = {5, 5, 5, 5};
    safeFileFaults().failWriteAfter = 30;  // breaks off inside every file
    roster.saveAll();
    // The fault is lifted before checking, so the final load runs under normal conditions.
    safeFileFaults() = SafeFileFaults();

    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(testsupport::readFile(fileOf(i)), old[i]) << "slot " << i;
        EXPECT_EQ(testsupport::readFile(fileOf(i) + ".tmp"), "") << "slot " << i;
    }
    EXPECT_EQ(loaded().profile(0).name, "ann");
}

TEST_F(PlayerRosterTest, OutOfRangeValuesAreClampedOnLoad) {
    struct Case {
        std::int32_t difficulty, background, rank;
        std::int32_t wantDifficulty, wantBackground, wantRank;
    };
    const Case cases[] = {
        {3, 21, 5, 3, 21, 5},    // the largest valid values stay
        {0, 0, 0, 0, 0, 0},
        {4, 22, 6, 3, 21, 5},
        {-1, -1, -1, 0, 0, 0},
        {INT_MAX, INT_MAX, INT_MAX, 3, 21, 5},
        {INT_MIN, INT_MIN, INT_MIN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.background << " " << c.rank);
        // Ranks 0 and 2 take the tested value while ranks 1 and 3 stay valid, which shows that
        // each rank is clamped by itself.
        writeSlot(0, profileBytes({"x", 0, false, true, true, c.difficulty, c.background,
                                   {c.rank, 2, c.rank, 1}}));
        // A copy is needed: the roster is a temporary that is gone at the end of this statement.
        const PlayerProfile p = loaded().profile(0);
        EXPECT_EQ(p.difficulty, c.wantDifficulty);
        EXPECT_EQ(p.backgroundIndex, c.wantBackground);
        EXPECT_EQ(p.bestRank, (std::array<std::int32_t, 4>{c.wantRank, 2, c.wantRank, 1}));
    }
}

// Damaged profiles: whatever a file holds, the loaded values are in range and
// a second save writes exactly what the first one did.
TEST(PlayerProfileFuzz, MutatedFilesLoadInRangeAndSaveStably) {
    const std::string valid =
        profileBytes({"Ann Bee", 600123, false, true, false, 2, 17, {5, 4, 0, 3}});
    // Reads the bytes into p, writes p to a second temporary file and returns what was written.
    // After the write ftell gives the size, and the rewind is required before an update stream may
    // switch from writing to reading.
    auto roundTrip = [](const std::string& bytes, PlayerProfile& p) {
        std::FILE* f = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
        p.read(f);
        std::fclose(f);
        f = std::tmpfile();
        p.write(f);
        std::string out(static_cast<std::size_t>(std::ftell(f)), '\0');
        std::rewind(f);
        EXPECT_EQ(std::fread(&out[0], 1, out.size(), f), out.size());
        std::fclose(f);
        return out;
    };
    std::srand(7);
    for (int round = 0; round < 500; ++round) {
        std::string bytes = valid;
        // Counting down to 0 inclusive gives one to four changed bytes. Their positions start at
        // 4, past the magic, because a broken magic would load plain defaults and leave the field
        // checks idle.
        for (int n = std::rand() % 4; n >= 0; --n)
            bytes[4 + std::rand() % (bytes.size() - 4)] = static_cast<char>(std::rand());
        // Any length from 0 to the full size can result, so cuts inside the magic occur as well.
        bytes.resize(std::rand() % (bytes.size() + 1));
        PlayerProfile first;
        std::string saved = roundTrip(bytes, first);
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_GE(first.difficulty, 0);
        EXPECT_LE(first.difficulty, 3);
        EXPECT_GE(first.backgroundIndex, 0);
        EXPECT_LE(first.backgroundIndex, 21);
        for (std::int32_t r : first.bestRank) {
            EXPECT_GE(r, 0);
            EXPECT_LE(r, 5);
        }
        PlayerProfile second;
        // The first save may differ from the damaged input, since values were clamped or zeroed.
        // From then on the bytes must stop changing.
        EXPECT_EQ(roundTrip(saved, second), saved);
    }
}

TEST_F(PlayerRosterTest, SelectMovesTheCurrentMarkAndResetFreesASlot) {
    PlayerRoster roster;
    roster.select(2);
    roster.select(4);
    EXPECT_EQ(roster.currentIndex(), 4);
    EXPECT_FALSE(roster.profile(2).isCurrent);
    EXPECT_FALSE(roster.profile(2).isEmpty);  // a selected slot stays used
    EXPECT_TRUE(roster.profile(4).isCurrent);
    EXPECT_FALSE(roster.profile(4).isEmpty);

    PlayerProfile& p = roster.profile(4);
    p.name = "ann";
    p.playTime = 9;
    p.inProgress = true;
    p.difficulty = 3;
    p.showHowToPlay = false;
    p.backgroundIndex = 7;
    p.bestRank = {1, 2, 3, 4};
    roster.reset(4);
    // p still refers to slot 4, which was reset in place. The slot is now both empty and current:
    // reset clears the profile but leaves the mark where it is.
    expectStored(p, {"empty", 0, true, true, true, 0, 0, {0, 0, 0, 0}});
    EXPECT_FALSE(p.inProgress);
    EXPECT_EQ(roster.currentIndex(), 4);

    // These are the indices just outside 0 to 4. Both calls must ignore them and leave the
    // selection alone.
    for (int bad : {-1, 5}) {
        roster.select(bad);
        roster.reset(bad);
    }
    EXPECT_EQ(roster.currentIndex(), 4);
}

TEST(PlayerRosterAccessor, ReturnsTheSameRosterEveryTime) {
    // Callers share one roster, so a change made through one call is seen through the next.
    EXPECT_EQ(&playerRoster(), &playerRoster());
}

TEST(DifficultyName, NamesTheFourDifficultiesAndNothingElse) {
    const std::pair<std::int32_t, std::string> cases[] = {
        {0, "Easy"}, {1, "Medium"}, {2, "Difficult"}, {3, "Expert"},
        {-1, "?"},   {4, "?"},      {INT_MIN, "?"},   {INT_MAX, "?"},
    };
    for (const auto& [d, name] : cases) EXPECT_EQ(difficultyName(d), name) << d;
}

}  // namespace
