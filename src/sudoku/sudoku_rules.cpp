// SudokuRules: the board of one game.
//
// Sections: construction and puzzle | update and draw | cursor and input |
// entry and erasure | conflicts and solved | clear, fill and solve | undo |
// highlights | hints | saved games
#include "sudoku/sudoku_rules.h"

#include <algorithm>

#include "core/settings.h"
#include "sudoku/board_images.h"
#include "sudoku/particle_flash.h"
#include "sudoku/pencil_digit.h"
#include "sudoku/solver.h"
#include "sudoku/undo_entry.h"

namespace {

const std::uint32_t kGivenFadeMs = 1000;

// Key codes of the board's keys.
const int kKeyDigit0 = '0';
const int kKeyDigit1 = '1';
const int kKeyDigit9 = '9';
const int kKeypadOffset = Key::Keypad0 - '0';  // 208: keypad 1..9 to '1'..'9'

}  // namespace

// ---- construction and puzzle --------------------------------------------------

SudokuRules::SudokuRules(int difficulty) : difficulty_(difficulty), library(difficulty) {
    for (int s = 0; s < kSlots; ++s) {
        slots[s].column = s / 9;
        slots[s].row = s % 9;
    }
}

SudokuRules::~SudokuRules() {
    history.clear();
    flashes.clear();
    delete puzzle;
    library.close();
}

void SudokuRules::newPuzzle() { loadPuzzle(library.readRandom()); }

void SudokuRules::dealPuzzle(std::uint32_t index) { loadPuzzle(library.read(static_cast<std::int32_t>(index))); }

void SudokuRules::loadPuzzle(Puzzle* next) {
    delete puzzle;
    puzzle = next;
    for (int s = 0; s < kSlots; ++s) {
        const int v = puzzle ? puzzle->cells[s] : 0;
        if (v > 0) slots[s].flags |= Slot::Given;
        slots[s].showDigit(v, kGivenFadeMs);
    }
    solutionKnown = false;
    // Only a damaged library has givens that repeat; they show red at once.
    recomputeConflicts();
    changed();
}

void SudokuRules::placeGrid() {
    grid.image = boardImages().grid;
    grid.setPosition(kGridX, kGridY);
}

// ---- update and draw -----------------------------------------------------------

std::uint32_t SudokuRules::restTime() const {
    std::uint32_t rest = std::min(grid.restTime(), flashes.restTime());
    for (const Slot& s : slots) rest = std::min(rest, s.restTime());
    return rest;
}

void SudokuRules::update(std::uint32_t now, std::uint32_t dt) {
    grid.tick(now, dt);
    for (Slot& s : slots) s.update(now, dt);
    flashes.tick(now, dt);
}

void SudokuRules::draw() {
    grid.draw();
    for (Slot& s : slots) s.draw();
    flashes.draw();
}

// ---- cursor and input -------------------------------------------------------------

const Slot* SudokuRules::cursor() const {
    return cursorSlot && cursorSlot->has(Slot::HasCursor) ? cursorSlot : nullptr;
}

Slot* SudokuRules::slotHit(int x, int y) {
    for (Slot& s : slots) {
        if (s.contains(x, y)) return &s;
    }
    return nullptr;
}

void SudokuRules::putCursor(Slot& target, bool pencil) {
    if (cursorSlot) cursorSlot->removeCursor();
    cursorSlot = &target;
    target.placeCursor(pencil);
}

bool SudokuRules::selectAt(int x, int y, bool pencil) {
    Slot* hit = slotHit(x, y);
    if (!hit) return false;
    if (!hit->has(Slot::Given)) putCursor(*hit, pencil);
    refreshHighlights();
    return true;
}

bool SudokuRules::selectCell(int x, int y) { return selectAt(x, y, false); }

bool SudokuRules::selectCellForPencil(int x, int y) { return selectAt(x, y, true); }

bool SudokuRules::handleKey(const InputEvent& event) {
    if (event.kind != EventKind::KeyDown) return false;
    const bool used = boardKey(event.key);
    if (used) refreshHighlights();
    return used;
}

