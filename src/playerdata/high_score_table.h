// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame: the ten fastest solved puzzles over all players and
// difficulties, fastest first, kept in "highscores.dat" in the per-user
// folder. The high scores screen holds one and refreshes its rows after
// loadScores and addScore.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct HighScoreEntry {
    std::string name;            // the player's name when the score was made
    std::uint32_t elapsed = 0;   // solving time in ms; 0 marks a free row
    std::int32_t difficulty = 0; // 0..3 unless the file was damaged
};

class HighScoreTable {
public:
    static constexpr int kRows = 10;
    static constexpr std::uint32_t kMagic = 0xA5743714;
    static constexpr std::uint32_t kDefaultElapsed = 600000;  // ten minutes
    static constexpr const char* kDefaultName = "Quorvane!";

    // Ten rows of empty names at 0 ms; loadScores replaces them.
    HighScoreTable() = default;

    // Default rows, then whatever the file holds; a missing or foreign file
    // keeps the defaults. Names longer than a player's are damaged records.
    void loadScores();
    // Writes the table; a failed save leaves the old file as it was. A file
    // that did not load as a whole table of this game is kept aside first.
    void saveScores() const;
    // Whether a time would enter the table; never for 0.
    bool qualifies(std::uint32_t elapsedMs) const;
    // Inserts below any equal time and saves; the row taken, or -1.
    int addScore(const std::string& name, std::uint32_t elapsedMs, std::int32_t difficulty);

    const std::array<HighScoreEntry, kRows>& scores() const { return rows; }
    const HighScoreEntry& entry(int row) const { return rows.at(row); }

    // "highscores.dat" in the per-user folder.
    static std::string filePath();

private:
    int rowFor(std::uint32_t elapsedMs) const;

    std::array<HighScoreEntry, kRows> rows;
    mutable bool notOwn = false;  // the loaded file was not wholly a table of this game
};
