// SPDX-License-Identifier: GPL-3.0-or-later
// The mark operations of one cell.
#include "sudoku/cell.h"

int Cell::findMark(int v) const {
    for (int k = 0; k < markCount; ++k)
        if (marks[k] == v) return k;
    return -1;
}

std::vector<int> Cell::markValues() const { return std::vector<int>(marks.begin(), marks.begin() + markCount); }

void Cell::addMark(int v) {
    if (hasMark(v) || markCount >= kMaxMarks) return;
    marks[markCount++] = static_cast<std::uint8_t>(v);
}

void Cell::removeMark(int v) {
    const int k = findMark(v);
    if (k < 0) return;
    for (int i = k; i + 1 < markCount; ++i) marks[i] = marks[i + 1];
    marks[--markCount] = 0;
}

bool Cell::operator==(const Cell& o) const {
    return given == o.given && digit == o.digit && markCount == o.markCount && marks == o.marks;
}
