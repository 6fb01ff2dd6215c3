/*
 * Decides whether a game in progress, held as plain values, can be used. checkSavedGame rejects
 * bad scalar fields at once, then runs a checker over the cells, the undo and redo entries and the
 * ruled-out candidates, and only then looks for a finished grid. That order matters, since the
 * grid test shifts by digit values that must already be known to lie in 0..9. matchesLibrary is a
 * separate step that compares the givens with the puzzle library; it leaves the range of the
 * difficulty to checkSavedGame.
 */
#include "sudoku/saved_game.h"

#include <memory>

#include "playerdata/difficulty.h"
#include "sudoku/puzzle_library.h"

namespace {

bool isDigit(int v) { return v >= 1 && v <= 9; }

// Marks 1..9, each at most once; the count itself is checked by the caller.
GameProblem checkMarks(const std::uint8_t* marks, int count) {
    // Bit v stands for digit v, and bit 0 stays unused. For marks 3, 5, 3 the set grows to 0x08,
    // then 0x28, and the third mark meets bit 3 again: Contradiction.
    unsigned seen = 0;
    for (int k = 0; k < count; ++k) {
        if (!isDigit(marks[k])) return GameProblem::OutOfRange;
        if (seen & (1u << marks[k])) return GameProblem::Contradiction;
        seen |= 1u << marks[k];
    }
    return GameProblem::None;
}

GameProblem checkCell(const SavedCell& c) {
    // The bound on markCount has to come first, because checkMarks reads that many elements of a
    // nine-element array.
    if (c.given > 9 || c.digit > 9 || c.markCount > SavedCell::kMaxMarks) return GameProblem::OutOfRange;
    const GameProblem marks = checkMarks(c.marks.data(), c.markCount);
    if (marks != GameProblem::None) return marks;
    // The board never holds a digit and marks in one cell, nor either on a given.
    if (c.given > 0 && (c.digit > 0 || c.markCount > 0)) return GameProblem::Contradiction;
    if (c.digit > 0 && c.markCount > 0) return GameProblem::Contradiction;
    return GameProblem::None;
}

GameProblem checkUndo(const SavedUndo& u, const SavedGame& game) {
    // Tested before anything else because the last check indexes game.cells with this value.
    if (u.cell >= SavedGame::kCells || u.markCount > SavedUndo::kMaxMarks) return GameProblem::OutOfRange;
    switch (u.kind) {
        // For these kinds the value is the digit held before, so 0 is legal and means the cell had
        // none.
        case SavedUndo::SetDigit:
        case SavedUndo::AddMark:
            if (u.value > 9) return GameProblem::OutOfRange;
            break;
        // An erase entry must have something to put back, so 0 is refused here.
        case SavedUndo::EraseDigit:
        case SavedUndo::EraseMark:
            if (!isDigit(u.value)) return GameProblem::OutOfRange;
            break;
        default:
            return GameProblem::OutOfRange;
    }
    // writeSavedGame stores a mark list for SetDigit only; marks on another kind would be lost in
    // the file.
    if (u.kind != SavedUndo::SetDigit && u.markCount > 0) return GameProblem::OutOfRange;
    const GameProblem marks = checkMarks(u.marks.data(), u.markCount);
    if (marks != GameProblem::None) return marks;
    // Undoing an entry rewrites its cell: on a given cell that would change the puzzle.
    if (game.cells[u.cell].given > 0) return GameProblem::Contradiction;
    return GameProblem::None;
}

GameProblem checkRedo(const SavedRedo& r, const SavedGame& game) {
    if (r.cell >= SavedGame::kCells) return GameProblem::OutOfRange;
    switch (r.kind) {
        // Here the digit is the one to enter again, not an earlier one as in an undo entry, so 0
        // is refused.
        case SavedRedo::SetDigit:
        case SavedRedo::AddMark:
            if (!isDigit(r.digit)) return GameProblem::OutOfRange;
            break;
        case SavedRedo::EraseDigit:
        case SavedRedo::EraseMark:
            // They take what the cell holds then: no digit of their own.
            if (r.digit != 0) return GameProblem::OutOfRange;
            break;
        default:
            return GameProblem::OutOfRange;
    }
    if (game.cells[r.cell].given > 0) return GameProblem::Contradiction;
    return GameProblem::None;
}

// Hints rule out candidates of open cells only.
GameProblem checkRuledOut(std::uint16_t bits, const SavedCell& c) {
    // Only bits 0..8 stand for digits: 0x1FF passes, while 0x200 would mean a digit 10.
    if (bits & ~SavedGame::kAllCandidates) return GameProblem::OutOfRange;
    if (bits != 0 && c.given > 0) return GameProblem::Contradiction;
    return GameProblem::None;
}

// The digit visible in a cell: the given if there is one, else the player's, and 0 for an open
// cell.
int shownDigit(const SavedGame& game, int row, int column) {
    const SavedCell& c = game.cells[row * 9 + column];
    return c.given > 0 ? c.given : c.digit;
}

// Each pass checks row, column and box number `unit` together, and the first empty cell ends the
// search.
bool isSolvedGrid(const SavedGame& game) {
    for (int unit = 0; unit < 9; ++unit) {
        unsigned rowSeen = 0, columnSeen = 0, boxSeen = 0;
        for (int i = 0; i < 9; ++i) {
            const int r = shownDigit(game, unit, i);
            const int c = shownDigit(game, i, unit);
            // Boxes are numbered in reading order, and i walks through one the same way: unit 5, i
            // 7 gives row 3 + 2 = 5 and column 6 + 1 = 7.
            const int b = shownDigit(game, unit / 3 * 3 + i / 3, unit % 3 * 3 + i % 3);
            if (r == 0 || c == 0 || b == 0) return false;
            rowSeen |= 1u << r;
            columnSeen |= 1u << c;
            boxSeen |= 1u << b;
        }
        // 0x3FE has exactly bits 1..9 set. Nine digits can fill it only without a repeat.
        if (rowSeen != 0x3FEu || columnSeen != 0x3FEu || boxSeen != 0x3FEu) return false;
    }
    return true;
}

}  // namespace