bool SudokuRules::boardKey(int sym) {
    if (!cursor()) {
        // Without a mouse the first arrow puts the cursor on the top-left cell.
        const bool arrow = sym == Key::Up || sym == Key::Down || sym == Key::Left || sym == Key::Right;
        if (arrow) putCursor(slots[0], false);
        return arrow;
    }
    if (sym >= Key::Keypad0 + 1 && sym <= Key::Keypad9) sym -= kKeypadOffset;
    if (sym >= kKeyDigit1 && sym <= kKeyDigit9) {
        enterDigit(sym - kKeyDigit0);
        return true;
    }
    switch (sym) {
        case kKeyDigit0:
        case Key::Keypad0:
        case Key::Backspace:
        case Key::Delete:
        case Key::KeypadMinus:
            eraseEntry();
            return true;
        case Key::Space:
            toggleMode();
            return true;
        case Key::Up:
            moveCursor(0, -1);
            return true;
        case Key::Down:
            moveCursor(0, 1);
            return true;
        case Key::Right:
            moveCursor(1, 0);
            return true;
        case Key::Left:
            moveCursor(-1, 0);
            return true;
        default:
            return false;
    }
}

void SudokuRules::toggleMode() { cursorSlot->placeCursor(!cursorSlot->has(Slot::PencilCursor)); }

void SudokuRules::moveCursor(int dx, int dy) {
    const int column = cursorSlot->column + dx;
    const int row = cursorSlot->row + dy;
    // No wrap-around: an arrow pointing off the board does nothing.
    if (column < 0 || column > 8 || row < 0 || row > 8) return;
    putCursor(slots[column * 9 + row], cursorSlot->has(Slot::PencilCursor));
}

// ---- entry and erasure ----------------------------------------------------------------

void SudokuRules::enterDigit(int d) {
    Slot& s = *cursorSlot;
    if (s.has(Slot::Given)) return;
    s.restartCursorFade();
    history.push(change(s, s.has(Slot::PencilCursor) ? RedoStep::AddMark : RedoStep::SetDigit, d));
}

void SudokuRules::eraseEntry() {
    Slot& s = *cursorSlot;
    if (s.has(Slot::Given)) return;
    s.restartCursorFade();
    history.push(change(s, s.has(Slot::PencilCursor) ? RedoStep::EraseMark : RedoStep::EraseDigit, 0));
}

UndoEntry* SudokuRules::change(Slot& s, RedoStep::Kind kind, int d) {
    UndoEntry* entry = nullptr;
    switch (kind) {
        case RedoStep::SetDigit: entry = s.setDigit(d); break;
        case RedoStep::AddMark: entry = s.addMark(d); break;
        case RedoStep::EraseDigit: entry = s.eraseDigit(); break;
        case RedoStep::EraseMark: entry = s.eraseLastMark(); break;
    }
    ++revision_;
    recomputeConflicts();
    if (kind == RedoStep::SetDigit && s.digit > 0 && !s.has(Slot::Conflict)) {
        // The peers' marks that the digit rules out go away for good: undoing
        // the digit does not bring them back.
        removeMarkFromPeers(s, d);
        spawnFlashes(s);
    }
    return entry;
}

void SudokuRules::removeMarkFromPeers(const Slot& from, int value) {
    for (Slot& peer : slots) {
        if (peer.isPeerOf(from)) peer.removeMark(value);
    }
}

void SudokuRules::spawnFlashes(const Slot& at) {
    const int count = static_cast<int>(effectsFactor(settings().effectsLevel) * kMaxFlashes);
    for (int i = 0; i < count; ++i) flashes.add(new ParticleFlash(at.centre()));
}

// ---- conflicts and solved ----------------------------------------------------------------

void SudokuRules::recomputeConflicts() {
    bool conflict[kSlots] = {};
    for (int a = 0; a < kSlots; ++a) {
        if (slots[a].digit <= 0) continue;
        for (int b = a + 1; b < kSlots; ++b) {
            if (slots[b].digit == slots[a].digit && slots[a].isPeerOf(slots[b])) {
                conflict[a] = true;
                conflict[b] = true;
            }
        }
    }
    for (int s = 0; s < kSlots; ++s) slots[s].setConflict(conflict[s]);
}

bool SudokuRules::isSolved() const {
    for (const Slot& s : slots) {
        if (s.digit < 1 || s.has(Slot::Conflict)) return false;
    }
    return true;
}

// ---- clear, fill and solve -------------------------------------------------------------------

void SudokuRules::clear() {
    for (Slot& s : slots) {
        s.removeCursor();
        s.setConflict(false);
        s.removeAllMarks();
        if (!s.has(Slot::Given)) s.removeDigit();
    }
    history.clear();
    changed();
}

void SudokuRules::fillCandidates() {
    for (Slot& s : slots) {
        if (s.has(Slot::Given) || s.digit > 0) continue;
        for (int d = 1; d <= 9; ++d) {
            if (seenAsDigit(s, d)) continue;
            putCursor(s, true);
            s.restartCursorFade();
            delete s.addMark(d);
        }
    }
    changed();
}

