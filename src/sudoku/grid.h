// SPDX-License-Identifier: GPL-3.0-or-later
// The 9x9 grid as the solver and the grader handle it, and the fixed tables
// of units and peers they share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sudoku {

// Row-major: cell k is row k / 9, column k % 9. 0 = empty, 1..9 = digit.
using Grid = std::array<std::uint8_t, 81>;

constexpr int kCells = 81;
constexpr int kUnits = 27;  // rows 0..8, columns 9..17, boxes 18..26
constexpr int kPeers = 20;
constexpr std::uint16_t kAllDigits = 0x1FF;  // bit d - 1 stands for digit d

struct Tables {
    int unitCells[kUnits][9];
    int cellUnits[kCells][3];  // row, column, box
    int peers[kCells][kPeers];
};
const Tables& tables();

inline int rowOf(int c) { return c / 9; }
inline int colOf(int c) { return c % 9; }
inline int boxOf(int c) { return (c / 27) * 3 + (c % 9) / 3; }
// True when two different cells share a row, column or box.
inline bool sees(int a, int b) {
    return a != b && (rowOf(a) == rowOf(b) || colOf(a) == colOf(b) || boxOf(a) == boxOf(b));
}

// The digits in a mask of kAllDigits. A table: without a popcount
// instruction in the target the builtin is a library call, and the solver
// and the grader count bits in their innermost loops.
struct DigitCounts {
    std::uint8_t of[512];
    constexpr DigitCounts() : of() {
        for (int m = 1; m < 512; ++m) of[m] = static_cast<std::uint8_t>(of[m >> 1] + (m & 1));
    }
};
inline constexpr DigitCounts kDigitCounts{};
inline int digitCount(unsigned mask) { return kDigitCounts.of[mask & kAllDigits]; }

int givenCount(const Grid& g);

// 81 characters, '.' for an empty cell.
std::string toString(const Grid& g);
// Accepts digits and '.' or '0' for empty cells; false for anything else.
bool fromString(const std::string& s, Grid& g);

// The cells of the 180-degree rotational orbit of cell c (one or two cells).
inline int mirrorOf(int c) { return kCells - 1 - c; }

}  // namespace sudoku
