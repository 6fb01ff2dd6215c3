// SPDX-License-Identifier: GPL-3.0-or-later
// The board's pictures: the grid, a CellView per cell, the flashes of a
// digit placed and the soft highlights (the cursor's digit or area, a
// hint's marks). It follows a SudokuRules: after each change, follow()
// brings every picture in step with the game, touching only what differs.
// The rules never see a sprite.
#pragma once

#include <cstdint>

#include "boardview/cell_view.h"
#include "boardview/hint_candidates.h"
#include "particles/particle_engine.h"
#include "sprites/sprite.h"
#include "sudoku/hint_session.h"

class SudokuRules;

class BoardView {
public:
    static constexpr int kGridX = 19;
    static constexpr int kGridY = 50;
    static constexpr int kMaxFlashes = 8;
    static constexpr std::uint32_t kGivenFadeMs = 1000;

    BoardView();
    ~BoardView();
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    // Gives the grid sprite its picture and puts it in place.
    void placeGrid();
    // Brings the pictures in step with the rules' game: a game new to the
    // view shows at once (a fresh puzzle's givens fade in), a change shows
    // its cells, the cursor and a flash for a digit placed without a repeat.
    void follow(const SudokuRules& rules);
    // Shows a hint's marks in place of the cursor's highlights (its units
    // lit as an area) and the candidates it draws; empty marks give the
    // cursor's back.
    void showHint(const SudokuRules& rules, const sudoku::HintMarks& marks);
    // The cell (reading order) at a point of the logical screen, or -1.
    int cellUnder(int x, int y) const;

    void update(std::uint32_t now, std::uint32_t dt);
    // The shortest rest time of the grid, the cells and the flashes.
    std::uint32_t restTime() const;
    // The grid, the cells column by column, a hint's candidates, then the flashes.
    void draw();

    // ---- for inspection ----
    const CellView& cell(int k) const { return cells[k]; }
    const CellView& cellView(int column, int row) const { return cells[row * 9 + column]; }
    int flashCount() const { return flashes.count(); }
    const HintCandidates& hintCandidates() const { return hintDrawn; }
    const Sprite& gridSprite() const { return grid; }

private:
    void showGame(const SudokuRules& rules, std::uint32_t fadeMs);
    void followCursor(const SudokuRules& rules);
    void spawnFlashes(const CellView& at);
    // Every cell's highlight and its marks' highlights, from the cursor or
    // from the hint's marks while they are shown.
    void refreshHighlights(const SudokuRules& rules);
    void lightCursor(const SudokuRules& rules);
    void lightHint();

    Sprite grid;
    CellView cells[81];
    E2::ParticleEngine flashes;
    sudoku::HintMarks hintMarks;
    HintCandidates hintDrawn;
    // What the view showed last of the rules' counters.
    std::uint32_t seenGames = 0;
    std::uint32_t seenPlacements = 0;
    std::uint32_t seenCursorPlacements = 0;
    std::uint32_t seenCursorTouches = 0;
    int cursorCell = -1;
};
