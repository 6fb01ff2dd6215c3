/*
 * Two stacks, both with the next item to take at the back, carry changes between undo and redo.
 * undoNewest() turns entries into redo steps; a redo takes a step with takeRedo() and hands the
 * entry it makes to pushRedone(), since push() would discard the steps still left. For a kept game
 * the redo steps are packed into bytes and unpacked again.
 */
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
        // Read before undo(), while the slot still holds the digit or mark.
        RedoStep step = entry->redoStep();
        // One flag serves both directions. If B is joined to A, undo takes B and goes on to A;
        // redo then finds A at the back, unjoined, and B joined to it.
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

// ---- kept games -----------------------------------------------------------------

// The kinds stand in the same order in both, the saved ones from 1.
std::vector<SavedRedo> savedRedoSteps(const std::vector<RedoStep>& steps) {
    std::vector<SavedRedo> saved;
    saved.reserve(steps.size());
    bool headDropped = false;  // the next step kept starts its group instead
    // In redo order (from the back), so that a dropped first step hands its
    // place to the step redone after it.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const bool hasDigit = it->kind == RedoStep::SetDigit || it->kind == RedoStep::AddMark;
        if (hasDigit && (it->digit < 1 || it->digit > 9)) {
            // When a group's unjoined first step is dropped, the next step kept is saved unjoined,
            // or it would attach to the group before. Dropping a joined step leaves the flag as it
            // was.
            headDropped = headDropped || !it->joined;
            continue;
        }
        SavedRedo s;
        s.kind = static_cast<std::uint8_t>(it->kind + 1);
        s.cell = static_cast<std::uint8_t>(it->row * 9 + it->column);
        s.digit = static_cast<std::uint8_t>(hasDigit ? it->digit : 0);
        s.joined = it->joined && !headDropped;
        headDropped = false;
        saved.push_back(s);
    }
    return std::vector<SavedRedo>(saved.rbegin(), saved.rend());
}

std::vector<RedoStep> redoStepsOf(const std::vector<SavedRedo>& saved) {
    std::vector<RedoStep> steps;
    steps.reserve(saved.size());
    for (const SavedRedo& s : saved) {
        RedoStep step;
        // Reverses the + 1 of savedRedoSteps(), so kind must be at least 1. Cell 43 gives row 4,
        // column 7.
        step.kind = static_cast<RedoStep::Kind>(s.kind - 1);
        step.row = s.cell / 9;
        step.column = s.cell % 9;
        step.digit = s.digit;
        step.joined = s.joined;
        steps.push_back(step);
    }
    return steps;
}
