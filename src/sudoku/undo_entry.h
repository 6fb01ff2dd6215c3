// One change the player made to a cell, able to revert itself. Entries refer
// to a slot of their board (not owned) and revert through the same cell
// operations the player's input uses; the entries those operations create
// on the way are deleted at once.
#pragma once

#include <vector>

#include "sudoku/board_pooled.h"
#include "sudoku/saved_game.h"

class Slot;

class UndoEntry : public BoardPooled {
public:
    explicit UndoEntry(Slot& slot) : slot(slot) {}
    virtual ~UndoEntry() = default;
    UndoEntry(const UndoEntry&) = delete;
    UndoEntry& operator=(const UndoEntry&) = delete;

    virtual void undo() = 0;
    // The entry as plain values (its cell in reading order).
    virtual SavedUndo saved() const = 0;

    Slot& slot;

protected:
    SavedUndo savedAs(SavedUndo::Kind kind, int value) const;
};

// The entry a saved one describes, on `slot` (its cell); owned by the caller.
UndoEntry* restoreUndoEntry(const SavedUndo& saved, Slot& slot);

// A digit set in normal mode: the digit before and the marks it removed.
class UndoNormalDigit : public UndoEntry {
public:
    UndoNormalDigit(Slot& slot, int previousDigit, std::vector<int> removedMarks);
    void undo() override;
    SavedUndo saved() const override;

    int previousDigit;             // 0 = none
    std::vector<int> removedMarks;  // values, in their order in the cell
};

// A pencil mark added: the digit that adding it erased.
class UndoPencilDigit : public UndoEntry {
public:
    UndoPencilDigit(Slot& slot, int previousDigit);
    void undo() override;
    SavedUndo saved() const override;

    int previousDigit;  // 0 = none
};

// A digit erased in normal mode.
class UndoEraseNormalDigit : public UndoEntry {
public:
    UndoEraseNormalDigit(Slot& slot, int erasedDigit);
    void undo() override;
    SavedUndo saved() const override;

    int erasedDigit;
};

// The last pencil mark erased in pencil mode.
class UndoErasePencilDigit : public UndoEntry {
public:
    UndoErasePencilDigit(Slot& slot, int erasedMark);
    void undo() override;
    SavedUndo saved() const override;

    int erasedMark;
};
