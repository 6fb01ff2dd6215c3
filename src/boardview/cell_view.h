// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of one cell of the board: its digit, its pencil marks, the
// cursor's frame and the soft highlight under it. It shows a cell of the
// game (show) and changes only the sprites whose picture differs.
#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry.h"
#include "sprites/fade_sprite.h"
#include "boardview/board_pooled.h"
#include "sudoku/cell.h"

class NormalDigit;
class PencilDigit;

class CellView {
public:
    // The soft highlight under the cell: none, the cursor's row, column and
    // box, the cursor's digit, or a hint's proof, target and wrong digit.
    enum class Light { None, Area, SameDigit, Proof, Target, Wrong };

    // The cell cursor: fully visible for 2 s, then fading out over 1 s.
    class CursorSprite : public FadeSprite, public BoardPooled {
    public:
        CursorSprite(Image* image, int x, int y);
    };

    // Cell geometry on the logical screen: 70 x 70 cells at a pitch of 72.
    static constexpr int kLeft = 29;
    static constexpr int kTop = 60;
    static constexpr int kPitch = 72;
    static constexpr int kCellSize = 70;
    static constexpr int kMarkPitch = 23;

    CellView() = default;
    ~CellView();
    CellView(const CellView&) = delete;
    CellView& operator=(const CellView&) = delete;

    void place(int column, int row);
    // The point lies in this cell's 70 x 70 square (left/top edges inclusive).
    bool contains(int px, int py) const;
    Point origin() const;
    Point centre() const;
    // Where pencil mark d (1..9) of this cell is drawn: place d of a 3 x 3
    // grid over the cell, 1 top left, 3 top right, 9 bottom right.
    Point markPosition(int d) const;

    // Shows the cell: a digit that changed (or changed colour) with a sprite
    // fading in over fadeMs; each mark in its place, those that stay untouched.
    void show(const Cell& cell, bool conflict, std::uint32_t fadeMs);
    // The cursor's frame, fully visible, in the given mode; or none.
    void showCursor(bool pencil);
    void hideCursor();
    void restartCursorFade();
    bool hasCursor() const { return cursorSprite != nullptr; }
    bool pencilCursor() const { return hasCursor() && pencilMode; }

    // Puts the highlight under the cell; a Target shows `hintDigit` (1..9) faintly.
    void setLight(Light light, int hintDigit = 0);
    Light light() const { return light_; }
    // Highlights the marks: those in `removed` (bit d - 1 for digit d) as a
    // hint's removals, else the mark of `same` (0 for none) as the cursor's digit.
    void lightMarks(int same, std::uint16_t removed);
    // The highlight picture under the mark of value v (null: none or no such mark).
    const Image* markLight(int v) const;

    // The shortest rest time of the cursor, the digit and the marks.
    std::uint32_t restTime() const;
    void update(std::uint32_t now, std::uint32_t dt);
    // Highlight first, then the cursor, the digit (or a hint's digit), then
    // the marks in digit order.
    void draw();

    // ---- for inspection ----
    int digit() const { return digit_; }
    const NormalDigit* digitSprite() const { return digitSprite_; }
    const std::vector<PencilDigit*>& marks() const { return markSprites; }
    std::vector<int> markValues() const;

private:
    int findMark(int v) const;
    void showMarks(const Cell& cell);
    void replaceDigitSprite(std::uint32_t fadeMs);
    void deleteDigitSprite();
    void deleteMarks();

    int column = 0, row = 0;
    int digit_ = 0;  // the digit shown, 0 for none
    bool given = false;
    bool conflict = false;
    bool pencilMode = false;
    NormalDigit* digitSprite_ = nullptr;   // owned; present exactly when digit_ > 0
    CursorSprite* cursorSprite = nullptr;  // owned
    std::vector<PencilDigit*> markSprites;  // owned, in digit order
    Sprite lightSprite;      // the highlight; no image when there is none
    Sprite hintDigitSprite;  // a hint's digit on a Target; no image otherwise
    Light light_ = Light::None;
};
