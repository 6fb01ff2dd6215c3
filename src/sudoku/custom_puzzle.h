// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle given by the player rather than dealt from a library: read from
// 81 characters (or a file holding them), checked for exactly one solution,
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

// Reads `text` as a puzzle: 81 characters, digits with '.' or '0' for an empty
// cell; white space around them is ignored. On failure `error` names the
// problem in one line and false is returned.
bool parsePuzzleText(const std::string& text, CustomPuzzle& puzzle, std::string& error);

// The whole check of a command-line argument: 81 characters, else the path of
// a file holding them; then exactly one solution, which is graded: `hardest`
// names the hardest technique it needs ("trial and error" when the
// techniques cannot finish it). `error` is one line.
bool readCustomPuzzle(const std::string& argument, CustomPuzzle& puzzle, std::string& error);

// A fresh game of the puzzle: its givens, no entries, no cursor, time 0.
SavedGame customGame(const CustomPuzzle& puzzle);
