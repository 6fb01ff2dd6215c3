// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame: for each difficulty the ten fastest solved puzzles over
// all players, fastest first, kept in "halloffame.dat" in the per-user folder.
//
// File layout, big-endian: magic, version, then for each difficulty 0..3 ten
// rows of (name record as readPlayerName reads it, elapsed ms, day). A full
// row has a time; the empty rows of a table come after its full ones and are
// all zeros (an empty name, time 0, day 0), and the times do not fall.
//
// A damaged file reads as far as it is sound: a foreign magic or another
// version gives four empty tables; a file that ends early, or a damaged name
// record, leaves the rows from there on empty; the first row of a table that
// breaks its order (a time below the row above it, a full row after an empty
// one) empties that row and the rest of its table, and the next table is read
// as usual. Bytes after the last row are ignored. Any file that is not byte
// for byte what save() would write for the rows read is kept aside
// (keepAsideOnce) by the next save.
//
// Without a "halloffame.dat" (nothing there, or a FIFO, a folder or an
// unreadable file in its place, which read as missing) the tables come from
// the old shared table "highscores.dat", which is read and never written.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "playerdata/difficulty.h"

struct HallRow {
    std::string name;           // UTF-8, as readPlayerName reads it
    std::uint32_t elapsed = 0;  // ms; 0 marks an empty row
    std::uint32_t day = 0;      // the local day of the solve (days since 1970-01-01); 0 when unknown
};

class HallOfFame {
public:
    static constexpr int kRows = 10;
    static constexpr std::uint32_t kMagic = 0x5648414Cu;  // "VHAL"
    static constexpr std::uint32_t kVersion = 1;
    using Table = std::array<HallRow, kRows>;

    // Four empty tables; load replaces them.
    HallOfFame() = default;

    // Reads "halloffame.dat", or imports "highscores.dat" when there is none:
    // each old row goes to its difficulty's table (rows of another difficulty
    // or of time 0 are dropped, and so are the old table's made-up rows:
    // HighScoreTable::kDefaultName at kDefaultElapsed on difficulty 0), each
    // table sorted fastest first keeping the old order of equal times, day 0.
    // Writes nothing.
    void load();
    // Writes all four tables atomically; a failed save leaves the old file as
    // it was. A file that did not load wholly as ours is kept aside first.
    void save() const;
    // Whether a time would enter the difficulty's table; never for 0 or a
    // difficulty outside 0..3.
    bool qualifies(int difficulty, std::uint32_t elapsedMs) const;
    // Inserts below any equal time and saves; the row taken, or -1. A name
    // the reader would refuse is cut to PlayerProfile::kMaxNameLength
    // characters, bytes that are not UTF-8 left out.
    int add(int difficulty, const std::string& name, std::uint32_t elapsedMs, std::uint32_t day);
    // The difficulty's table; an all-empty one outside 0..3.
    const Table& rows(int difficulty) const;
    // Whether "halloffame.dat" was missing or read wholly as ours at the last load.
    bool loadedWhole() const { return !notOwn; }

    // "halloffame.dat" in the per-user folder, beside HighScoreTable::filePath.
    static std::string filePath();

private:
    std::array<Table, kDifficultyCount> tables;
    mutable bool notOwn = false;  // the loaded file was not wholly a hall of fame of this game
};
