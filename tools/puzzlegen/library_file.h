// Writing library files and reading them back through the game's own reader.
#pragma once

#include <string>
#include <vector>

#include "puzzlegen/grid.h"

namespace puzzlegen {

// Magic, a zero reserved field, the count, then each puzzle row by row,
// written through a temporary file: a failed write leaves the old library.
bool writeLibrary(const std::string& path, const std::vector<Grid>& puzzles);

// Every puzzle of the file as the game reads it, back in row-major order.
std::vector<Grid> readLibrary(const std::string& path);

}  // namespace puzzlegen
