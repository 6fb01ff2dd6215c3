// SPDX-License-Identifier: GPL-3.0-or-later
// The history of moves.
#include "sudoku/move.h"

#include <utility>

void History::record(Move move) {
    moves.resize(done);
    moves.push_back(std::move(move));
    done = moves.size();
}