// True when `value` is forced in s: its only mark, or no other slot of one
// of its units holds it as a digit or a mark.
bool SudokuRules::isCandidate(const Slot& s, int value) const {
    if (s.pencilMarks.size() == 1) return true;
    bool inColumn = false, inRow = false, inBox = false;
    for (const Slot& other : slots) {
        if (&other == &s || (other.digit != value && other.findMark(value) < 0)) continue;
        inColumn = inColumn || other.column == s.column;
        inRow = inRow || other.row == s.row;
        inBox = inBox || other.box() == s.box();
    }
    return !inColumn || !inRow || !inBox;
}

bool SudokuRules::placeSingle(Slot& s) {
    for (int value : s.markValues()) {
        if (!isCandidate(s, value)) continue;
        s.removeCursor();
        s.removeAllMarks();
        if (!s.has(Slot::Given)) s.removeDigit();
        putCursor(s, false);
        s.restartCursorFade();
        delete s.setDigit(value);
        removeMarkFromPeers(s, value);
        return true;
    }
    return false;
}

void SudokuRules::solveSingles() {
    fillCandidates();
    Slot* last = nullptr;
    for (bool placed = true; placed;) {
        placed = false;
        for (Slot& s : slots) {
            if (!s.pencilMarks.empty() && placeSingle(s)) {
                placed = true;
                last = &s;
            }
        }
    }
    if (last) putCursor(*last, false);
    changed();
}

// ---- undo ----------------------------------------------------------------------------

void SudokuRules::undo() {
    if (!history.undoNewest()) return;
    recomputeConflicts();
    changed();
}

void SudokuRules::redo() {
    RedoStep step;
    bool first = true;  // the first entry made stands alone, the rest join it
    for (bool more = history.takeRedo(step); more; more = history.nextRedoJoined() && history.takeRedo(step)) {
        Slot& s = slots[step.column * 9 + step.row];
        if (s.has(Slot::Given) || (step.kind == RedoStep::AddMark && step.digit == 0)) continue;
        UndoEntry* entry = change(s, step.kind, step.digit);
        if (!entry) continue;
        entry->joined = !first;
        first = false;
        history.pushRedone(entry);
    }
    refreshHighlights();
}

void SudokuRules::fillMarks() {
    bool first = true;
    for (Slot& s : slots) {
        if (s.has(Slot::Given) || s.digit > 0) continue;
        for (int d = 1; d <= 9; ++d) {
            if (s.findMark(d) >= 0 || seenAsDigit(s, d)) continue;
            UndoEntry* entry = s.addMark(d);
            if (!entry) continue;
            entry->joined = !first;
            first = false;
            history.push(entry);
        }
    }
    changed();
}

bool SudokuRules::seenAsDigit(const Slot& s, int d) const {
    for (const Slot& peer : slots)
        if (peer.digit == d && peer.isPeerOf(s)) return true;
    return false;
}

// ---- highlights ------------------------------------------------------------------

void SudokuRules::changed() {
    ++revision_;
    refreshHighlights();
}

void SudokuRules::refreshHighlights() {
    if (hintMarks.empty()) {
        lightCursor();
    } else {
        lightHint();
    }
}

// On a digit, every cell holding it and every mark of it; on an empty cell,
// its row, column and box. The effects level has no say: this is information.
void SudokuRules::lightCursor() {
    const Slot* at = cursor();
    const int d = at ? at->digit : 0;
    for (Slot& s : slots) {
        Slot::Light light = Slot::Light::None;
        if (at && d > 0 && s.digit == d) light = Slot::Light::SameDigit;
        if (at && d == 0 && (&s == at || s.isPeerOf(*at))) light = Slot::Light::Area;
        if (s.light() != light) s.setLight(light);
        s.lightMarks(d, 0);
    }
}

void SudokuRules::lightHint() {
    for (Slot& s : slots) {
        s.setLight(Slot::Light::None);
        s.lightMarks(0, 0);
    }
    for (int cell : hintMarks.proof) slots[slotOfFileCell(cell)].setLight(Slot::Light::Proof);
    for (const sudoku::Elimination& e : hintMarks.removed) slots[slotOfFileCell(e.cell)].lightMarks(0, e.digits);
    if (hintMarks.target >= 0) slots[slotOfFileCell(hintMarks.target)].setLight(Slot::Light::Target, hintMarks.digit);
    if (hintMarks.wrong >= 0) slots[slotOfFileCell(hintMarks.wrong)].setLight(Slot::Light::Wrong);
}

// ---- hints ---------------------------------------------------------------------------

