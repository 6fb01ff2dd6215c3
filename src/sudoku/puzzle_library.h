// SPDX-License-Identifier: GPL-3.0-or-later
// Read-only access to a library file of ready-made puzzles, one per difficulty.
//
// File layout, big-endian: magic 0x3BF7CBC8, 4 reserved bytes, the puzzle
// count, then 81 bytes per puzzle, row by row (0 = empty, 1..9 = given).
// Only the header and the one chosen record are ever read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

constexpr std::uint32_t kPuzzleLibraryMagic = 0x3BF7CBC8u;
constexpr int kPuzzleCells = 81;
constexpr long kPuzzleHeaderBytes = 12;

// One puzzle: its givens in reading order, cell k = row k / 9, column k % 9.
struct Puzzle {
    std::int32_t index = 0;
    std::int32_t cells[kPuzzleCells] = {};
};

class PuzzleLibrary {
public:
    // Opens "data/<difficulty>.dat" relative to the working folder.
    explicit PuzzleLibrary(int difficulty);
    // Opens a library file by its path (tools and tests).
    explicit PuzzleLibrary(const std::string& path);
    ~PuzzleLibrary();
    PuzzleLibrary(const PuzzleLibrary&) = delete;
    PuzzleLibrary& operator=(const PuzzleLibrary&) = delete;

    // "data/" + difficulty + ".dat".
    static std::string pathFor(int difficulty);

    // Puzzles in the file: the header's count, but no more than the whole
    // records the file really holds; 0 when the file is missing or foreign.
    std::uint32_t count() const { return count_; }
    // The count the header states; 0 when the file is missing or foreign.
    std::uint32_t storedCount() const { return stored_; }
    // Whole 81-byte records after the header.
    long long recordsPresent() const { return present_; }
    // The file opened and starts with the library magic.
    bool isLibrary() const { return isLibrary_; }
    // A library whose size is exactly the header and the records it counts.
    bool intact() const;

    // A fresh puzzle owned by the caller. Cells that cannot be read, and
    // bytes outside 0..9, are empty.
    Puzzle* read(std::int32_t index) const;

    // An index drawn with rand(), every puzzle equally likely; 0 when empty.
    std::int32_t randomIndex() const;

    // read(randomIndex()).
    Puzzle* readRandom() const { return read(randomIndex()); }

    // Closes the file; safe to call more than once.
    void close();

private:
    void readHeader();

    std::FILE* file_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t stored_ = 0;
    long long present_ = 0;
    long long size_ = 0;
    bool isLibrary_ = false;
};
