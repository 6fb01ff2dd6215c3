// SPDX-License-Identifier: GPL-3.0-or-later
// One cell of the board as plain values: the puzzle's digit, the player's
// digit, or the player's pencil marks. The marks are a set of digits, kept
// as a list in rising order; the order they were typed in is not kept.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Cell {
    static constexpr int kMaxMarks = 9;

    std::uint8_t given = 0;  // the puzzle's digit, 0 = none
    std::uint8_t digit = 0;  // the player's digit, 0 = none (always 0 on a given cell)
    std::uint8_t markCount = 0;
    std::array<std::uint8_t, kMaxMarks> marks{};  // in rising order (sortMarks for a list read as it came)

    // The digit the cell shows: the given, else the player's, else 0.
    int shown() const { return given > 0 ? given : digit; }
    bool open() const { return given == 0; }
    bool hasMark(int v) const;
    // The marks as a list, in rising order.
    std::vector<int> markValues() const;
    // Mark d as a bit (bit d - 1), and the cell's marks as such bits.
    static std::uint16_t markBit(int d) { return static_cast<std::uint16_t>(1u << (d - 1)); }
    std::uint16_t markBits() const;
    // Puts mark v in its place unless the cell has it (or has no room).
    void addMark(int v);
    // Removes mark v, if present.
    void removeMark(int v);
    void removeAllMarks() { markCount = 0, marks.fill(0); }
    // Puts marks read in any order into rising order (repeats stay, for the checks).
    void sortMarks();

    bool operator==(const Cell& o) const;
    bool operator!=(const Cell& o) const { return !(*this == o); }
};

// The 81 cells of a board, in reading order.
using Cells = std::array<Cell, 81>;
