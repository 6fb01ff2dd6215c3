// SPDX-License-Identifier: GPL-3.0-or-later
// The four difficulties. The number is stored in profiles and the hall of
// fame and also names the puzzle library file ("data/" + number + ".dat").
#pragma once

#include <cstdint>

enum Difficulty : std::int32_t { kEasy = 0, kMedium = 1, kDifficult = 2, kExpert = 3 };

inline constexpr int kDifficultyCount = 4;

// "Easy", "Medium", "Difficult" or "Expert" in the player's language; "?"
// for any other number, which only a damaged file can hold.
const char* difficultyName(std::int32_t difficulty);
// The same name in English, as marked for translation (for a caption
// translated where it is lettered); "?" as above.
const char* difficultyWords(std::int32_t difficulty);
