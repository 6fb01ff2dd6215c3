#include "sudoku/undo_entry.h"

#include <utility>

#include "sudoku/slot.h"

UndoNormalDigit::UndoNormalDigit(Slot& slot, int previousDigit, std::vector<int> removedMarks)
    : UndoEntry(slot), previousDigit(previousDigit), removedMarks(std::move(removedMarks)) {}

void UndoNormalDigit::undo() {
    delete slot.eraseDigit();
    if (previousDigit > 0) delete slot.setDigit(previousDigit);
    for (int mark : removedMarks) delete slot.addMark(mark);
}

UndoPencilDigit::UndoPencilDigit(Slot& slot, int previousDigit) : UndoEntry(slot), previousDigit(previousDigit) {}

void UndoPencilDigit::undo() {
    // The last mark is not necessarily the one this entry added: a digit
    // entered in a peer may have taken that one away since.
    slot.removeLastMark();
    if (previousDigit > 0) delete slot.setDigit(previousDigit);
}

UndoEraseNormalDigit::UndoEraseNormalDigit(Slot& slot, int erasedDigit) : UndoEntry(slot), erasedDigit(erasedDigit) {}

void UndoEraseNormalDigit::undo() { delete slot.setDigit(erasedDigit); }

UndoErasePencilDigit::UndoErasePencilDigit(Slot& slot, int erasedMark) : UndoEntry(slot), erasedMark(erasedMark) {}

void UndoErasePencilDigit::undo() { delete slot.addMark(erasedMark); }
