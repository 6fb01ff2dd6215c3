#include "sudoku/undo_history.h"

#include "sudoku/undo_entry.h"

UndoHistory::~UndoHistory() { clear(); }

void UndoHistory::push(UndoEntry* entry) {
    if (!entry) return;
    list.push_back(entry);
    redo.clear();
}

void UndoHistory::pushRedone(UndoEntry* entry) {
    if (entry) list.push_back(entry);
}

bool UndoHistory::undoNewest() {
    if (list.empty()) return false;
    for (bool more = true; more && !list.empty();) {
        UndoEntry* entry = list.back();
        list.pop_back();
        RedoStep step = entry->redoStep();
        step.joined = more = entry->joined;
        redo.push_back(step);
        entry->undo();
        delete entry;
    }
    return true;
}

void UndoHistory::clear() {
    for (UndoEntry* entry : list) delete entry;
    list.clear();
    redo.clear();
}

bool UndoHistory::takeRedo(RedoStep& step) {
    if (redo.empty()) return false;
    step = redo.back();
    redo.pop_back();
    return true;
}
