// Undo through the board: each entry kind reverts exactly its own change.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "sudoku/undo_entry.h"
#include "sudoku/undo_history.h"

using namespace boardtest;

namespace {

class UndoHistoryTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        load(emptyRows());
    }
};

TEST_F(UndoHistoryTest, TwoDigitsOnOneCellUndoOneByOne) {
    type(3, 4, {4, 9});
    EXPECT_EQ(board.undoCount(), 2u);
    board.undo();
    EXPECT_EQ(at(3, 4).digit, 4);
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
    key(SDLK_SPACE);
    key('6');
    EXPECT_TRUE(marks(2, 1).empty());
    board.undo();
    EXPECT_EQ(at(2, 1).digit, 0);
    ASSERT_EQ(marks(2, 1), std::vector<int>({2, 6, 8}));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(at(2, 1).pencilMarks[k]->getPosition(), at(2, 1).markPosition(k)) << k;
}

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

TEST_F(UndoHistoryTest, PencilMarkUndoOverAnEmptiedDigitCellRestoresTheDigit) {
    type(6, 6, {3});
    key(SDLK_SPACE);
    key('5');           // the mark 5 replaces the digit 3
    type(6, 8, {5});    // a peer takes the mark 5 away
    board.undo();
    board.undo();
    EXPECT_EQ(at(6, 6).digit, 3);
    EXPECT_TRUE(marks(6, 6).empty());
}

TEST_F(UndoHistoryTest, ErasuresUndoToWhatWasErased) {
    type(1, 1, {7});
    key('0');
    type(2, 2, {4, 9}, true);
    key(SDLK_BACKSPACE);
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
    board.undo();
    EXPECT_EQ(board.cursor(), &at(5, 5));
    EXPECT_EQ(board.flashCount(), 0);
}

TEST(UndoHistory, IgnoresNullEntriesAndDeletesWhatItHolds) {
    Slot slot;
    UndoHistory history;
    history.push(nullptr);
    EXPECT_TRUE(history.empty());
    history.push(slot.setDigit(4));
    history.push(slot.setDigit(6));
    EXPECT_EQ(history.size(), 2u);
    EXPECT_TRUE(history.undoNewest());
    EXPECT_EQ(slot.digit, 4);
    history.clear();
    EXPECT_TRUE(history.empty());
    EXPECT_FALSE(history.undoNewest());
    EXPECT_EQ(slot.digit, 4);
}

}  // namespace
