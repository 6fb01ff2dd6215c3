// SPDX-License-Identifier: GPL-3.0-or-later
// BoardView: the board's pictures, following the rules' game.
//
// Sections: construction | following the game | highlights | frame
#include "boardview/board_view.h"

#include <algorithm>

#include "boardview/board_images.h"
#include "boardview/particle_flash.h"
#include "core/settings.h"
#include "sudoku/sudoku_rules.h"

// ---- construction ----------------------------------------------------------------

BoardView::BoardView() {
    // Cell k is in column k % 9 and row k / 9, so cell 14 is column 5, row 1. The loops below rely
    // on this numbering.
    for (int k = 0; k < 81; ++k) cells[k].place(k % 9, k / 9);
}

BoardView::~BoardView() { flashes.clear(); }

// Call it after the board images are looked up; before that the grid picture is null.
void BoardView::placeGrid() {
    grid.image = boardImages().grid;
    grid.setPosition(kGridX, kGridY);
}

// Tries the cells in index order and gives -1 when the point is in none of them.
int BoardView::cellUnder(int x, int y) const {
    for (int k = 0; k < 81; ++k)
        if (cells[k].contains(x, y)) return k;
    return -1;
}

// ---- following the game ------------------------------------------------------------

void BoardView::follow(const SudokuRules& rules) {
    if (rules.games() != seenGames) {
        seenGames = rules.games();
        // Taking over the count here keeps the check further down from flashing for a placement
        // that came with the new game.
        seenPlacements = rules.placements();
        flashes.clear();
        hintMarks = sudoku::HintMarks();
        hintDrawn.clear();
        // Only a fresh puzzle gets a fade time; any other change of game passes 0.
        showGame(rules, rules.freshPuzzle() ? kGivenFadeMs : 0);
    } else {
        showGame(rules, 0);
    }
    followCursor(rules);
    // The count, unlike the cell, also tells of a second placement in the same cell. Several
    // placements between two calls give one burst.
    if (rules.placements() != seenPlacements) {
        seenPlacements = rules.placements();
        if (rules.placedCell() >= 0) spawnFlashes(cells[rules.placedCell()]);
    }
    refreshHighlights(rules);
}

void BoardView::showGame(const SudokuRules& rules, std::uint32_t fadeMs) {
    const auto repeated = conflicts(rules.game().cells);
    for (int k = 0; k < 81; ++k) cells[k].show(rules.cell(k), repeated[k], fadeMs);
}

void BoardView::followCursor(const SudokuRules& rules) {
    // The count catches a cursor placed again on the same cell, where its pencil or normal look
    // may have changed.
    if (rules.cursorPlacements() != seenCursorPlacements || rules.cursor() != cursorCell) {
        seenCursorPlacements = rules.cursorPlacements();
        // The old cell must lose its cursor before cursorCell moves on, or two cells would show
        // one.
        if (cursorCell >= 0) cells[cursorCell].hideCursor();
        cursorCell = rules.cursor();
        if (cursorCell >= 0) cells[cursorCell].showCursor(rules.pencilCursor());
    }
    // Checked after the move, so the fade restarts in the cursor's present cell.
    if (rules.cursorTouches() != seenCursorTouches) {
        seenCursorTouches = rules.cursorTouches();
        if (cursorCell >= 0) cells[cursorCell].restartCursorFade();
    }
}

void BoardView::spawnFlashes(const CellView& at) {
    // Truncated to a whole number: a product below 1 spawns no flash.
    const int count = static_cast<int>(effectsFactor(settings().effectsLevel) * kMaxFlashes);
    for (int i = 0; i < count; ++i) flashes.add(new ParticleFlash(at.centre()));
}

// ---- highlights ------------------------------------------------------------------

void BoardView::showHint(const SudokuRules& rules, const sudoku::HintMarks& marks) {
    // Stored before the refresh, which chooses between hint and cursor lights by whether the marks
    // are empty. Showing empty marks therefore brings the cursor's lights back.
    hintMarks = marks;
    hintDrawn.show(rules, marks, cells);
    refreshHighlights(rules);
}

void BoardView::refreshHighlights(const SudokuRules& rules) {
    if (hintMarks.empty()) {
        lightCursor(rules);
    } else {
        lightHint();
    }
}

// On a digit, every cell holding it and every mark of it; on an empty cell,
// its row, column and box. The effects level has no say: this is information.
void BoardView::lightCursor(const SudokuRules& rules) {
    const int at = rules.cursor();
    // 0 stands both for no cursor and for a cursor on an empty cell; the tests on at below tell
    // them apart.
    const int d = at >= 0 ? rules.cell(at).shown() : 0;
    for (int k = 0; k < 81; ++k) {
        CellView::Light light = CellView::Light::None;
        if (at >= 0 && d > 0 && rules.cell(k).shown() == d) light = CellView::Light::SameDigit;
        // With the cursor on empty cell 40, this lights that cell and its 20 peers.
        if (at >= 0 && d == 0 && (k == at || sudoku::sees(k, at))) light = CellView::Light::Area;
        if (cells[k].light() != light) cells[k].setLight(light);
        // The 0 clears any removal marks left by a hint.
        cells[k].lightMarks(d, 0);
    }
}

void BoardView::lightHint() {
    // Wiped first, because the steps below touch only the hint's own cells and older lights would
    // stay on the rest.
    for (CellView& c : cells) {
        c.setLight(CellView::Light::None);
        c.lightMarks(0, 0);
    }
    // Broad lights come first and specific ones later, so a proof cell inside a lit unit ends up
    // as Proof, and the wrong digit's light is set last.
    for (int unit : hintMarks.units)
        for (int cell : sudoku::tables().unitCells[unit]) cells[cell].setLight(CellView::Light::Area);
    for (int cell : hintMarks.proof) cells[cell].setLight(CellView::Light::Proof);
    for (const sudoku::Elimination& e : hintMarks.removed) cells[e.cell].lightMarks(0, e.digits);
    // A negative target or wrong cell means the hint has none.
    if (hintMarks.target >= 0) cells[hintMarks.target].setLight(CellView::Light::Target, hintMarks.digit);
    if (hintMarks.wrong >= 0) cells[hintMarks.wrong].setLight(CellView::Light::Wrong);
}

// ---- frame ---------------------------------------------------------------------

std::uint32_t BoardView::restTime() const {
    // The part that needs attention soonest decides: a single 0 makes the whole board's rest 0.
    std::uint32_t rest = std::min({grid.restTime(), flashes.restTime(), hintDrawn.restTime()});
    for (const CellView& c : cells) rest = std::min(rest, c.restTime());
    return rest;
}

// Column by column, as the board has always been drawn: the order of the
// display list's commands stays that of the recorded frames.
void BoardView::update(std::uint32_t now, std::uint32_t dt) {
    grid.tick(now, dt);
    for (int column = 0; column < 9; ++column)
        for (int row = 0; row < 9; ++row) cells[row * 9 + column].update(now, dt);
    hintDrawn.update(now, dt);
    flashes.tick(now, dt);
}

// Later pictures lie over earlier ones, so the grid goes first, and the hint's digits and then the
// flashes come after the cells.
void BoardView::draw() {
    grid.draw();
    for (int column = 0; column < 9; ++column)
        for (int row = 0; row < 9; ++row) cells[row * 9 + column].draw();
    hintDrawn.draw();
    flashes.draw();
}