sudoku::Grid SudokuRules::digits() const {
    sudoku::Grid g{};
    for (int k = 0; k < kSlots; ++k) g[k] = static_cast<std::uint8_t>(slots[slotOfFileCell(k)].digit);
    return g;
}

const sudoku::Grid& SudokuRules::solution() const {
    if (!solutionKnown) {
        sudoku::Grid givens{};
        for (int k = 0; k < kSlots && puzzle; ++k)
            givens[k] = static_cast<std::uint8_t>(puzzle->cells[slotOfFileCell(k)]);
        solution_.fill(0);
        if (puzzle && sudoku::countSolutions(givens, 1, &solution_) == 0) solution_.fill(0);
        solutionKnown = true;
    }
    return solution_;
}

void SudokuRules::showHint(const sudoku::HintMarks& marks) {
    hintMarks = marks;
    refreshHighlights();
}

void SudokuRules::makeStep(const sudoku::Step& step) {
    if (step.cell >= 0) {
        Slot& s = slots[slotOfFileCell(step.cell)];
        if (s.has(Slot::Given)) return;
        putCursor(s, false);
        history.push(change(s, RedoStep::SetDigit, step.placed));
    }
    for (const sudoku::Elimination& e : step.eliminations) {
        ruledOut_[e.cell] = static_cast<std::uint16_t>(ruledOut_[e.cell] | e.digits);
        for (int d = 1; d <= 9; ++d)
            if (e.digits & (1u << (d - 1))) slots[slotOfFileCell(e.cell)].removeMark(d);
    }
    changed();
}

void SudokuRules::eraseDigitAt(int cell) {
    Slot& s = slots[slotOfFileCell(cell)];
    if (s.has(Slot::Given)) return;
    putCursor(s, false);
    history.push(change(s, RedoStep::EraseDigit, 0));
    changed();
}

// ---- saved games ------------------------------------------------------------------

SavedGame SudokuRules::capture() const {
    SavedGame game;
    game.difficulty = difficulty_;
    game.puzzleIndex = puzzle ? puzzle->index : 0;
    for (int k = 0; k < kSlots; ++k) {
        const Slot& s = slots[slotOfFileCell(k)];
        SavedCell& c = game.cells[k];
        const std::uint8_t digit = static_cast<std::uint8_t>(s.digit);
        (s.has(Slot::Given) ? c.given : c.digit) = digit;
        for (const PencilDigit* mark : s.pencilMarks) {
            if (c.markCount < SavedCell::kMaxMarks) c.marks[c.markCount++] = static_cast<std::uint8_t>(mark->value);
        }
    }
    if (const Slot* at = cursor()) {
        game.cursor = at->row * 9 + at->column;
        game.pencilCursor = at->has(Slot::PencilCursor);
    }
    game.undo.reserve(history.size());
    for (const UndoEntry* entry : history.entries()) game.undo.push_back(entry->saved());
    game.redo = savedRedoSteps(history.redoSteps());
    game.hintsUsed = hintsUsed_;
    game.ruledOut = ruledOut_;
    return game;
}

// Back to the state of a fresh board: no puzzle, no cursor, nothing entered.
void SudokuRules::wipe() {
    history.clear();
    flashes.clear();
    for (Slot& s : slots) {
        s.removeCursor();
        s.removeAllMarks();
        s.removeDigit();
        s.flags = 0;
    }
    cursorSlot = nullptr;
    delete puzzle;
    puzzle = nullptr;
    hintMarks = sudoku::HintMarks();
}

void SudokuRules::restore(const SavedGame& game) {
    wipe();
    puzzle = new Puzzle;
    puzzle->index = game.puzzleIndex;
    for (int k = 0; k < kSlots; ++k) {
        const SavedCell& c = game.cells[k];
        Slot& s = slots[slotOfFileCell(k)];
        puzzle->cells[slotOfFileCell(k)] = c.given;
        if (c.given > 0) {
            s.flags |= Slot::Given;
            s.showDigit(c.given, 0);
        } else if (c.digit > 0) {
            s.showDigit(c.digit, 0);
        }
        for (int m = 0; m < c.markCount; ++m) delete s.addMark(c.marks[m]);
    }
    if (game.cursor != SavedGame::kNoCursor) putCursor(slots[slotOfFileCell(game.cursor)], game.pencilCursor);
    for (const SavedUndo& u : game.undo) history.push(restoreUndoEntry(u, slots[slotOfFileCell(u.cell)]));
    history.setRedoSteps(redoStepsOf(game.redo));  // after the entries: each push forgets them
    hintsUsed_ = game.hintsUsed;
    ruledOut_ = game.ruledOut;
    solutionKnown = false;
    recomputeConflicts();
    changed();
}
