// SPDX-License-Identifier: GPL-3.0-or-later
// One cell of the board as plain values: the puzzle's digit, the player's
// digit, or the player's pencil marks in the order they were typed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Cell {
    static constexpr int kMaxMarks = 9;

    std::uint8_t given = 0;  // the puzzle's digit, 0 = none
    std::uint8_t digit = 0;  // the player's digit, 0 = none (always 0 on a given cell)
    std::uint8_t markCount = 0;
    std::array<std::uint8_t, kMaxMarks> marks{};  // in the order typed

    // The digit the cell shows: the given, else the player's, else 0.
    int shown() const { return given > 0 ? given : digit; }
    bool open() const { return given == 0; }
    // Index of mark v, or -1.
    int findMark(int v) const;
    bool hasMark(int v) const { return findMark(v) >= 0; }
    // The marks as a list, in their order.
    std::vector<int> markValues() const;
    // Appends mark v unless the cell has it (or has no room).
    void addMark(int v);
    // Removes mark v, if present; the later marks move up one place.
    void removeMark(int v);
    void removeAllMarks() { markCount = 0, marks.fill(0); }

    bool operator==(const Cell& o) const;
    bool operator!=(const Cell& o) const { return !(*this == o); }
};

// The 81 cells of a board, in reading order.
using Cells = std::array<Cell, 81>;
