// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/player_statistics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "file_bytes.h"
#include "file_checks.h"
#include "platform/files.h"
#include "platform/os.h"
#include "playerdata/safe_file.h"
#include "test_support.h"
#include "user_folder_test.h"

namespace {

using namespace filebytes;
using filechecks::DifficultyFields;
using filechecks::SolveFields;
using filechecks::StatisticsFields;

// The ceiling at which the 32-bit counters stop, also used as an absurd solve count in a damaged
// file.
constexpr std::uint32_t kMost = UINT32_MAX;

// Turns the class under test into the plain field struct that expectations are written in. The
// result can be described for a comparison or passed to statisticsBytes to build a file.
StatisticsFields fieldsOf(const PlayerStatistics& s) {
    StatisticsFields f;
    f.lastSolveDay = s.lastSolveDay;
    f.streak = s.streak;
    f.longestStreak = s.longestStreak;
    for (int d = 0; d < kDifficultyCount; ++d) {
        const DifficultyStatistics& from = s.byDifficulty[d];
        DifficultyFields& to = f.byDifficulty[d];
        // The empty braces clear the list of solves, which the next loop then fills in the same
        // order, oldest first.
        to = {from.started, from.solved, from.abandoned, from.hints, from.best, {}};
        for (const SolveRecord& r : from.recent) to.recent.push_back({r.elapsed, r.day, r.hints});
    }
    return f;
}

// One line per difficulty and one for the streak, for readable failures.
std::vector<std::string> describe(const StatisticsFields& f) {
    std::vector<std::string> lines = {"last day " + std::to_string(f.lastSolveDay) + ", streak " +
                                      std::to_string(f.streak) + ", longest " + std::to_string(f.longestStreak)};
    for (const DifficultyFields& d : f.byDifficulty) {
        std::string line = std::to_string(d.started) + " started, " + std::to_string(d.solved) + " solved, " +
                           std::to_string(d.abandoned) + " abandoned, " + std::to_string(d.hints) + " hints, best " +
                           std::to_string(d.best) + ", kept";
        for (const SolveFields& r : d.recent)
            line += " " + std::to_string(r.elapsed) + "@" + std::to_string(r.day) + "/" + std::to_string(r.hints);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> describe(const PlayerStatistics& s) { return describe(fieldsOf(s)); }

// ------------------------------------------------------------ in memory

TEST(PlayerStatistics, GamesAreCountedPerDifficulty) {
    PlayerStatistics s;
    for (int i = 0; i < 3; ++i) s.start(kMedium);
    // Both solves fall on day 100, so together they make a streak of 1.
    s.solve(kMedium, 5000, 2, 100);
    s.abandon(kMedium, 3);
    s.solve(kMedium, 4000, 0, 100);
    s.start(kExpert);
    // Unknown difficulties change nothing.
    s.start(-1);
    s.start(kDifficultyCount);
    s.abandon(kDifficultyCount, 9);
    // Day 101 follows day 100, so a solve wrongly accepted here would show as a streak of 2.
    const SolveNews none = s.solve(-1, 10, 9, 101);
    EXPECT_FALSE(none.newBest || none.firstSolve || none.streakGrew || none.streak != 0);
    StatisticsFields want;
    want.lastSolveDay = 100;
    want.streak = 1;
    want.longestStreak = 1;
    // The hints are 2 + 3 + 0 = 5: those of the abandoned game count as well. The abandoned game
    // leaves no solve record, so the list has two entries for three games.
    want.byDifficulty[kMedium] = {3, 2, 1, 5, 4000, {{5000, 100, 2}, {4000, 100, 0}}};
    want.byDifficulty[kExpert].started = 1;
    EXPECT_EQ(describe(s), describe(want));
    EXPECT_EQ(s.byDifficulty[kMedium].last(), 4000u);
    EXPECT_EQ(s.byDifficulty[kEasy].last(), 0u);
}

TEST(PlayerStatistics, AGameNeverCountedAsStartedIsCountedWhenItEnds) {
    PlayerStatistics s;
    // When a game ends, started is raised to at least solved + abandoned. Here it goes from 0 to
    // 1, and the abandon below makes it 2.
    s.solve(kEasy, 1000, 0, 5);  // a game kept from before statistics were kept
    EXPECT_EQ(s.byDifficulty[kEasy].started, 1u);
    s.abandon(kEasy, 0);
    EXPECT_EQ(s.byDifficulty[kEasy].started, 2u);
    // This start brings the count to 3 before the game ends. The solve then makes three ended
    // games, which is no more than were started, so nothing is added.
    s.start(kEasy);
    s.solve(kEasy, 1000, 0, 5);
    EXPECT_EQ(s.byDifficulty[kEasy].started, 3u) << "a counted start is not counted again";
}

TEST(PlayerStatistics, ASolveTellsWhetherItWasTheFirstOrANewBest) {
    struct Step {
        std::uint32_t elapsed;
        bool newBest, firstSolve;
        std::uint32_t best;
    };
    const Step steps[] = {
        {5000, false, true, 5000},  // the first solve is no new best
        {6000, false, false, 5000},
        {5000, false, false, 5000},  // equal is no better
        {4999, true, false, 4999},
        {0, false, false, 4999},  // no time to keep: counted as solved only
    };
    // One object runs through all the steps, so each row depends on the best time left by the rows
    // before it.
    PlayerStatistics s;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.elapsed << " ms");
        const SolveNews news = s.solve(kDifficult, step.elapsed, 0, 10);
        EXPECT_EQ(news.newBest, step.newBest);
        EXPECT_EQ(news.firstSolve, step.firstSolve);
        EXPECT_EQ(s.byDifficulty[kDifficult].best, step.best);
    }
    EXPECT_EQ(s.byDifficulty[kDifficult].solved, 5u);
    // Five solves but four records: the solve with time 0 is counted and not kept, so last() still
    // gives 4999.
    EXPECT_EQ(s.byDifficulty[kDifficult].recent.size(), 4u);
    EXPECT_EQ(s.byDifficulty[kDifficult].last(), 4999u);
}

TEST(PlayerStatistics, TheMedianIsTheMiddleTimeOrTheFasterOfTheTwoMiddleOnes) {
    struct Case {
        std::vector<std::uint32_t> times;
        std::uint32_t median;
    };
    // In sorted order the median is the element at index (n - 1) / 2. The times 4, 1, 3, 2 sort to
    // 1, 2, 3, 4 with 2 and 3 in the middle, and the faster one, 2, is taken.
    const Case cases[] = {
        {{}, 0}, {{7}, 7}, {{3, 9, 1}, 3}, {{4, 1, 3, 2}, 2}, {{20, 10, 20, 10}, 10}, {{5, 5, 9}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.times));
        DifficultyStatistics d;
        for (std::uint32_t t : c.times) d.recent.push_back({t, 1, 0});
        EXPECT_EQ(d.median(), c.median);
        // last() goes by order of arrival, not by size: for 3, 9, 1 it is 1 while the median is 3.
        EXPECT_EQ(d.last(), c.times.empty() ? 0 : c.times.back());
    }
}

