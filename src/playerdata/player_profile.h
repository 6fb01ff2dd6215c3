// SPDX-License-Identifier: GPL-3.0-or-later
// One player's record: name, chosen difficulty, best ranks, background cycle
// position, how-to-play preference and the time of the game being played.
// Stored one file per slot; see PlayerProfile::read and write for the layout.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "playerdata/difficulty.h"

struct PlayerProfile {
    static constexpr std::uint32_t kMagic = 0x5070B6F4;
    static constexpr std::int32_t kBackgroundCount = 22;  // backgroundIndex 0..21
    static constexpr std::int32_t kMaxRank = 5;           // bestRank 0..5 stars
    // The longest name the game writes, in characters (what the name entry
    // lets a player type); a longer stored name is a damaged record.
    static constexpr std::uint32_t kMaxNameLength = 14;
    // The most bytes such a name takes in UTF-8.
    static constexpr std::uint32_t kMaxNameBytes = 4 * kMaxNameLength;

    std::string name = "empty";     // "empty" for a free slot
    std::uint32_t playTime = 0;     // ms played on the current game
    bool inProgress = false;        // a game is running; never stored
    bool isEmpty = true;            // the slot holds no player
    std::int32_t difficulty = kEasy;
    bool showHowToPlay = true;      // show the how-to-play screen before a game
    std::int32_t backgroundIndex = 0;
    std::array<std::int32_t, kDifficultyCount> bestRank{};  // indexed by difficulty
    bool isCurrent = false;         // this slot is the current player

    // Back to a free slot; isCurrent is left alone.
    void resetToDefaults();
    // Reads a profile file into a profile that holds the defaults. A foreign
    // file (wrong or missing magic) changes nothing and gives false; a short
    // one, or one whose name record is damaged, gives 0 or false for every
    // field from there on. Out-of-range values of a damaged file are clamped,
    // and `clamped` (when given) tells whether any was.
    bool read(std::FILE* in, bool* clamped = nullptr);
    void write(std::FILE* out) const;

private:
    bool clampToRange();  // true when a value was out of range
};

// A player's name record (readString's layout) as profiles and the hall of
// fame keep it: UTF-8 of at most kMaxNameLength characters. A longer one is
// a damaged record (read as readString reads one); bytes that are not
// UTF-8 are left out. Names of older files, plain ASCII, read as they were.
std::string readPlayerName(std::FILE* in);
