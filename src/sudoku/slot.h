// One cell of the board: its place, its digit or pencil marks, its flags and
// the sprites that show them. The cell operations below are the only way the
// board and the undo entries change a cell; those that the player can undo
// return the undo entry describing the change (null when nothing changed).
#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry.h"
#include "sprites/fade_sprite.h"
#include "sudoku/board_pooled.h"

class NormalDigit;
class PencilDigit;
class UndoEntry;

class Slot {
public:
    enum Flag : std::uint32_t { Given = 1, Conflict = 2, PencilCursor = 4, HasCursor = 8 };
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
    static constexpr std::uint32_t kMarkSlideMs = 200;

    Slot() = default;
    ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    bool has(Flag flag) const { return (flags & flag) != 0; }
    int box() const { return (row / 3) * 3 + column / 3; }
    // Two different slots sharing a column, a row or a box.
    bool isPeerOf(const Slot& other) const;
    // The point lies in this cell's 70 x 70 square (left/top edges inclusive).
    bool contains(int px, int py) const;
    Point origin() const;
    Point centre() const;
    // Where the pencil mark at place k (0-based) of this cell is drawn.
    Point markPosition(int k) const;
    // Index of the mark of value v in pencilMarks, or -1.
    int findMark(int v) const;
    // The values of the marks, in their order.
    std::vector<int> markValues() const;

    // ---- cell operations that leave an undo entry ----
    // Sets digit d (shown at once) and removes the marks.
    UndoEntry* setDigit(int d);
    // Erases the digit and appends mark d unless the cell has it already.
    UndoEntry* addMark(int d);
    // Removes the digit, if any.
    UndoEntry* eraseDigit();
    // Removes the last mark, if any.
    UndoEntry* eraseLastMark();

    // ---- cell operations that leave none ----
    // Puts digit d with a sprite fading in over fadeMs, replacing any digit.
    void showDigit(int d, std::uint32_t fadeMs);
    void removeDigit();
    // Removes the mark of value v; the later marks slide up one place.
    void removeMark(int v);
    // Removes the last mark; nothing moves.
    void removeLastMark();
    void removeAllMarks();
    // Sets or clears Conflict, recolouring the digit only when the flag changes.
    void setConflict(bool conflict);
    // Gives the cell the cursor in the given mode, fully visible.
    void placeCursor(bool pencil);
    void removeCursor();
    void restartCursorFade();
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
    // the marks in their order.
    void draw();

    std::int32_t column = 0;  // 0..8, 0 = left
    std::int32_t row = 0;     // 0..8, 0 = top
    std::int32_t digit = 0;   // 1..9, 0 = none
    std::uint32_t flags = 0;
    NormalDigit* digitSprite = nullptr;    // owned; present exactly when digit > 0
    CursorSprite* cursorSprite = nullptr;  // owned; present exactly with HasCursor
    std::vector<PencilDigit*> pencilMarks;  // owned, in order of entry
    Sprite lightSprite;      // the highlight; no image when there is none
    Sprite hintDigitSprite;  // a hint's digit on a Target; no image otherwise

private:
    void replaceDigitSprite(std::uint32_t fadeMs);
    void deleteDigitSprite();

    Light light_ = Light::None;
};
