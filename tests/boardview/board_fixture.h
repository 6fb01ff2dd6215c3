// SPDX-License-Identifier: GPL-3.0-or-later
// A board on a hand-made puzzle, driven the way the play screen drives it:
// the rules take clicks (at cell positions, through the view's geometry) and
// key presses, and the view follows the rules after each.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "boardview/board_images.h"
#include "boardview/board_view.h"
#include "boardview/normal_digit.h"
#include "boardview/pencil_digit.h"
#include "core/input_event.h"
#include "core/settings.h"
#include "render/image_cache.h"
#include "sudoku/sudoku_rules.h"

namespace boardtest {

// A complete valid grid, row-major: the digit at (row, column).
inline int solution(int row, int column) { return (row * 3 + row / 3 + column) % 9 + 1; }

// A puzzle from 81 characters, row by row; '.' is an empty cell.
inline Puzzle puzzleFromRows(const std::string& rows) {
    Puzzle p;
    for (int k = 0; k < 81; ++k) {
        const char c = rows[k];
        p.cells[k] = c >= '1' && c <= '9' ? c - '0' : 0;
    }
    return p;
}

inline std::string emptyRows() { return std::string(81, '.'); }

// Cells as the game holds them: the player's digit, or marks (kept in rising order).
inline Cell digitCell(int d) {
    Cell c;
    c.digit = static_cast<std::uint8_t>(d);
    return c;
}
inline Cell markCell(std::initializer_list<int> marks) {
    Cell c;
    for (int m : marks) c.addMark(m);
    return c;
}

// The point 10 pixels into the cell's square.
inline int cellX(int column) { return CellView::kLeft + CellView::kPitch * column + 10; }
inline int cellY(int row) { return CellView::kTop + CellView::kPitch * row + 10; }

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Records only: the colour of a digit shows in which picture it points at.
        boardImages().lookUp(imageCache());
        settings().effectsLevel = 1.0f;
        std::srand(7);
    }
    void TearDown() override { settings().effectsLevel = 1.0f; }

    void load(const std::string& rows) {
        board.loadPuzzle(puzzleFromRows(rows));
        view.follow(board);
    }

    // The cell's values, and the digit it shows (a given or the player's).
    const Cell& at(int column, int row) const { return board.cellAt(column, row); }
    int digit(int column, int row) const { return at(column, row).shown(); }
    std::vector<int> marks(int column, int row) const { return at(column, row).markValues(); }
    // The cell's pictures.
    const CellView& pictures(int column, int row) const { return view.cellView(column, row); }
    Image* digitImage(int column, int row) const {
        const NormalDigit* sprite = pictures(column, row).digitSprite();
        return sprite ? sprite->image : nullptr;
    }

    bool key(int k, unsigned mods = 0) { return followed(board.handleKey(keyDownEvent(k, mods))); }
    bool click(int column, int row) { return followed(board.select(view.cellUnder(cellX(column), cellY(row)), false)); }
    bool pencilClick(int column, int row) {
        return followed(board.select(view.cellUnder(cellX(column), cellY(row)), true));
    }
    // Clicks the cell and types the digits, in normal or pencil mode.
    void type(int column, int row, const std::vector<int>& digits, bool pencil = false) {
        pencil ? pencilClick(column, row) : click(column, row);
        for (int d : digits) key('0' + d);
    }
    void undo() { board.undo(), view.follow(board); }
    void redo() { board.redo(), view.follow(board); }
    void fillMarks() { board.fillMarks(), view.follow(board); }
    void run(std::uint32_t ms, std::uint32_t step = 10) {
        for (std::uint32_t t = 0; t < ms; t += step) view.update(t, step);
    }

    SudokuRules board{0};
    BoardView view;

private:
    bool followed(bool used) {
        view.follow(board);
        return used;
    }
};

}  // namespace boardtest
