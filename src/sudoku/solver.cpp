// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/solver.h"

namespace sudoku {

namespace {

// Search state: the digits used per row, column and box, and the list of
// empty cells; cells [0, depth) of `empty` are filled on the current path.
class Search {
public:
    // Digit d is held as bit d - 1, so 1 is binary 1 and 9 is 100000000. Gives false for a value
    // above 9 or a digit already used in its row, column or box; the state is then only partly
    // filled and must not be searched. The empty list is appended to and never reset, so a Search
    // is loaded once.
    bool load(const Grid& g) {
        cells_ = g;
        for (int c = 0; c < kCells; ++c) {
            if (!g[c]) {
                empty_[emptyCount_++] = c;
                continue;
            }
            if (g[c] > 9) return false;
            const std::uint16_t bit = std::uint16_t(1u << (g[c] - 1));
            if (used(c) & bit) return false;
            mark(c, bit);
        }
        return true;
    }

    // Returns the running total found_, not the count below this depth. On return the cells, masks
    // and list order are as they were on entry.
    int count(int depth, int limit, Grid* solution) {
        if (depth == emptyCount_) {
            if (solution && found_ == 0) *solution = cells_;
            return ++found_;
        }
        const int pick = bestCell(depth);
        // Nothing has been changed yet at a dead end, so there is nothing to restore.
        if (pick < 0) return found_;
        // Keeps the filled cells in front of the open ones. Deeper calls undo their own swaps, so
        // `pick` still names the right place for the swap back.
        std::swap(empty_[depth], empty_[pick]);
        const int c = empty_[depth];
        std::uint16_t options = std::uint16_t(~used(c) & kAllDigits);
        while (options) {
            // Isolates the lowest set bit: options 10100 give 00100, whose two trailing zeros make
            // digit 3.
            const std::uint16_t bit = options & std::uint16_t(-options);
            options ^= bit;
            mark(c, bit);
            cells_[c] = static_cast<std::uint8_t>(__builtin_ctz(bit) + 1);
            count(depth + 1, limit, solution);
            unmark(c, bit);
            cells_[c] = 0;
            // Tested after the cell is restored; the callers above then see the same total and
            // stop too.
            if (found_ >= limit) break;
        }
        std::swap(empty_[depth], empty_[pick]);
        return found_;
    }

    // Fills the empty cells with digits tried in random order.
    bool fillRandom(int depth, Rng& rng) {
        if (depth == emptyCount_) return true;
        const int pick = bestCell(depth);
        if (pick < 0) return false;
        std::swap(empty_[depth], empty_[pick]);
        const int c = empty_[depth];
        const std::uint16_t options = std::uint16_t(~used(c) & kAllDigits);
        int digits[9], n = 0;
        for (int d = 0; d < 9; ++d)
            if (options & (1u << d)) digits[n++] = d;
        rng.shuffle(digits, n);
        for (int i = 0; i < n; ++i) {
            const std::uint16_t bit = std::uint16_t(1u << digits[i]);
            mark(c, bit);
            cells_[c] = static_cast<std::uint8_t>(digits[i] + 1);
            // Success returns without unmarking, which leaves the finished grid in cells_ for the
            // caller.
            if (fillRandom(depth + 1, rng)) return true;
            unmark(c, bit);
            cells_[c] = 0;
        }
        std::swap(empty_[depth], empty_[pick]);
        return false;
    }

    const Grid& cells() const { return cells_; }

private:
    std::uint16_t used(int c) const { return row_[rowOf(c)] | col_[colOf(c)] | box_[boxOf(c)]; }
    void mark(int c, std::uint16_t bit) {
        row_[rowOf(c)] |= bit;
        col_[colOf(c)] |= bit;
        box_[boxOf(c)] |= bit;
    }
    // XOR clears the bit only because it is set: a digit is marked only when its row, column and
    // box all lack it.
    void unmark(int c, std::uint16_t bit) {
        row_[rowOf(c)] ^= bit;
        col_[colOf(c)] ^= bit;
        box_[boxOf(c)] ^= bit;
    }

    // Index in `empty` of the open cell with the fewest options; -1 when
    // some cell has none (a dead end).
    int bestCell(int depth) const {
        int best = -1, bestCount = 10;
        for (int i = depth; i < emptyCount_; ++i) {
            const int n = digitCount(~used(empty_[i]));
            if (n < bestCount) {
                if (n == 0) return -1;
                best = i;
                bestCount = n;
                if (n == 1) break;
            }
        }
        return best;
    }

    Grid cells_{};
    std::uint16_t row_[9] = {}, col_[9] = {}, box_[9] = {};
    int empty_[kCells] = {};
    int emptyCount_ = 0;
    int found_ = 0;
};

}  // namespace

int countSolutions(const Grid& g, int limit, Grid* solution) {
    Search s;
    if (!s.load(g)) return 0;
    return s.count(0, limit, solution);
}

Grid randomSolvedGrid(Rng& rng) {
    Search s;
    // An empty grid has no clash and can always be completed, so neither result needs checking.
    s.load(Grid{});
    s.fillRandom(0, rng);
    return s.cells();
}

}  // namespace sudoku
