// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "sudoku/puzzle_library.h"
#include "test_support.h"

namespace {

std::string be32(std::uint32_t v) {
    std::string s;
    // Highest byte first: 0x01020304 becomes the bytes 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
    return s;
}

std::string header(std::uint32_t count, std::uint32_t magic = kPuzzleLibraryMagic) {
    // Twelve bytes before the first record. The middle field is filled with a non-zero value, so a
    // reader that mistook it for the count would be noticed.
    return be32(magic) + be32(0xDEADBEEF) + be32(count);
}

// A record whose file byte k holds (k + offset) % 10: every digit and empties.
std::string patternRecord(int offset) {
    std::string r;
    // The bytes are the plain numbers 0 to 9, not the characters '0' to '9'.
    for (int k = 0; k < kPuzzleCells; ++k) r.push_back(static_cast<char>((k + offset) % 10));
    return r;
}

class PuzzleLibraryFile : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testsupport::makeTempDir("puzzlelib"); }
    void TearDown() override { testsupport::removeTree(dir_); }

    // Every call writes the same lib.dat, so finish with a library made from an earlier call
    // before writing the next one.
    std::string write(const std::string& bytes) {
        const std::string path = dir_ + "/lib.dat";
        testsupport::writeFile(path, bytes);
        return path;
    }

    std::string dir_;
};

}  // namespace

TEST(PuzzleLibraryLayout, Path) {
    EXPECT_EQ(PuzzleLibrary::pathFor(0), "data/0.dat");
    EXPECT_EQ(PuzzleLibrary::pathFor(3), "data/3.dat");
}

TEST_F(PuzzleLibraryFile, TopRowOfTheFileBecomesTheTopRowOfTheBoard) {
    std::string rec(kPuzzleCells, '\0');
    // Only the first nine bytes are set, to 1 .. 9, so a board read upside down or by columns
    // would put digits outside row 0.
    for (int i = 0; i < 9; ++i) rec[i] = static_cast<char>(i + 1);
    PuzzleLibrary lib(write(header(1) + rec));
    ASSERT_EQ(lib.count(), 1u);
    // The caller owns the puzzle that read() returns and has to delete it; the same goes for
    // readRandom().
    Puzzle* p = lib.read(0);
    for (int k = 0; k < kPuzzleCells; ++k) {
        const int row = k / 9, column = k % 9;
        EXPECT_EQ(p->cells[k], row == 0 ? column + 1 : 0) << "cell " << k;
    }
    delete p;
}

TEST_F(PuzzleLibraryFile, ReadsTheChosenRecordInReadingOrder) {
    PuzzleLibrary lib(write(header(3) + patternRecord(0) + patternRecord(3) + patternRecord(7)));
    ASSERT_EQ(lib.count(), 3u);
    // Record 2 starts at byte 12 + 2 * 81 = 174. The three offsets differ modulo 10, so a
    // neighbouring record would mismatch in every cell.
    Puzzle* p = lib.read(2);
    EXPECT_EQ(p->index, 2);
    for (int k = 0; k < kPuzzleCells; ++k)
        EXPECT_EQ(p->cells[k], (k + 7) % 10) << "file byte " << k;
    delete p;
}

TEST_F(PuzzleLibraryFile, DamagedRecordsGiveEmptyCells) {
    std::string rec = patternRecord(1);
    // 10 is the first value past the digits and 0xFF the largest byte, which is -1 where char is
    // signed. Only these two cells are emptied; the one after them keeps (2 + 1) % 10 = 3.
    rec[0] = 10;
    rec[1] = static_cast<char>(0xFF);
    // The second record is cut after 40 bytes.
    PuzzleLibrary lib(write(header(2) + rec + patternRecord(1).substr(0, 40)));
    Puzzle* bad = lib.read(0);
    EXPECT_EQ(bad->cells[0], 0);
    EXPECT_EQ(bad->cells[1], 0);
    EXPECT_EQ(bad->cells[2], 3);
    delete bad;

    Puzzle* cut = lib.read(1);
    // The bytes that are there still count: cell 38 holds 9, and from cell 40 on everything is
    // empty.
    for (int k = 0; k < kPuzzleCells; ++k)
        EXPECT_EQ(cut->cells[k], k < 40 ? (k + 1) % 10 : 0) << k;
    delete cut;

    // An index past the count still gives a puzzle to delete, with an empty grid, rather than a
    // null pointer.
    Puzzle* beyond = lib.read(5);
    for (int v : beyond->cells) EXPECT_EQ(v, 0);
    delete beyond;
}

