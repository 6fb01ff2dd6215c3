/*
 * Each entry reverts one change to its slot, and can describe itself as a SavedUndo for a kept
 * game or as a RedoStep that makes the change again. The slot's operations hand back entries of
 * their own, which undo() deletes so that reverting adds nothing to the history. redoStep() has to
 * be called before undo(), because the entries for a set digit and an added mark read their value
 * from the slot as it stands. restoreUndoEntry() rebuilds an entry from its saved form.
 */
#include "sudoku/undo_entry.h"

#include <utility>

#include "sudoku/slot.h"

UndoNormalDigit::UndoNormalDigit(Slot& slot, int previousDigit, std::vector<int> removedMarks)
    : UndoEntry(slot), previousDigit(previousDigit), removedMarks(std::move(removedMarks)) {}

void UndoNormalDigit::undo() {
    delete slot.eraseDigit();
    if (previousDigit > 0) delete slot.setDigit(previousDigit);
    // Adding the marks in their stored order makes the same mark the cell's last one again, which
    // removeLastMark() and the redo step of a pencil mark depend on. With previousDigit 0 and
    // removedMarks 2 and 5, the digit is erased, then 2 and 5 are added.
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

// ---- saved form ----------------------------------------------------------------

SavedUndo UndoEntry::savedAs(SavedUndo::Kind kind, int value) const {
    SavedUndo u;
    u.kind = kind;
    // Row 4, column 7 becomes 43; the last cell is 80, so the byte is wide enough.
    u.cell = static_cast<std::uint8_t>(slot.row * 9 + slot.column);
    u.value = static_cast<std::uint8_t>(value);
    u.joined = joined;
    return u;
}

SavedUndo UndoNormalDigit::saved() const {
    SavedUndo u = savedAs(SavedUndo::SetDigit, previousDigit);
    for (int mark : removedMarks) {
        // Marks that do not fit are left out, so markCount never passes kMaxMarks here.
        if (u.markCount < SavedUndo::kMaxMarks) u.marks[u.markCount++] = static_cast<std::uint8_t>(mark);
    }
    return u;
}

SavedUndo UndoPencilDigit::saved() const { return savedAs(SavedUndo::AddMark, previousDigit); }

SavedUndo UndoEraseNormalDigit::saved() const { return savedAs(SavedUndo::EraseDigit, erasedDigit); }

SavedUndo UndoErasePencilDigit::saved() const { return savedAs(SavedUndo::EraseMark, erasedMark); }

namespace {

UndoEntry* entryOf(const SavedUndo& saved, Slot& slot) {
    switch (saved.kind) {
        case SavedUndo::SetDigit:
            return new UndoNormalDigit(slot, saved.value,
                                       std::vector<int>(saved.marks.begin(), saved.marks.begin() + saved.markCount));
        case SavedUndo::AddMark:
            return new UndoPencilDigit(slot, saved.value);
        case SavedUndo::EraseDigit:
            return new UndoEraseNormalDigit(slot, saved.value);
        case SavedUndo::EraseMark:
            return new UndoErasePencilDigit(slot, saved.value);
    }
    // A kind outside the four gives null, which restoreUndoEntry() passes on to its caller.
    return nullptr;
}

}  // namespace

UndoEntry* restoreUndoEntry(const SavedUndo& saved, Slot& slot) {
    UndoEntry* entry = entryOf(saved, slot);
    if (entry) entry->joined = saved.joined;
    return entry;
}

// ---- redo --------------------------------------------------------------------

RedoStep UndoEntry::redoAs(RedoStep::Kind kind, int digit) const {
    RedoStep step;
    step.kind = kind;
    step.row = slot.row;
    step.column = slot.column;
    step.digit = digit;
    return step;
}

RedoStep UndoNormalDigit::redoStep() const { return redoAs(RedoStep::SetDigit, slot.digit); }

// The mark that undo takes away is the cell's last one.
RedoStep UndoPencilDigit::redoStep() const {
    // A cell without marks gives digit 0, which savedRedoSteps() leaves out of a kept game.
    return redoAs(RedoStep::AddMark, slot.markValues().empty() ? 0 : slot.markValues().back());
}

RedoStep UndoEraseNormalDigit::redoStep() const { return redoAs(RedoStep::EraseDigit, 0); }

RedoStep UndoErasePencilDigit::redoStep() const { return redoAs(RedoStep::EraseMark, 0); }