TEST(PlayerStatistics, AHundredSolvesAreKeptAndTheBestEver) {
    PlayerStatistics s;
    // The fastest solve comes first so that it is also the first to leave the list. The best time
    // must therefore be stored separately and not worked out from the kept solves.
    s.solve(kEasy, 1000, 0, 1);
    for (std::uint32_t i = 0; i < 150; ++i) s.solve(kEasy, 2000 + i, i % 3, 2);
    const DifficultyStatistics& d = s.byDifficulty[kEasy];
    // Of 151 solves the first 51 are gone: the one of 1000 and those from 2000 to 2049. The list
    // runs from 2050 to 2149, whose middle pair is 2099 and 2100.
    ASSERT_EQ(d.recent.size(), PlayerStatistics::kKeptSolves);
    EXPECT_EQ(d.recent.front().elapsed, 2050u) << "the oldest go first";
    EXPECT_EQ(d.recent.back().elapsed, 2149u);
    EXPECT_EQ(d.best, 1000u);
    EXPECT_EQ(d.median(), 2099u);
    EXPECT_EQ(d.solved, 151u);
}

TEST(PlayerStatistics, TheStreakCountsDaysInARowWithASolve) {
    struct Step {
        const char* what;
        std::uint32_t day;
        std::uint32_t newsStreak;
        bool grew;
        std::uint32_t lastDay, streak, longest;
    };
    // The steps build on one another. A streak grows only when the day is exactly one after the
    // last solve day; a gap or an earlier day starts it again at 1 and leaves the longest alone.
    // Day 0 means unknown: the news then reports streak 0, while the stored day and streak stay as
    // they were, so day 92 can still follow day 91.
    const Step steps[] = {
        {"first solve", 100, 1, true, 100, 1, 1},
        {"same day", 100, 1, false, 100, 1, 1},
        {"next day", 101, 2, true, 101, 2, 2},
        {"and the next", 102, 3, true, 102, 3, 3},
        {"that day again", 102, 3, false, 102, 3, 3},
        {"after a gap", 105, 1, false, 105, 1, 3},
        {"next day again", 106, 2, true, 106, 2, 3},
        {"the clock set back", 90, 1, false, 90, 1, 3},
        {"next day from there", 91, 2, true, 91, 2, 3},
        {"day unknown", 0, 0, false, 91, 2, 3},
        {"next day after the unknown one", 92, 3, true, 92, 3, 3},
        {"a longest streak", 93, 4, true, 93, 4, 4},
    };
    PlayerStatistics s;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const SolveNews news = s.solve(kMedium, 1000, 0, step.day);
        EXPECT_EQ(news.streak, step.newsStreak);
        EXPECT_EQ(news.streakGrew, step.grew);
        EXPECT_EQ(s.lastSolveDay, step.lastDay);
        EXPECT_EQ(s.streak, step.streak);
        EXPECT_EQ(s.longestStreak, step.longest);
    }
    struct Today {
        std::uint32_t day, streak;
    };
    // The last solve was on day 93 with a streak of 4. It still stands on day 94, since a solve
    // that day could continue it, and is lost on day 95. A today before the last solve day, or an
    // unknown one, gives 0.
    for (const Today& t : {Today{93, 4}, Today{94, 4}, Today{95, 0}, Today{92, 0}, Today{0, 0}})
        EXPECT_EQ(s.currentStreak(t.day), t.streak) << "today " << t.day;
    // With no solve the last day is 0, and day 1 would look like the day after it. The unknown day
    // must not be taken for yesterday.
    EXPECT_EQ(PlayerStatistics().currentStreak(1), 0u) << "never solved";
}