TEST_F(PuzzleLibraryFile, UnusableHeadersGiveCountZero) {
    struct Case {
        const char* what;
        std::string bytes;
        std::uint32_t count;
    } cases[] = {
        {"empty file", "", 0},
        {"short magic", be32(kPuzzleLibraryMagic).substr(0, 3), 0},
        {"wrong magic", header(5, 0x3BF7CBC9) + patternRecord(0), 0},
        {"short reserved field", be32(kPuzzleLibraryMagic) + "ab", 0},
        {"short count", be32(kPuzzleLibraryMagic) + be32(0) + "\x01\x02", 0},
        {"reserved field is ignored", be32(kPuzzleLibraryMagic) + be32(0xFFFFFFFF) + be32(7) + std::string(7 * 81, '\1'), 7},
    };
    // The short files each break off inside a different header field, and every one must give 0
    // rather than a count made from part of the bytes.
    for (const Case& c : cases) {
        PuzzleLibrary lib(write(c.bytes));
        EXPECT_EQ(lib.count(), c.count) << c.what;
    }
}

TEST_F(PuzzleLibraryFile, WrongMagicStillReadsPuzzleZeroEveryTime) {
    PuzzleLibrary lib(write(header(9, 0x12345678) + patternRecord(4) + patternRecord(5)));
    // A count of 0 does not stop reading: record 0 is still fetched from behind the unknown
    // header. Cell 10 tells the records apart, 4 in the first and 5 in the second.
    ASSERT_EQ(lib.count(), 0u);
    for (unsigned seed : {1u, 2u, 99u}) {
        std::srand(seed);
        Puzzle* p = lib.readRandom();
        EXPECT_EQ(p->index, 0);
        EXPECT_EQ(p->cells[10], (10 + 4) % 10);
        delete p;
    }
}

TEST_F(PuzzleLibraryFile, MissingFileGivesAnEmptyGrid) {
    PuzzleLibrary lib(dir_ + "/absent.dat");
    EXPECT_EQ(lib.count(), 0u);
    Puzzle* p = lib.readRandom();
    EXPECT_EQ(p->index, 0);
    for (int v : p->cells) EXPECT_EQ(v, 0);
    delete p;
    // Closing must be harmless for a file that never opened, and when repeated.
    lib.close();
    lib.close();
}

TEST_F(PuzzleLibraryFile, RandomPickStaysInRangeAndReachesEveryPuzzle) {
    PuzzleLibrary one(write(header(1) + patternRecord(0)));
    std::srand(7);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(one.randomIndex(), 0);

    PuzzleLibrary five(write(header(5) + std::string(5 * kPuzzleCells, '\1')));
    std::set<int> seen;
    // With five equally likely picks, 500 draws miss a given one with a chance of 0.8^500, which
    // is practically nil, so a missing index means a faulty pick.
    for (int i = 0; i < 500; ++i) {
        const int index = five.randomIndex();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 5);
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(PuzzleLibraryFile, RandomBytesNeverGiveCellsOutsideTheFormat) {
    std::srand(12345);
    for (int round = 0; round < 200; ++round) {
        // Odd rounds get a proper header claiming 0 to 3 records, even rounds start with noise. Up
        // to 299 random bytes follow, while three records need 243, so records are often cut short
        // or absent.
        std::string bytes = round % 2 ? header(static_cast<std::uint32_t>(std::rand() % 4)) : "";
        const int extra = std::rand() % 300;
        for (int i = 0; i < extra; ++i) bytes.push_back(static_cast<char>(std::rand() & 0xFF));
        PuzzleLibrary lib(write(bytes));
        Puzzle* p = lib.readRandom();
        for (int v : p->cells) ASSERT_TRUE(v >= 0 && v <= 9) << "round " << round;
        delete p;
    }
}
