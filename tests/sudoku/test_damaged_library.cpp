// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged and foreign puzzle library files: every one opens, gives a count
// and yields puzzles whose cells are all empty or a digit 1..9.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "sudoku/puzzle_library.h"
#include "test_support.h"

namespace {

// Builds small library files byte by byte, opens each through PuzzleLibrary and checks the counts
// and cells that come back. A file is a 12-byte header of three big-endian words (magic, a zero,
// the record count), then records of 81 raw bytes. Tests join be32 and digitsRecord into such
// bytes, the fixture writes them to its own temporary folder, and cellsOf turns expected and read
// grids into vectors that compare as a whole.
const char kPng[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0";

// Most significant byte first whatever the host's byte order: be32(2) gives the bytes 00 00 00 02.
std::string be32(std::uint32_t v) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
    return s;
}

// Raw values 0 to 9, not digit characters; seed 1 starts 1, 8, 5, 2, 9. Records whose seeds differ
// by 1 to 9 differ in every cell, so a record read from the wrong place cannot pass for the right
// one.
std::string digitsRecord(int seed) {
    std::string r;
    for (int k = 0; k < kPuzzleCells; ++k) r.push_back(static_cast<char>((k * 7 + seed) % 10));
    return r;
}

// The record as the board sees it: in its own order, or empty when `present` is false.
std::vector<int> cellsOf(const std::string& record, bool present) {
    std::vector<int> cells(kPuzzleCells, 0);
    if (present)
        for (int k = 0; k < kPuzzleCells; ++k) cells[k] = record[k];
    return cells;
}

std::vector<int> cellsOf(const Puzzle& p) { return std::vector<int>(p.cells, p.cells + kPuzzleCells); }

// ASSERT_TRUE returns from this helper only, at the first bad cell; the calling test goes on.
void expectCellsInFormat(const Puzzle& p) {
    for (int v : p.cells) ASSERT_TRUE(v >= 0 && v <= 9) << v;
}

class DamagedLibrary : public testing::Test {
protected:
    void SetUp() override { dir = testsupport::makeTempDir("damaged-library"); }
    void TearDown() override { testsupport::removeTree(dir); }
    std::string write(const std::string& bytes) {
        const std::string path = dir + "/lib.dat";
        // EXPECT rather than ASSERT, since a fatal assertion cannot return from a function that
        // has a result.
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
    std::string dir;
};

TEST_F(DamagedLibrary, TruncatedAtEveryFieldBoundary) {
    const std::string a = digitsRecord(1), b = digitsRecord(4);
    const std::string bytes = be32(kPuzzleLibraryMagic) + be32(0) + be32(2) + a + b;
    struct Case {
        std::size_t length;
        std::uint32_t count;
        bool first, second;  // records that are there in full
    };
    // Lengths 0 to 8 cut the header short. At 12 the header says 2 but no record follows, so the
    // count is 0; at 93 one record is whole, at 174 both are.
    const Case cases[] = {
        {0, 0, false, false},   {4, 0, false, false},        {8, 0, false, false},
        {12, 0, false, false},  {12 + 81, 1, true, false},   {bytes.size(), 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length);
        PuzzleLibrary lib(write(bytes.substr(0, c.length)));
        EXPECT_EQ(lib.count(), c.count);
        // The caller owns what read returns. An index past the count must still give a Puzzle, as
        // both are dereferenced below.
        std::unique_ptr<Puzzle> p0(lib.read(0)), p1(lib.read(1));
        EXPECT_EQ(cellsOf(*p0), cellsOf(a, c.first));
        EXPECT_EQ(cellsOf(*p1), cellsOf(b, c.second));
    }
}

TEST_F(DamagedLibrary, HugeCountPicksOnlyNonNegativeIndexes) {
    const std::string rec = digitsRecord(2);
    // The largest 32-bit signed value, the first count that turns negative as an int, and the one
    // that becomes -1.
    for (std::uint32_t count : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(count);
        PuzzleLibrary lib(write(be32(kPuzzleLibraryMagic) + be32(0) + be32(count) + rec));
        EXPECT_EQ(lib.count(), 1u);  // the one record present, so every game gets it
        // storedCount keeps the header's number, while count is held down to the records present.
        EXPECT_EQ(lib.storedCount(), count);
        EXPECT_FALSE(lib.intact());
        for (unsigned seed = 0; seed < 50; ++seed) {
            std::srand(seed);
            std::unique_ptr<Puzzle> p(lib.readRandom());
            ASSERT_EQ(p->index, 0);
            EXPECT_EQ(cellsOf(*p), cellsOf(rec, true));
        }
        std::unique_ptr<Puzzle> first(lib.read(0));
        EXPECT_EQ(cellsOf(*first), cellsOf(rec, true));
    }
}

TEST_F(DamagedLibrary, OnlyAFileOfExactlyTheCountedRecordsIsIntact) {
    const std::string head = be32(kPuzzleLibraryMagic) + be32(0);
    const std::string a = digitsRecord(3);
    struct Case {
        const char* what;
        std::string bytes;
        std::uint32_t count;
        // Whole records in the file, whatever the header says: with a count of 1 and two records,
        // count is 1 and this is 2. The three bytes "xyz" add no record but still make the file
        // not intact.
        long long present;
        bool intact;
    } cases[] = {
        {"exact", head + be32(2) + a + a, 2, 2, true},
        {"empty library", head + be32(0), 0, 0, true},
        {"count above the records", head + be32(3) + a + a, 2, 2, false},
        {"records beyond the count", head + be32(1) + a + a, 1, 2, false},
        {"part of a record after them", head + be32(1) + a + "xyz", 1, 1, false},
        {"foreign", std::string(kPng, sizeof kPng - 1), 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PuzzleLibrary lib(write(c.bytes));
        EXPECT_EQ(lib.count(), c.count);
        EXPECT_EQ(lib.recordsPresent(), c.present);
        EXPECT_EQ(lib.intact(), c.intact);
    }
}

TEST_F(DamagedLibrary, ForeignFilesGiveCountZeroAndCellsInTheFormat) {
    std::string text;  // a puzzle written as digit characters, one row a line
    for (int row = 0; row < 9; ++row) text += "530070000\n";
    // The first case has a count of 1 and a full record, so its first four bytes alone must bring
    // the count to 0. In the last, the literal is split after \x06 because the hex escape would
    // otherwise take in the "e"; the explicit length 18 keeps the zero bytes.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"byte-swapped magic", "\xC8\xCB\xF7\x3B" + be32(0) + be32(1) + digitsRecord(0)},
        {"text puzzle", text},
        {"picture", std::string(kPng, sizeof kPng - 1)},
        {"profile", std::string("\x50\x70\xB6\xF4\0\0\0\0\0\0\0\x06" "empty\0", 18) + std::string(63, '\0')},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        PuzzleLibrary lib(write(bytes));
        EXPECT_EQ(lib.count(), 0u);
        // With a count of 0 there is no range to draw from, yet a Puzzle with index 0 must come
        // back.
        std::unique_ptr<Puzzle> p(lib.readRandom());
        EXPECT_EQ(p->index, 0);
        expectCellsInFormat(*p);
    }
    // Digit characters and line ends are bytes above 9: the text reads as an empty grid.
    PuzzleLibrary lib(write(text));
    std::unique_ptr<Puzzle> p(lib.read(0));
    EXPECT_EQ(cellsOf(*p), std::vector<int>(kPuzzleCells, 0));
}

TEST_F(DamagedLibrary, FolderInPlaceOfTheFileGivesAnEmptyGrid) {
    const std::string path = dir + "/2.dat";
    // Fatal, because without the folder the test would try a missing path instead.
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    PuzzleLibrary lib(path);
    EXPECT_EQ(lib.count(), 0u);
    std::unique_ptr<Puzzle> p(lib.readRandom());
    EXPECT_EQ(cellsOf(*p), std::vector<int>(kPuzzleCells, 0));
}

}  // namespace
