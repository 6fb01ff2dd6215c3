// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/difficulty.h"

namespace {

const char* const kDifficultyNames[kDifficultyCount] = {"Easy", "Medium", "Difficult", "Expert"};

}  // namespace

const char* difficultyName(std::int32_t difficulty) {
    if (difficulty < 0 || difficulty >= kDifficultyCount) return "?";
    return kDifficultyNames[difficulty];
}
