// Undo through the board: each entry kind reverts exactly its own change.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "sudoku/undo_entry.h"
#include "sudoku/undo_history.h"

using namespace boardtest;

namespace {

// Types digits and pencil marks into a board through the fixture, then undoes them step by step
// and checks the cells after each undo. Marks that a digit removes from its peers have no history
// entry of their own, so several tests undo over a cell that has changed since its entry was made.
// The last two tests need no board: one drives the history with a bare slot, the other converts
// redo steps to their saved form and back.
class UndoHistoryTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        load(emptyRows());
    }
};

// The 9 replaces the 4 without an erase in between, yet each digit is an entry of its own: the
// first undo goes back to 4, the second to the empty cell.
TEST_F(UndoHistoryTest, TwoDigitsOnOneCellUndoOneByOne) {
    type(3, 4, {4, 9});
    EXPECT_EQ(board.undoCount(), 2u);
    board.undo();
    EXPECT_EQ(at(3, 4).digit, 4);
    // The images are indexed from 0, so digit 4 shows white[3]; the sprite has to follow the digit
    // on undo.
    EXPECT_EQ(digitImage(3, 4), boardImages().white[3]);
    board.undo();
    EXPECT_EQ(at(3, 4).digit, 0);
    EXPECT_EQ(at(3, 4).digitSprite, nullptr);
    EXPECT_FALSE(board.hasUndo());
    board.undo();  // nothing left: nothing happens
    EXPECT_EQ(at(3, 4).digit, 0);
}

TEST_F(UndoHistoryTest, UndoingADigitRestoresTheMarksInOrderAndPlace) {
    type(2, 1, {2, 6, 8}, true);
    // Space switches from marks to digits here, so the 6 below is placed as a digit and clears the
    // three marks.
    key(Key::Space);
    key('6');
    EXPECT_TRUE(marks(2, 1).empty());
    board.undo();
    EXPECT_EQ(at(2, 1).digit, 0);
    ASSERT_EQ(marks(2, 1), std::vector<int>({2, 6, 8}));
    // A mark's place follows from its index in the list, not from its digit: the 8 comes third and
    // must sit at place 2.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(at(2, 1).pencilMarks[k]->getPosition(), at(2, 1).markPosition(k)) << k;
}

// The history holds mark 3, mark 5 and digit 5, oldest first. Placing the digit also takes the 5
// from cell A, and undoing the digit does not bring it back, so A's two entries meet one mark
// between them.
TEST_F(UndoHistoryTest, PeerCleanUpIsNotUndoneAndTheMarkEntryRemovesTheLastMark) {
    type(0, 0, {3, 5}, true);  // cell A
    type(4, 0, {5});           // a peer in row 0
    EXPECT_EQ(marks(0, 0), std::vector<int>({3}));
    board.undo();
    EXPECT_EQ(at(4, 0).digit, 0);
    EXPECT_EQ(marks(0, 0), std::vector<int>({3}));
    board.undo();  // A's "mark 5" entry takes A's last mark, now the 3
    EXPECT_TRUE(marks(0, 0).empty());
    board.undo();  // A's "mark 3" entry finds no mark left
    EXPECT_TRUE(marks(0, 0).empty());
    EXPECT_FALSE(board.hasUndo());
}

// The mark entry has two things to revert, its mark and the digit it replaced. The mark is already
// gone when the second undo runs, and the digit 3 must return all the same.
TEST_F(UndoHistoryTest, PencilMarkUndoOverAnEmptiedDigitCellRestoresTheDigit) {
    type(6, 6, {3});
    key(Key::Space);
    key('5');           // the mark 5 replaces the digit 3
    type(6, 8, {5});    // a peer takes the mark 5 away
    board.undo();
    board.undo();
    EXPECT_EQ(at(6, 6).digit, 3);
    EXPECT_TRUE(marks(6, 6).empty());
}

// Five entries arise: digit 7, its erasure, mark 4, mark 9 and the erasure of the 9. The undos run
// through them backwards, so the 9 returns before both marks go, and the 7 returns before its cell
// ends up empty.
TEST_F(UndoHistoryTest, ErasuresUndoToWhatWasErased) {
    type(1, 1, {7});
    key('0');
    type(2, 2, {4, 9}, true);
    // With marks in the cell Backspace takes only the last one, so the 4 stays.
    key(Key::Backspace);
    EXPECT_EQ(marks(2, 2), std::vector<int>({4}));
    board.undo();
    EXPECT_EQ(marks(2, 2), std::vector<int>({4, 9}));
    board.undo();
    board.undo();
    EXPECT_TRUE(marks(2, 2).empty());
    EXPECT_EQ(at(1, 1).digit, 0);
    board.undo();
    EXPECT_EQ(at(1, 1).digit, 7);
    board.undo();
    EXPECT_EQ(at(1, 1).digit, 0);
    EXPECT_FALSE(board.hasUndo());
}

