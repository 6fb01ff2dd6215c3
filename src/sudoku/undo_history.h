// The board's undo entries, newest last; it owns them. Unbounded. Beside
// them, the changes that undo took back and redo can make again, as plain
// values: undoing an entry saves its change, a new entry forgets them all.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "sudoku/saved_game.h"

class UndoEntry;

// A change the player made to one cell, as redo makes it again.
struct RedoStep {
    enum Kind { SetDigit, AddMark, EraseDigit, EraseMark };
    Kind kind = SetDigit;
    int row = 0, column = 0;
    int digit = 0;  // SetDigit, AddMark: the digit
    bool joined = false;  // redone together with the step redone before it
};

class UndoHistory {
public:
    UndoHistory() = default;
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Adds the entry as the newest and forgets what could be redone; a null
    // entry (nothing changed) is ignored and changes nothing.
    void push(UndoEntry* entry);
    // Adds the entry a redo made; the steps left to redo stay.
    void pushRedone(UndoEntry* entry);
    bool empty() const { return list.empty(); }
    std::size_t size() const { return list.size(); }
    // Takes the newest entry off, keeps its change for redo, reverts it and
    // deletes it, and so on back through the entries joined to it; false
    // when empty.
    bool undoNewest();
    bool canRedo() const { return !redo.empty(); }
    // Takes the newest undone change off into *step; false when none.
    bool takeRedo(RedoStep& step);
    // The next change to redo belongs to the one just taken.
    bool nextRedoJoined() const { return !redo.empty() && redo.back().joined; }
    // The changes left to redo, the next one last.
    const std::vector<RedoStep>& redoSteps() const { return redo; }
    // Replaces the changes left to redo (a kept game's, after its entries).
    void setRedoSteps(std::vector<RedoStep> steps) { redo = std::move(steps); }
    // Deletes every entry and forgets what could be redone.
    void clear();
    // The entries, oldest first.
    const std::vector<UndoEntry*>& entries() const { return list; }

private:
    std::vector<UndoEntry*> list;
    std::vector<RedoStep> redo;
};

// The steps as a kept game holds them (cells in reading order), leaving out
// a step redo would skip (a mark it no longer knows); a group keeps its
// first step unjoined.
std::vector<SavedRedo> savedRedoSteps(const std::vector<RedoStep>& steps);
// The steps of a kept game that passed checkSavedGame.
std::vector<RedoStep> redoStepsOf(const std::vector<SavedRedo>& saved);
