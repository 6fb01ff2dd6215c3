// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle given by the player rather than dealt from a library: read from
// 81 cells (or a small file holding them), checked for exactly one solution,
// graded, and turned into a game to play.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "sudoku/saved_game.h"

struct CustomPuzzle {
    std::array<std::uint8_t, SavedGame::kCells> cells{};  // reading order, 0 = empty
    std::string hardest;  // the hardest technique the puzzle needs, or "" when not graded
};

// The largest puzzle file read; anything bigger is refused unread.
inline constexpr long long kMaxPuzzleFileBytes = 64 * 1024;

// Reads `text` as a puzzle: 81 cells in reading order, each a digit 1-9 or
// '.', '0' or '_' for an empty cell. White space, '|', '-' and '+' may stand
// anywhere between cells, so one line of 81, nine lines of nine, spaced cells
// and framed grids (qqwing's printed layout among them) all read; a leading
// UTF-8 byte order mark is skipped. On failure `error` names the problem in
// one line and false is returned.
bool parsePuzzleText(const std::string& text, CustomPuzzle& puzzle, std::string& error);

// The whole check of a command-line argument: 81 cells, else the path of a
// file holding them, which must be a regular file of at most
// kMaxPuzzleFileBytes (a FIFO, a device, a folder or a larger file is refused
// before anything is read); then exactly one solution, which is graded:
// `hardest` names the hardest technique it needs ("trial and error" when the
// techniques cannot finish it). A relative path is looked up in
// `callerFolder` when that is not "" (the folder a launcher was called from).
// `error` is one line; it names the argument as given, with control
// characters escaped.
bool readCustomPuzzle(const std::string& argument, CustomPuzzle& puzzle, std::string& error,
                      const std::string& callerFolder = "");

// A fresh game of the puzzle: its givens, no entries, no cursor, time 0.
SavedGame customGame(const CustomPuzzle& puzzle);