TEST(PlayerStatistics, CountersStopAtTheirLargestValue) {
    PlayerStatistics s;
    DifficultyStatistics& d = s.byDifficulty[kExpert];
    d.started = kMost;
    d.solved = kMost - 1;
    // Adding 5 hints to this value with plain 32-bit arithmetic would wrap round to 3.
    d.hints = kMost - 1;
    s.start(kExpert);
    s.solve(kExpert, 10, 5, 11);
    s.solve(kExpert, 10, 5, 11);
    // solved and abandoned together now exceed 32 bits, yet started has to stay at its ceiling and
    // not be set from a wrapped sum.
    s.abandon(kExpert, kMost);
    EXPECT_EQ(d.started, kMost);
    EXPECT_EQ(d.solved, kMost);
    EXPECT_EQ(d.hints, kMost);
    EXPECT_EQ(d.abandoned, 1u);
    // Day 12 follows the last solve on day 11, so the streak would normally grow. At the ceiling
    // it cannot, and streakGrew has to say so.
    s.streak = s.longestStreak = kMost;
    const SolveNews news = s.solve(kExpert, 10, 0, 12);
    EXPECT_EQ(s.streak, kMost);
    EXPECT_EQ(news.streak, kMost);
    EXPECT_FALSE(news.streakGrew);
}

TEST(PlayerStatistics, TheLocalDayCountsFromTheFirstOfJanuary1970) {
    struct Case {
        const char* zone;
        std::time_t t;
        std::uint32_t day;
    };
    const std::time_t day19000 = 19000LL * 86400;
    // In a POSIX TZ value the sign is reversed: "UTC-14" is fourteen hours ahead of UTC. One hour
    // before day 19000 in UTC is thus 13:00 on day 19000 there. For "UTC+12", eleven hours into
    // day 19000 is still 23:00 on day 18999. Times before 1970 give 0, the same as an unknown day.
    const Case cases[] = {
        {"UTC0", 86400, 1},
        {"UTC0", day19000 + 86399, 19000},
        {"UTC0", 19783LL * 86400, 19783},  // 2024-03-01, after a leap day
        {"UTC0", 11016LL * 86400 + 43200, 11016},  // 2000-02-29
        {"UTC-14", day19000 - 3600, 19000},  // fourteen hours ahead: already the next day
        {"UTC+12", day19000 + 11 * 3600, 18999},  // twelve hours behind: still the day before
        {"UTC0", 0, 0},  // 1970-01-01 itself reads as unknown
        {"UTC0", -3 * 86400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << ", " << c.t);
        {
            // tzset makes the C library read TZ again after it changes. The inner block ends the
            // life of this variable before the second tzset, so that call picks up TZ as it stands
            // without the zone of this case.
            testsupport::ScopedVariable zone("TZ", c.zone);
            tzset();
            EXPECT_EQ(localDay(c.t), c.day);
        }
        tzset();
    }
}