bool SavedUndo::operator==(const SavedUndo& o) const {
    // The whole marks array is compared, so values left behind markCount also make two entries
    // differ.
    return kind == o.kind && cell == o.cell && value == o.value && markCount == o.markCount && marks == o.marks &&
           joined == o.joined;
}

bool SavedRedo::operator==(const SavedRedo& o) const {
    return kind == o.kind && cell == o.cell && digit == o.digit && joined == o.joined;
}

bool SavedCell::operator==(const SavedCell& o) const {
    return given == o.given && digit == o.digit && markCount == o.markCount && marks == o.marks;
}

bool SavedGame::operator==(const SavedGame& o) const {
    return difficulty == o.difficulty && puzzleIndex == o.puzzleIndex && playTime == o.playTime &&
           cursor == o.cursor && pencilCursor == o.pencilCursor && cells == o.cells && undo == o.undo &&
           redo == o.redo && hintsUsed == o.hintsUsed && ruledOut == o.ruledOut;
}

GameProblem checkSavedGame(const SavedGame& game) {
    if (game.difficulty < 0 || game.difficulty >= kDifficultyCount || game.puzzleIndex < 0 ||
        game.playTime > SavedGame::kMaxPlayTime || game.undo.size() > SavedGame::kMaxUndo ||
        game.redo.size() > SavedGame::kMaxUndo || game.hintsUsed > SavedGame::kMaxHints ||
        game.cursor < SavedGame::kNoCursor || game.cursor >= SavedGame::kCells ||
        (game.pencilCursor && game.cursor == SavedGame::kNoCursor))
        return GameProblem::OutOfRange;
    // Range problems are reported before contradictions wherever they are.
    GameProblem worst = GameProblem::None;
    // Keeps the first contradiction until a range problem replaces it. A contradictory cell
    // followed by an undo entry for cell 81 therefore gives OutOfRange.
    auto note = [&worst](GameProblem p) {
        if (p == GameProblem::OutOfRange || (p != GameProblem::None && worst == GameProblem::None)) worst = p;
    };
    for (const SavedCell& c : game.cells) note(checkCell(c));
    for (const SavedUndo& u : game.undo) note(checkUndo(u, game));
    for (const SavedRedo& r : game.redo) note(checkRedo(r, game));
    for (int k = 0; k < SavedGame::kCells; ++k) note(checkRuledOut(game.ruledOut[k], game.cells[k]));
    if (worst != GameProblem::None) return worst;
    return isSolvedGrid(game) ? GameProblem::Solved : GameProblem::None;
}

bool matchesLibrary(const SavedGame& game) {
    const PuzzleLibrary library(game.difficulty);
    // The cast turns -1 into 4294967295, so one comparison covers negative indexes as well as
    // those past the end.
    if (static_cast<std::uint32_t>(game.puzzleIndex) >= library.count()) return false;
    // The unique_ptr takes over the puzzle, which is thus freed on the early return too.
    const std::unique_ptr<Puzzle> puzzle(library.read(game.puzzleIndex));
    for (int k = 0; k < SavedGame::kCells; ++k) {
        // k counts in reading order while the puzzle's cells are column-major, hence the
        // conversion on one side only.
        if (puzzle->cells[slotOfFileCell(k)] != game.cells[k].given) return false;
    }
    return true;
}
