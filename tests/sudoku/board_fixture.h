// A board on a hand-made puzzle, driven through its public operations the
// way the play screen drives it: clicks at cell positions and key presses.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/settings.h"
#include "render/image_cache.h"
#include "input_test_support.h"
#include "sdl_test_support.h"
#include "sudoku/board_images.h"
#include "sudoku/normal_digit.h"
#include "sudoku/pencil_digit.h"
#include "sudoku/sudoku_rules.h"

namespace boardtest {

// A complete valid grid, row-major: the digit at (row, column).
inline int solution(int row, int column) { return (row * 3 + row / 3 + column) % 9 + 1; }

// A puzzle from 81 characters, row by row; '.' is an empty cell.
inline Puzzle* puzzleFromRows(const std::string& rows) {
    Puzzle* p = new Puzzle();
    for (int k = 0; k < 81; ++k) {
        const char c = rows[k];
        p->cells[slotOfFileCell(k)] = c >= '1' && c <= '9' ? c - '0' : 0;
    }
    return p;
}

inline std::string emptyRows() { return std::string(81, '.'); }

using inputtest::keyDown;

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Records only: the colour of a digit shows in which picture it points at.
        boardImages().lookUp(imageCache());
        settings().effectsLevel = 1.0f;
        std::srand(7);
    }
    void TearDown() override { settings().effectsLevel = 1.0f; }

    void load(const std::string& rows) { board.loadPuzzle(puzzleFromRows(rows)); }

    const Slot& at(int column, int row) const { return board.slotAt(column, row); }
    bool key(int sym) {
        InputEvent e = keyDown(sym);
        return board.handleKey(e);
    }
    bool click(int column, int row) { return board.selectCell(29 + 72 * column + 10, 60 + 72 * row + 10); }
    bool pencilClick(int column, int row) {
        return board.selectCellForPencil(29 + 72 * column + 10, 60 + 72 * row + 10);
    }
    // Clicks the cell and types the digits, in normal or pencil mode.
    void type(int column, int row, const std::vector<int>& digits, bool pencil = false) {
        pencil ? pencilClick(column, row) : click(column, row);
        for (int d : digits) key('0' + d);
    }
    std::vector<int> marks(int column, int row) const { return at(column, row).markValues(); }
    Image* digitImage(int column, int row) const {
        const NormalDigit* sprite = at(column, row).digitSprite;
        return sprite ? sprite->image : nullptr;
    }
    void run(std::uint32_t ms, std::uint32_t step = 10) {
        for (std::uint32_t t = 0; t < ms; t += step) board.update(t, step);
    }

    SudokuRules board{0};
};

}  // namespace boardtest