// ------------------------------------------------------------ the files

// Starts and ends with an empty per-user folder.
class StatisticsFilesTest : public EmptyUserFolderTest {
protected:
    static std::string file(int slot) { return testsupport::readFile(StatisticsFiles::filePath(slot)); }
    // Writes raw bytes past the class under test, which lets a test plant damaged files.
    static void put(int slot, const std::string& bytes) {
        ASSERT_TRUE(testsupport::writeFile(StatisticsFiles::filePath(slot), bytes));
    }

    StatisticsFiles files;
};

TEST_F(StatisticsFilesTest, EachNoteIsKeptAtOnceAndSeenAfterARestart) {
    files.noteStarted(2, kMedium);
    EXPECT_TRUE(files.noteSolved(2, kMedium, 5000, 1, 200).firstSolve);
    files.noteStarted(2, kMedium);
    files.noteAbandoned(2, kMedium, 2);
    // A new object stands in for a restart: what it loads can only come from the file.
    StatisticsFiles restarted;
    StatisticsFields want;
    want.lastSolveDay = 200;
    want.streak = want.longestStreak = 1;
    // Two starts, one solve and one abandoned game, with 1 + 2 = 3 hints.
    want.byDifficulty[kMedium] = {2, 1, 1, 3, 5000, {{5000, 200, 1}}};
    EXPECT_EQ(describe(restarted.load(2)), describe(want));
    EXPECT_EQ(file(2), statisticsBytes(want));
    // Every note reads the file first: two objects count into the same file.
    restarted.noteStarted(2, kMedium);
    files.noteStarted(2, kMedium);
    // Day 201 follows the solve on day 200, which came through the other object. A streak of 2
    // proves that this object read it from the file.
    const SolveNews news = restarted.noteSolved(2, kMedium, 4000, 0, 201);
    EXPECT_TRUE(news.newBest);
    EXPECT_FALSE(news.firstSolve);
    EXPECT_EQ(news.streak, 2u);
    EXPECT_TRUE(news.streakGrew);
    // Each object added one start to the two already in the file. Had either written back an older
    // copy, one of them would be lost.
    EXPECT_EQ(files.load(2).byDifficulty[kMedium].started, 4u);
    // Notes for slot 2 must not create files for the other players.
    for (int slot : {0, 1, 3, 4}) EXPECT_FALSE(E2::entryExists(StatisticsFiles::filePath(slot))) << slot;
}

TEST_F(StatisticsFilesTest, UnknownSlotsAndDifficultiesWriteNothing) {
    struct Case {
        int slot, difficulty;
    };
    // Each case has one bad value beside a good one, so the slot and the difficulty are each
    // checked alone.
    for (const Case& c : {Case{-1, 0}, Case{5, 0}, Case{INT_MIN, 0}, Case{0, -1}, Case{0, kDifficultyCount}}) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", difficulty " << c.difficulty);
        files.noteStarted(c.slot, c.difficulty);
        files.noteAbandoned(c.slot, c.difficulty, 1);
        // Time and day are valid here, so nothing but the slot or difficulty can be the reason for
        // the empty news.
        const SolveNews news = files.noteSolved(c.slot, c.difficulty, 100, 1, 7);
        EXPECT_FALSE(news.firstSolve || news.newBest || news.streak != 0);
        EXPECT_EQ(describe(files.load(c.slot)), describe(StatisticsFields()));
        EXPECT_FALSE(E2::entryExists(StatisticsFiles::filePath(c.slot)));
    }
    for (int slot = 0; slot < 5; ++slot) EXPECT_FALSE(E2::entryExists(StatisticsFiles::filePath(slot))) << slot;
}