TEST_F(UndoHistoryTest, UndoKeepsTheCursorAndSpawnsNoFlashes) {
    type(0, 0, {1});
    board.update(0, 1000);  // the first flashes are gone
    type(5, 5, {2});
    board.update(0, 1000);
    board.undo();
    EXPECT_EQ(board.cursor(), &at(5, 5));
    // This reverts the digit at (0, 0) while the cursor stays on (5, 5), so undo does not move to
    // the cell it changes.
    board.undo();
    EXPECT_EQ(board.cursor(), &at(5, 5));
    EXPECT_EQ(board.flashCount(), 0);
}

TEST(UndoHistory, IgnoresNullEntriesAndDeletesWhatItHolds) {
    // Declared before the history, so the slot outlives the entries that write to it.
    Slot slot;
    UndoHistory history;
    history.push(nullptr);
    EXPECT_TRUE(history.empty());
    history.push(slot.setDigit(4));
    history.push(slot.setDigit(6));
    EXPECT_EQ(history.size(), 2u);
    EXPECT_TRUE(history.undoNewest());
    EXPECT_EQ(slot.digit, 4);
    // Clearing drops the entry for the 4 without undoing it, so the slot keeps its 4 instead of
    // going back to empty.
    history.clear();
    EXPECT_TRUE(history.empty());
    EXPECT_FALSE(history.undoNewest());
    EXPECT_EQ(slot.digit, 4);
}

// The steps as a kept game holds them: kinds from 1, cells in reading order,
// and a step redo would skip left out without joining its group's next step
// to the group before.
TEST(SavedRedoSteps, KindsCellsAndTheStepsLeftOut) {
    auto step = [](RedoStep::Kind kind, int row, int column, int digit, bool joined) {
        RedoStep s;
        s.kind = kind;
        s.row = row;
        s.column = column;
        s.digit = digit;
        s.joined = joined;
        return s;
    };
    auto saved = [](int kind, int cell, int digit, bool joined) {
        SavedRedo s;
        s.kind = static_cast<std::uint8_t>(kind);
        s.cell = static_cast<std::uint8_t>(cell);
        s.digit = static_cast<std::uint8_t>(digit);
        s.joined = joined;
        return s;
    };
    struct Case {
        const char* what;
        std::vector<RedoStep> steps;  // the next to redo last
        std::vector<SavedRedo> expected;
    };
    // Since the next step to redo stands last, a group reads backwards: its first step comes last
    // with joined false, and the others carry true. When that first step drops out, as the mark
    // with digit 0 does, the next kept step must change to false, or it would join the group
    // redone before it.
    const std::vector<Case> cases = {
        {"one of each kind",
         {step(RedoStep::EraseMark, 8, 0, 0, false), step(RedoStep::EraseDigit, 0, 8, 0, false),
          step(RedoStep::AddMark, 2, 3, 4, false), step(RedoStep::SetDigit, 1, 2, 9, false)},
         {saved(4, 72, 0, false), saved(3, 8, 0, false), saved(2, 21, 4, false), saved(1, 11, 9, false)}},
        {"a group of three",
         {step(RedoStep::AddMark, 0, 2, 3, true), step(RedoStep::AddMark, 0, 1, 2, true),
          step(RedoStep::AddMark, 0, 0, 1, false)},
         {saved(2, 2, 3, true), saved(2, 1, 2, true), saved(2, 0, 1, false)}},
        {"a lone mark redo skips",
         {step(RedoStep::SetDigit, 4, 4, 5, false), step(RedoStep::AddMark, 0, 0, 0, false),
          step(RedoStep::SetDigit, 3, 3, 6, false)},
         {saved(1, 40, 5, false), saved(1, 30, 6, false)}},
        {"a group's first step left out: the next one starts it",
         {step(RedoStep::SetDigit, 4, 4, 5, false), step(RedoStep::AddMark, 0, 2, 3, true),
          step(RedoStep::AddMark, 0, 1, 2, true), step(RedoStep::AddMark, 0, 0, 0, false)},
         {saved(1, 40, 5, false), saved(2, 2, 3, true), saved(2, 1, 2, false)}},
        {"a step inside a group left out",
         {step(RedoStep::AddMark, 0, 2, 3, true), step(RedoStep::AddMark, 0, 1, 0, true),
          step(RedoStep::AddMark, 0, 0, 1, false)},
         {saved(2, 2, 3, true), saved(2, 0, 1, false)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SavedRedo> got = savedRedoSteps(c.steps);
        EXPECT_EQ(got, c.expected);
        // And back: the kept steps as the board holds them.
        const std::vector<RedoStep> back = redoStepsOf(got);
        ASSERT_EQ(back.size(), got.size());
        for (std::size_t i = 0; i < back.size(); ++i) {
            // The kinds of RedoStep count from 0, the saved ones from 1.
            EXPECT_EQ(back[i].kind + 1, got[i].kind);
            EXPECT_EQ(back[i].row * 9 + back[i].column, got[i].cell);
            EXPECT_EQ(back[i].digit, got[i].digit);
            EXPECT_EQ(back[i].joined, got[i].joined);
        }
    }
}

}  // namespace
