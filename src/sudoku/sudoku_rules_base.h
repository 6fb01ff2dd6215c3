// The interface the play screen drives a board through. The order of the
// operations is fixed; a few of them are placeholders that no caller uses.
#pragma once

#include <cstdint>

#include "core/geometry.h"
#include "core/input_event.h"

class SudokuRulesBase {
public:
    virtual ~SudokuRulesBase() = default;

    // Deals a random puzzle of the board's library.
    virtual void newPuzzle() = 0;
    // Gives the grid sprite its picture and puts it in place.
    virtual void placeGrid() = 0;
    virtual void update(std::uint32_t now, std::uint32_t dt) = 0;
    virtual void draw() = 0;
    // True when the key is one of the board's keys (only while there is a cursor).
    virtual bool handleKey(const InputEvent& event) = 0;
    virtual bool hasUndo() const = 0;
    virtual bool isPlayable() const = 0;
    // Every cell holds a digit and none is repeated among its peers.
    virtual bool isSolved() const = 0;
    // While true the play screen would swallow key and mouse events.
    virtual bool blocksInput() const = 0;
    // Placeholder query without a caller.
    virtual bool auxiliaryQuery() const = 0;
    virtual void undo() = 0;
    // Removes everything the player entered; cannot be undone.
    virtual void clear() = 0;
    // Placeholder notification without a caller.
    virtual void auxiliaryNotify() = 0;
    // Pencils every possible digit into every empty cell.
    virtual void fillCandidates() = 0;
    // Places forced digits until none is left.
    virtual void solveSingles() = 0;
    virtual bool mouseMoved(Point position, Point relative, bool noButton) = 0;
    virtual bool mouseReleased(int x, int y) = 0;
    // Left button pressed at (x, y): cursor in normal mode.
    virtual bool selectCell(int x, int y) = 0;
    // Right or middle button pressed at (x, y): cursor in pencil mode.
    virtual bool selectCellForPencil(int x, int y) = 0;
};
