// The board of one game: 81 slots in column-major order (slot s is column
// s / 9, row s % 9), the puzzle and its library, the cell cursor with its
// normal and pencil modes, conflict colouring, the undo history, the flash
// particles and the soft highlights (the cursor's digit or area, a hint's
// marks). It owns every sprite drawn on the board, and keeps what the hints
// of the game did: how many were asked for and the candidates they removed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "particles/particle_engine.h"
#include "sprites/sprite.h"
#include "sudoku/grader.h"
#include "sudoku/hint_session.h"
#include "sudoku/puzzle_library.h"
#include "sudoku/saved_game.h"
#include "sudoku/slot.h"
#include "sudoku/sudoku_rules_base.h"
#include "sudoku/undo_history.h"

class SudokuRules : public SudokuRulesBase {
public:
    static constexpr int kSlots = 81;
    static constexpr int kGridX = 19;
    static constexpr int kGridY = 50;
    static constexpr int kMaxFlashes = 8;

    // Builds the empty slots and opens the library of the difficulty (0..3).
    explicit SudokuRules(int difficulty);
    ~SudokuRules() override;
    SudokuRules(const SudokuRules&) = delete;
    SudokuRules& operator=(const SudokuRules&) = delete;

    void newPuzzle() override;
    void placeGrid() override;
    // Grid, then slot by slot cursor, digit and marks, then the flashes.
    void update(std::uint32_t now, std::uint32_t dt) override;
    // The shortest rest time of what update moves (see TDE::restTime).
    std::uint32_t restTime() const;
    void draw() override;
    bool handleKey(const InputEvent& event) override;
    bool hasUndo() const override { return !history.empty(); }
    bool isPlayable() const override { return true; }
    bool isSolved() const override;
    bool blocksInput() const override { return false; }
    bool auxiliaryQuery() const override { return false; }
    void undo() override;
    // Makes the change the last undo took back again, as the player made it.
    void redo();
    bool hasRedo() const { return history.canRedo(); }
    // Pencils into every empty cell each digit no peer holds, as one step
    // that undo takes back in one; the marks already there stay.
    void fillMarks();
    void clear() override;
    void auxiliaryNotify() override {}
    void fillCandidates() override;
    void solveSingles() override;
    bool mouseMoved(Point, Point, bool) override { return false; }
    bool mouseReleased(int, int) override { return false; }
    bool selectCell(int x, int y) override;
    bool selectCellForPencil(int x, int y) override;

    // Takes the puzzle (owned from now on) and shows its givens fading in.
    void loadPuzzle(Puzzle* puzzle);
    // Deals puzzle `index` of the board's library.
    void dealPuzzle(std::uint32_t index);
    // Puzzles in the board's library.
    std::uint32_t libraryCount() const { return library.count(); }

    // The game on the board as plain values; its time is left at 0, since
    // the clock belongs to the play screen.
    SavedGame capture() const;
    // Replaces the puzzle, the cells, the cursor, the undo history and the
    // steps to redo by those of a game that passed checkSavedGame; everything
    // shows at once.
    void restore(const SavedGame& game);
    int difficulty() const { return difficulty_; }

    // ---- hints ----
    // The digits on the board, givens and the player's, in reading order.
    sudoku::Grid digits() const;
    // The puzzle's solution (all 0 without a puzzle or when it has none).
    const sudoku::Grid& solution() const;
    const sudoku::RuledOut& ruledOut() const { return ruledOut_; }
    std::uint32_t hintsUsed() const { return hintsUsed_; }
    void countHint() { ++hintsUsed_; }
    // Counts every change to the digits and marks, so a hint can tell it is stale.
    std::uint32_t revision() const { return revision_; }
    // Shows a hint's marks in place of the cursor's highlights; empty marks
    // give the cursor's back.
    void showHint(const sudoku::HintMarks& marks);
    // Makes a step as the player would: a placement as an entry that undo
    // takes back (the cursor goes there); eliminations take those marks out
    // of the cells that have them, for good, and are ruled out from now on.
    void makeStep(const sudoku::Step& step);
    // Erases the player's digit in `cell` (reading order) as an undoable entry.
    void eraseDigitAt(int cell);

    // ---- for the play screen's and the tests' inspection ----
    const Slot& slotAt(int column, int row) const { return slots[column * 9 + row]; }
    const Slot& slot(int s) const { return slots[s]; }
    // The slot holding the cursor, or null when there is none.
    const Slot* cursor() const;
    const Puzzle* currentPuzzle() const { return puzzle; }
    std::size_t undoCount() const { return history.size(); }
    int flashCount() const { return flashes.count(); }
    const Sprite& gridSprite() const { return grid; }

private:
    Slot* slotHit(int x, int y);
    bool selectAt(int x, int y, bool pencil);
    void putCursor(Slot& target, bool pencil);
    void moveCursor(int dx, int dy);
    void toggleMode();
    void enterDigit(int d);
    // Makes one change to s with everything that follows from it; its entry.
    UndoEntry* change(Slot& s, RedoStep::Kind kind, int d);
    void eraseEntry();
    void recomputeConflicts();
    void removeMarkFromPeers(const Slot& from, int value);
    void spawnFlashes(const Slot& at);
    bool placeSingle(Slot& s);
    bool isCandidate(const Slot& s, int value) const;
    // A peer of s holds digit d.
    bool seenAsDigit(const Slot& s, int d) const;
    void wipe();
    // The board keys of handleKey, before the highlights follow them.
    bool boardKey(int sym);
    // Puts every slot's highlight and its marks' highlights in step with the
    // cursor, or with the hint's marks while they are shown.
    void refreshHighlights();
    void lightCursor();
    void lightHint();
    // Something on the board changed: a new revision, the highlights follow.
    void changed();

    int difficulty_;
    Slot slots[kSlots];
    Sprite grid;
    PuzzleLibrary library;
    Puzzle* puzzle = nullptr;
    Slot* cursorSlot = nullptr;
    UndoHistory history;
    E2::ParticleEngine flashes;
    sudoku::HintMarks hintMarks;
    sudoku::RuledOut ruledOut_{};
    std::uint32_t hintsUsed_ = 0;
    std::uint32_t revision_ = 0;
    mutable bool solutionKnown = false;
    mutable sudoku::Grid solution_{};
};
