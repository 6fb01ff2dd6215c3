#include "sudoku/undo_history.h"

#include "sudoku/undo_entry.h"

UndoHistory::~UndoHistory() { clear(); }

void UndoHistory::push(UndoEntry* entry) {
    if (entry) entries.push_back(entry);
}

bool UndoHistory::undoNewest() {
    if (entries.empty()) return false;
    UndoEntry* entry = entries.back();
    entries.pop_back();
    entry->undo();
    delete entry;
    return true;
}

void UndoHistory::clear() {
    for (UndoEntry* entry : entries) delete entry;
    entries.clear();
}