TEST_F(StatisticsFilesTest, AFileOfAHundredSolvesDropsItsOldestForTheNext) {
    PlayerStatistics s;
    s.solve(kEasy, 1000, 0, 1);
    // With the solve before the loop this makes exactly 100 records, on days 1 to 100, and a
    // streak of 100.
    for (std::uint32_t i = 0; i < 99; ++i) s.solve(kEasy, 2000 + i, 1, 2 + i);
    put(0, statisticsBytes(fieldsOf(s)));
    // Day 101 carries the streak read from the file on to 101. The record of 1000 is dropped to
    // make room, and the best time outlives it.
    files.noteSolved(0, kEasy, 3000, 0, 101);
    const PlayerStatistics after = files.load(0);
    EXPECT_EQ(after.byDifficulty[kEasy].recent.size(), PlayerStatistics::kKeptSolves);
    EXPECT_EQ(after.byDifficulty[kEasy].recent.front().elapsed, 2000u);
    EXPECT_EQ(after.byDifficulty[kEasy].best, 1000u);
    EXPECT_EQ(after.longestStreak, 101u);
    EXPECT_FALSE(E2::entryExists(damagedPath(StatisticsFiles::filePath(0)))) << "a full list is sound";
}

// Damage to a statistics file: what is sound is kept, the rest reads as no
// games, and the next note keeps the file aside before writing a sound one.
TEST_F(StatisticsFilesTest, DamagedFilesReadAsFarAsTheyAreSound) {
    StatisticsFields sound;
    sound.lastSolveDay = 300;
    sound.streak = 2;
    sound.longestStreak = 5;
    sound.byDifficulty[kEasy] = {4, 2, 1, 3, 900, {{1000, 299, 1}, {900, 300, 2}}};
    sound.byDifficulty[kMedium] = {1, 0, 0, 0, 0, {}};
    sound.byDifficulty[kDifficult] = {3, 1, 0, 0, 700, {{700, 250, 0}}};
    const std::string bytes = statisticsBytes(sound);
    // The header takes 20 bytes: magic, version, last solve day, streak and longest streak. Each
    // difficulty then has six counters in 24 bytes, with the best time at +16 and the number of
    // records at +20, followed by 12 bytes per record. That puts the four blocks at 20, 68, 92 and
    // 128, and the file ends at 152.
    const std::size_t easy = 20, medium = easy + 24 + 2 * 12, difficult = medium + 24, expert = difficult + 24 + 12;
    ASSERT_EQ(bytes.size(), expert + 24);
    // Overwrites one 32-bit field and keeps the length, so every other field stays at its offset.
    auto changed = [&](std::size_t at, std::uint32_t value) { return bytes.substr(0, at) + u32(value) + bytes.substr(at + 4); };
    // Applies a change to a copy of the sound fields, so each case states only what the damage
    // costs.
    auto with = [&](auto change) {
        StatisticsFields f = sound;
        change(f);
        return f;
    };
    struct Case {
        const char* what;
        std::string bytes;
        StatisticsFields expected;
    };
    // Counters that disagree are raised or lowered to fit the evidence. With started set to 1, two
    // solved and one abandoned game make it 3; a best of 950 gives way to the kept solve of 900.
    // Cut counters keep their whole fields, so in the Difficult block started and solved remain.
    // An empty pair of braces means that the file yields no games at all.
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"magic only", bytes.substr(0, 4), {}},
        {"foreign magic", u32(kProfileMagic) + bytes.substr(4), {}},
        {"another version", changed(4, 2), {}},
        {"cut inside a solve record", bytes.substr(0, easy + 24 + 12 + 6),
         with([](StatisticsFields& f) {
             // The cut is at byte 62, six bytes into the second Easy record. The first record is
             // whole and stays; the blocks behind the cut are gone.
             f.byDifficulty[kEasy].recent.pop_back();
             f.byDifficulty[kMedium] = f.byDifficulty[kDifficult] = {};
         })},
        {"cut inside the counters", bytes.substr(0, difficult + 8 + 2),
         with([](StatisticsFields& f) { f.byDifficulty[kDifficult] = {3, 1, 0, 0, 0, {}}; })},
        {"a count above a hundred", changed(easy + 20, 101),
         with([](StatisticsFields& f) {
             // Blocks have no fixed position, so without a believable record count the next one
             // cannot be found. The Easy counters before the count are kept, and the later
             // difficulties read as empty.
             f.byDifficulty[kEasy].recent.clear();
             f.byDifficulty[kMedium] = f.byDifficulty[kDifficult] = {};
         })},
        {"a count of 2^32 - 1", changed(medium + 20, kMost),
         with([](StatisticsFields& f) { f.byDifficulty[kDifficult] = {}; })},
        {"a count beyond the end of the file", changed(expert + 20, 5), sound},
        {"bytes after the last record", bytes + "xyz", sound},
        {"a solve of time 0", changed(difficult + 24, 0),
         with([](StatisticsFields& f) { f.byDifficulty[kDifficult].recent.clear(); })},
        {"more games ended than started", changed(easy, 1),
         with([](StatisticsFields& f) { f.byDifficulty[kEasy].started = 3; })},
        {"fewer solved than kept", changed(difficult + 4, 0), sound},
        {"a best slower than a kept solve", changed(easy + 16, 950), sound},
        {"no best with solves kept", changed(difficult + 16, 0), sound},
        {"a streak without a last solve day", changed(8, 0),
         with([](StatisticsFields& f) { f.lastSolveDay = f.streak = 0; })},
        {"a last solve day without a streak", changed(12, 0), with([](StatisticsFields& f) { f.streak = 1; })},
        {"a streak longer than the longest", changed(16, 1), with([](StatisticsFields& f) { f.longestStreak = 2; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed for each case, because the case before it left a damaged copy beside the file.
        clearUserFolder();
        put(1, c.bytes);
        EXPECT_EQ(describe(files.load(1)), describe(c.expected));
        files.noteStarted(1, kExpert);
        // The copy set aside must hold the damaged bytes unchanged, including the parts that could
        // not be read.
        EXPECT_EQ(testsupport::readFile(damagedPath(StatisticsFiles::filePath(1))), c.bytes);
        StatisticsFields onDisk;
        // A separate parser from the test helpers has to accept the new file, so a reader and
        // writer that share a mistake do not pass.
        EXPECT_TRUE(filechecks::parseStatistics(file(1), onDisk));
        StatisticsFields after = c.expected;
        after.byDifficulty[kExpert].started += 1;
        EXPECT_EQ(describe(onDisk), describe(after));
    }
    SCOPED_TRACE("as the game writes it");
    clearUserFolder();
    put(1, bytes);
    files.noteStarted(1, kExpert);
    // The counterpart to the cases above: a sound file is updated without a copy being put aside.
    EXPECT_FALSE(E2::entryExists(damagedPath(StatisticsFiles::filePath(1))));
    StatisticsFields after = sound;
    after.byDifficulty[kExpert].started = 1;
    EXPECT_EQ(file(1), statisticsBytes(after));
}

TEST_F(StatisticsFilesTest, AFolderOrAnUnreadableFileInItsPlaceCountsNothingAndIsLeftAlone) {
    const std::string path = StatisticsFiles::filePath(3);
    // A folder at this path can be neither read nor replaced as a file.
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    files.noteStarted(3, kEasy);
    // The news is still worked out, from empty statistics, so the player sees a streak of 1
    // although nothing is stored.
    EXPECT_EQ(files.noteSolved(3, kEasy, 100, 0, 9).streak, 1u);
    EXPECT_EQ(describe(files.load(3)), describe(StatisticsFields()));
    struct stat st{};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));

    testsupport::removeTree(path);
    files.noteStarted(3, kEasy);
    const std::string kept = file(3);
    // Unlike a damaged file, one that cannot be read may hold good counts. It must therefore not
    // be replaced by statistics that start from nothing.
    safeFileFaults().failReadOf = path;
    EXPECT_TRUE(files.noteSolved(3, kEasy, 100, 0, 9).firstSolve);
    files.reset(3);
    EXPECT_EQ(file(3), kept) << "neither written over nor removed";
}

TEST_F(StatisticsFilesTest, DeletingAPlayerStartsTheirStatisticsAfresh) {
    files.noteSolved(1, kEasy, 100, 0, 9);
    files.noteSolved(2, kEasy, 100, 0, 9);
    files.reset(2);
    // Slots -1 and 5 lie just outside the range and must have no effect on any player.
    files.reset(-1);
    files.reset(5);
    EXPECT_FALSE(E2::entryExists(StatisticsFiles::filePath(2)));
    // A second solve for this player would report false here, so true shows that the old counts
    // are gone.
    EXPECT_TRUE(files.noteSolved(2, kEasy, 200, 0, 9).firstSolve);
    EXPECT_EQ(files.load(1).byDifficulty[kEasy].solved, 1u) << "other players keep theirs";
    protectFileQuietly(StatisticsFiles::filePath(1));
    files.reset(1);
    EXPECT_TRUE(E2::entryExists(StatisticsFiles::filePath(1))) << "a protected file is not removed";
}

}  // namespace
