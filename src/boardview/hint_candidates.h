// SPDX-License-Identifier: GPL-3.0-or-later
// What a hint draws on the board beside the player's own pictures: the
// candidates it speaks of, faint, in the cells where the player has no pencil
// marks (at their digits' places, as marks), those the step removes
// ringed as the player's marks would be, those it just removed fading out; and the digit a hint just took out of a cell, fading out.
// Nothing of it is the player's: it goes with the hint.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sprites/fade_sprite.h"
#include "sudoku/hint_session.h"

class CellView;
class SudokuRules;

class HintCandidates {
public:
    static constexpr std::uint8_t kFaintAlpha = 120;
    static constexpr std::uint32_t kGoingMs = 900;

    // Shows what `marks` draws on the board of `rules`, whose cells' pictures
    // are `cells` (81, reading order). The same drawing again keeps its fades going.
    void show(const SudokuRules& rules, const sudoku::HintMarks& marks, const CellView* cells);
    void clear();

    // The drawn candidates that stay (not going), cell by cell.
    std::vector<sudoku::Elimination> standing() const;
    // The digits drawn in a cell, going ones among them, in their order.
    std::vector<int> digitsAt(int cell) const;
    // The opacity of digit d drawn in a cell, 0 for none.
    std::uint8_t alphaOf(int cell, int d) const;
    bool hasGhost() const { return ghostCell >= 0; }
    int ringCount() const { return static_cast<int>(rings.size()); }

    void update(std::uint32_t now, std::uint32_t dt);
    std::uint32_t restTime() const;
    void draw();

private:
    struct Mark {
        int cell;
        int digit;
        bool going;
        bool ringed;
        bool operator==(const Mark& o) const {
            return cell == o.cell && digit == o.digit && going == o.going && ringed == o.ringed;
        }
    };
    // The candidates `marks` draws on this board.
    static std::vector<Mark> plan(const SudokuRules& rules, const sudoku::HintMarks& marks);

    std::vector<Mark> marks_;
    std::vector<std::unique_ptr<FadeSprite>> sprites;  // one per mark
    std::vector<std::unique_ptr<Sprite>> rings;        // under the ringed ones
    int ghostCell = -1;
    int ghostDigit = 0;
    std::unique_ptr<FadeSprite> ghost;  // the digit taken out, while it goes
};
