// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/grid.h"

namespace sudoku {

namespace {

Tables buildTables() {
    Tables t{};
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            t.unitCells[i][j] = i * 9 + j;
            t.unitCells[9 + i][j] = j * 9 + i;
            // i picks the box and j walks it row by row. For i = 4, j = 5: 27 + 3 + 9 + 2 = 41,
            // which is row 4, column 5.
            t.unitCells[18 + i][j] = (i / 3) * 27 + (i % 3) * 3 + (j / 3) * 9 + j % 3;
        }
    }
    for (int c = 0; c < kCells; ++c) {
        t.cellUnits[c][0] = rowOf(c);
        t.cellUnits[c][1] = 9 + colOf(c);
        t.cellUnits[c][2] = 18 + boxOf(c);
        int n = 0;
        // Peers come out in ascending order. A cell sees 8 others in its row, 8 in its column and
        // 4 more in its box, so n ends at exactly kPeers.
        for (int o = 0; o < kCells; ++o)
            if (sees(c, o)) t.peers[c][n++] = o;
    }
    return t;
}

}  // namespace

const Tables& tables() {
    static const Tables t = buildTables();
    return t;
}

int givenCount(const Grid& g) {
    int n = 0;
    for (std::uint8_t v : g) n += v != 0;
    return n;
}

std::string toString(const Grid& g) {
    std::string s(kCells, '.');
    for (int c = 0; c < kCells; ++c)
        if (g[c]) s[c] = static_cast<char>('0' + g[c]);
    return s;
}

// A wrong length leaves g untouched, but a bad character stops the loop with the cells before it
// already overwritten.
bool fromString(const std::string& s, Grid& g) {
    if (s.size() != static_cast<size_t>(kCells)) return false;
    for (int c = 0; c < kCells; ++c) {
        const char ch = s[c];
        if (ch == '.' || ch == '0') g[c] = 0;
        else if (ch >= '1' && ch <= '9') g[c] = static_cast<std::uint8_t>(ch - '0');
        else return false;
    }
    return true;
}

}  // namespace sudoku
