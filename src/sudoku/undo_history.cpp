#include "sudoku/undo_history.h"

#include "sudoku/undo_entry.h"

UndoHistory::~UndoHistory() { clear(); }

void UndoHistory::push(UndoEntry* entry) {
    if (entry) list.push_back(entry);
}

bool UndoHistory::undoNewest() {
    if (list.empty()) return false;
    UndoEntry* entry = list.back();
    list.pop_back();
    entry->undo();
    delete entry;
    return true;
}

void UndoHistory::clear() {
    for (UndoEntry* entry : list) delete entry;
    list.clear();
}
