// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a puzzle library: the header gives a count no larger than the
// index range, and puzzles 0, the last one and a random one hold exactly the
// file's cell bytes that are there and are 0..9, transposed, and 0 elsewhere.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "sudoku/puzzle_library.h"

namespace {

std::string libraryPath;

void checkPuzzle(const PuzzleLibrary& lib, std::int32_t index, const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<Puzzle> p(lib.read(index));
    FUZZ_CHECK(p->index == index);
    const std::uint64_t start = kPuzzleHeaderBytes + 81ull * static_cast<std::uint32_t>(index);
    for (int k = 0; k < kPuzzleCells; ++k) {
        const std::uint64_t at = start + k;
        const int stored = at < size ? data[at] : 0;
        FUZZ_CHECK(p->cells[k] == (stored <= 9 ? stored : 0));
    }
}

std::uint32_t headerCount(const std::uint8_t* data, std::size_t size) {
    if (size < 12) return 0;
    auto be = [&](std::size_t at) {
        return (std::uint32_t(data[at]) << 24) | (std::uint32_t(data[at + 1]) << 16) |
               (std::uint32_t(data[at + 2]) << 8) | std::uint32_t(data[at + 3]);
    };
    if (be(0) != kPuzzleLibraryMagic) return 0;
    // No more than the whole records present, and within a signed index.
    const std::uint64_t present = (size - 12) / 81;
    std::uint64_t count = be(8);
    if (count > present) count = present;
    return count > 0x7FFFFFFFu ? 0x7FFFFFFFu : static_cast<std::uint32_t>(count);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    libraryPath = fuzzsupport::useTempUserFolder() + "/library.dat";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::writeFile(libraryPath, data, size);
    PuzzleLibrary lib(libraryPath);
    FUZZ_CHECK(lib.count() == headerCount(data, size));
    checkPuzzle(lib, 0, data, size);
    if (lib.count() > 0) checkPuzzle(lib, static_cast<std::int32_t>(lib.count() - 1), data, size);
    std::srand(static_cast<unsigned>(size));
    const std::int32_t pick = lib.randomIndex();
    FUZZ_CHECK(pick >= 0);
    FUZZ_CHECK(lib.count() == 0 ? pick == 0 : static_cast<std::uint32_t>(pick) < lib.count());
    checkPuzzle(lib, pick, data, size);
    return 0;
}
