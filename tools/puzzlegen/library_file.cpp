// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzlegen/library_file.h"

#include <cstdio>

#include "playerdata/records.h"
#include "playerdata/safe_file.h"
#include "sudoku/puzzle_library.h"

namespace puzzlegen {

// The lambda only fills the stream it is handed; opening the file and reporting success are left
// to writeFileSafely, whose result is returned unchanged.
bool writeLibrary(const std::string& path, const std::vector<Grid>& puzzles) {
    return writeFileSafely(path, [&puzzles](std::FILE* f) {
        writeU32(f, kPuzzleLibraryMagic);
        writeU32(f, 0);
        writeU32(f, static_cast<std::uint32_t>(puzzles.size()));
        // Cells go out as raw bytes with no separator between puzzles, so a reader can find one
        // only by its index and the fixed grid size.
        for (const Grid& g : puzzles) std::fwrite(g.data(), 1, g.size(), f);
    });
}

std::vector<Grid> readLibrary(const std::string& path) {
    PuzzleLibrary lib(path);
    std::vector<Grid> out(lib.count());
    for (std::uint32_t i = 0; i < lib.count(); ++i) {
        // The caller owns the puzzle returned by read, hence the delete once its cells are copied.
        Puzzle* p = lib.read(static_cast<std::int32_t>(i));
        for (int k = 0; k < kCells; ++k) out[i][k] = static_cast<std::uint8_t>(p->cells[k]);
        delete p;
    }
    return out;
}

std::string libraryDamage(const std::string& path) {
    PuzzleLibrary lib(path);
    if (lib.intact()) return "";
    // Tested before the counts, which mean something only once the file is known to be a library.
    if (!lib.isLibrary()) return "not a puzzle library (missing, unreadable or without the magic)";
    return "the header counts " + std::to_string(lib.storedCount()) + " puzzles, the file holds " +
           std::to_string(lib.recordsPresent()) + " whole records";
}

}  // namespace puzzlegen
