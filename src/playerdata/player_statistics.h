// SPDX-License-Identifier: GPL-3.0-or-later
// Each player's statistics: games started, solved and abandoned per
// difficulty, the hints they took, the best and the latest solving times,
// and the streak of days with a solve. One file per player slot
// ("stats0.dat" ... "stats4.dat" beside the profiles), read, changed and
// written back at each game's start and end.
//
// File layout, big-endian: magic, version, lastSolveDay, streak,
// longestStreak, then per difficulty 0..3: started, solved, abandoned, hints,
// best, a count n of at most kKeptSolves and n records of (elapsed, day,
// hints), oldest first.
//
// A damaged file reads as far as it is sound: a foreign magic or another
// version reads as no games at all; a file that ends early gives 0 for every
// field from there on (a solve record cut short is left out); a count above
// kKeptSolves ends the reading, keeping that difficulty's counters without
// its solves and leaving the later difficulties empty; bytes after the last
// record are ignored. Then what no run of games can give is set right: a
// solve record of time 0 is left out, started is raised to solved +
// abandoned and solved to the kept solves, best lowered to the fastest kept
// solve, the streak made 0 without a last solve day and at least 1 with one,
// longestStreak raised to the streak. A file that is not byte for byte what
// writeStatistics writes for what was read is kept aside by the next write.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "playerdata/difficulty.h"

struct SolveRecord {
    std::uint32_t elapsed = 0;  // ms, never 0
    std::uint32_t day = 0;      // local day of the solve (see localDay); 0 when unknown
    std::uint32_t hints = 0;
};

// Counters stop at their largest value instead of wrapping.
struct DifficultyStatistics {
    std::uint32_t started = 0, solved = 0, abandoned = 0;  // started >= solved + abandoned
    std::uint32_t hints = 0;          // hints used in games that ended (solved or abandoned)
    std::uint32_t best = 0;           // fastest solve ever, ms; 0 none
    std::vector<SolveRecord> recent;  // the latest timed solves, oldest first, at most PlayerStatistics::kKeptSolves

    // The latest solve's time; 0 none.
    std::uint32_t last() const;
    // The middle time of `recent`; of an even count the faster of the two
    // middle ones, so it is always a time the player made. 0 none.
    std::uint32_t median() const;
};

// What a solve changed, for the celebration.
struct SolveNews {
    bool newBest = false;      // faster than every earlier solve at this difficulty (false for the first solve)
    bool firstSolve = false;   // the first solve at this difficulty
    std::uint32_t streak = 0;  // days in a row with a solve, today included; 0 when the day is unknown
    bool streakGrew = false;   // the first solve of its day, and the streak is longer than it was
};

struct PlayerStatistics {
    static constexpr std::uint32_t kMagic = 0x56535441u;  // "VSTA"
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::size_t kKeptSolves = 100;

    std::array<DifficultyStatistics, kDifficultyCount> byDifficulty;
    std::uint32_t lastSolveDay = 0;  // 0: never
    std::uint32_t streak = 0;        // as of lastSolveDay
    std::uint32_t longestStreak = 0;

    // A difficulty outside 0..3 changes nothing in each of these.
    void start(int difficulty);
    // A game given up with `hints` used; also counts it as started if it
    // never was (a game kept from before statistics were kept).
    void abandon(int difficulty, std::uint32_t hints);
    // A solve on `day` (localDay); counted as started if it never was. The
    // streak goes on if `day` follows lastSolveDay, stays on lastSolveDay and
    // starts at 1 on any other day (later, or earlier after the clock went
    // back). A time of 0 counts the solve without keeping a time; a day of 0
    // (unknown) leaves the streak alone.
    SolveNews solve(int difficulty, std::uint32_t elapsedMs, std::uint32_t hints, std::uint32_t day);
    // The streak if lastSolveDay is today or yesterday, else 0.
    std::uint32_t currentStreak(std::uint32_t today) const;
};

// Reads a statistics file from the stream into `stats`, as the layout above
// says; false when it was not wholly a file writeStatistics would write.
bool readStatistics(std::FILE* in, PlayerStatistics& stats);
void writeStatistics(std::FILE* out, const PlayerStatistics& stats);

// The per-slot files. Each note reads the file, changes it and writes it
// back at once (as PlayerDeals::next does), so a crash or a restart loses
// nothing and a game is counted once. A slot outside 0..4 or a difficulty
// outside 0..3 changes nothing and writes nothing. A missing file, or a
// FIFO, folder or unreadable file in its place, reads as no games; an
// unreadable one is never written over (openDataFile protects it).
class StatisticsFiles {
public:
    PlayerStatistics load(int slot) const;
    void noteStarted(int slot, int difficulty);
    void noteAbandoned(int slot, int difficulty, std::uint32_t hints);
    SolveNews noteSolved(int slot, int difficulty, std::uint32_t elapsedMs, std::uint32_t hints,
                         std::uint32_t day);
    // Deleting a player: the slot's file is removed, unless it is protected.
    void reset(int slot);

    // "stats" + slot + ".dat" in the per-user folder.
    static std::string filePath(int slot);
};

// The program's statistics files, created on first use and kept until exit.
StatisticsFiles& statisticsFiles();

// Days since 1970-01-01 of the local date at `t`; 0, which reads as
// unknown, up to 1970-01-01 and when the date cannot be told.
std::uint32_t localDay(std::time_t t);
// localDay of now.
std::uint32_t today();
