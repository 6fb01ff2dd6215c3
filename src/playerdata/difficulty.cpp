// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/difficulty.h"

#include "core/translate.h"

namespace {

// Maps difficulty numbers to names: the table, in the order of the Difficulty enum, holds marked
// English words, and difficultyName translates them at each call.
const char* const kDifficultyNames[kDifficultyCount] = {N_("Easy"), N_("Medium"), N_("Difficult"), N_("Expert")};

}  // namespace

const char* difficultyWords(std::int32_t difficulty) {
    if (difficulty < 0 || difficulty >= kDifficultyCount) return "?";
    return kDifficultyNames[difficulty];
}

const char* difficultyName(std::int32_t difficulty) { return tr(difficultyWords(difficulty)); }
