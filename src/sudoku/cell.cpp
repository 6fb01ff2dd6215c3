// SPDX-License-Identifier: GPL-3.0-or-later
// The mark operations of one cell.
#include "sudoku/cell.h"

#include <algorithm>

bool Cell::hasMark(int v) const { return std::find(marks.begin(), marks.begin() + markCount, v) != marks.begin() + markCount; }

std::vector<int> Cell::markValues() const { return std::vector<int>(marks.begin(), marks.begin() + markCount); }

std::uint16_t Cell::markBits() const {
    std::uint16_t bits = 0;
    for (int k = 0; k < markCount; ++k) bits = static_cast<std::uint16_t>(bits | markBit(marks[k]));
    return bits;
}

// Walks back from the end, shifting larger marks up one slot until v fits: adding 4 to 2, 5, 8
// moves 8 and 5, and 4 lands in slot 1. This relies on the list being in rising order already.
void Cell::addMark(int v) {
    if (hasMark(v) || markCount >= kMaxMarks) return;
    int k = markCount++;
    for (; k > 0 && marks[k - 1] > v; --k) marks[k] = marks[k - 1];
    marks[k] = static_cast<std::uint8_t>(v);
}

void Cell::removeMark(int v) {
    auto* end = marks.begin() + markCount;
    auto* at = std::find(marks.begin(), end, v);
    if (at == end) return;
    std::copy(at + 1, end, at);
    // The freed slot must go back to 0: operator== compares the whole array, unused slots
    // included, so a leftover value would make equal cells differ.
    marks[--markCount] = 0;
}

void Cell::sortMarks() { std::sort(marks.begin(), marks.begin() + markCount); }

bool Cell::operator==(const Cell& o) const {
    return given == o.given && digit == o.digit && markCount == o.markCount && marks == o.marks;
}
