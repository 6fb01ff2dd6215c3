// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/puzzle_library.h"

#include <algorithm>
#include <cstdlib>

#include "platform/files.h"
#include "playerdata/records.h"

namespace {

constexpr std::uint32_t kMaxPuzzleCount = 0x7FFFFFFFu;

// Reads exactly four bytes big-endian; false on a short read.
bool readFullU32(std::FILE* f, std::uint32_t& value) {
    unsigned char b[4];
    if (std::fread(b, 1, 4, f) != 4) return false;
    value = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) |
            (std::uint32_t(b[2]) << 8) | std::uint32_t(b[3]);
    return true;
}

}  // namespace

PuzzleLibrary::PuzzleLibrary(int difficulty) : PuzzleLibrary(pathFor(difficulty)) {}

PuzzleLibrary::PuzzleLibrary(const std::string& path) {
    file_ = E2::openRegularFile(path);
    if (file_) readHeader();
}

PuzzleLibrary::~PuzzleLibrary() { close(); }

std::string PuzzleLibrary::pathFor(int difficulty) {
    return "data/" + std::to_string(difficulty) + ".dat";
}

void PuzzleLibrary::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void PuzzleLibrary::readHeader() {
    std::uint32_t magic = 0;
    if (!readFullU32(file_, magic) || magic != kPuzzleLibraryMagic) return;
    isLibrary_ = true;
    (void)readU32(file_);  // reserved
    stored_ = readU32(file_);
    size_ = E2::fileSize(file_);
    present_ = size_ > kPuzzleHeaderBytes ? (size_ - kPuzzleHeaderBytes) / kPuzzleCells : 0;
    // A count beyond the records present would deal empty grids. Puzzle
    // indexes are 32-bit signed, so the count also stays within their range;
    // otherwise a random pick could come out negative.
    const long long usable = std::min<long long>({stored_, present_, kMaxPuzzleCount});
    count_ = static_cast<std::uint32_t>(usable);
}

bool PuzzleLibrary::intact() const {
    return isLibrary_ && size_ == kPuzzleHeaderBytes + static_cast<long long>(kPuzzleCells) * stored_;
}

Puzzle* PuzzleLibrary::read(std::int32_t index) const {
    Puzzle* p = new Puzzle;
    p->index = index;
    // A failed seek would leave the stream elsewhere; an empty grid is safer
    // than cells taken from the wrong place.
    const long long offset = kPuzzleHeaderBytes + 81LL * static_cast<std::uint32_t>(index);
    if (!file_ || !E2::seekFile(file_, offset)) return p;
    for (int k = 0; k < kPuzzleCells; ++k) {
        const int c = std::fgetc(file_);
        // A byte above 9 only comes from a damaged file; it reads as empty.
        if (c != EOF && c <= 9) p->cells[k] = c;
    }
    return p;
}

std::int32_t PuzzleLibrary::randomIndex() const {
    // RAND_MAX is 32767 with the Windows C library, so this is rand() / 32768
    // there; dividing by RAND_MAX + 1 keeps the draw below 1 with any library.
    const double unit = std::rand() / (static_cast<double>(RAND_MAX) + 1.0);
    const std::uint32_t index = static_cast<std::uint32_t>(unit * count_);
    // Only an empty library reaches count here, which gives puzzle 0.
    return static_cast<std::int32_t>(index < count_ ? index : count_);
}
