// SPDX-License-Identifier: GPL-3.0-or-later
// Writing library files and reading them back through the game's own reader.
#pragma once

#include <string>
#include <vector>

#include "sudoku/grid.h"

namespace puzzlegen {

using namespace sudoku;  // the grid, solver and grader of the game

// Magic, a zero reserved field, the count, then each puzzle row by row,
// written through a temporary file: a failed write leaves the old library.
bool writeLibrary(const std::string& path, const std::vector<Grid>& puzzles);

// Every puzzle of the file as the game reads it, back in row-major order.
std::vector<Grid> readLibrary(const std::string& path);

// What is wrong with the file as a library ("" when its size is exactly the
// header and the puzzles it counts).
std::string libraryDamage(const std::string& path);

}  // namespace puzzlegen
