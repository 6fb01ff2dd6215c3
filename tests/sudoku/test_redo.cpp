// Redo through the board: what undo took back comes again, entry by entry,
// until the player makes a new change.
#include <gtest/gtest.h>

#include <vector>

#include "board_fixture.h"

using namespace boardtest;

namespace {

// Every cell's digit and marks.
using Snapshot = std::vector<std::vector<int>>;

class RedoTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        load("1" + std::string(80, '.'));
    }
    Snapshot snapshot() const {
        Snapshot s;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) {
                std::vector<int> cell{at(c, r).digit, at(c, r).has(Slot::Conflict)};
                for (int m : marks(c, r)) cell.push_back(m);
                s.push_back(cell);
            }
        return s;
    }
};

// One change of every kind: digits, marks, a mark over a digit, erasures,
// a conflict with the given. (A digit that clears its peers' marks clears
// them for good, so undo does not walk back through that: see below.)
TEST_F(RedoTest, UndoAllThenRedoAllWalksBackThroughTheSameStates) {
    std::vector<Snapshot> states{snapshot()};
    auto act = [&](auto f) {
        f();
        states.push_back(snapshot());
    };
    act([&] { type(2, 2, {4}, true); });
    act([&] { key('7'); });
    act([&] { type(2, 0, {9}); });                // a peer of the marks, not one of them
    act([&] { type(5, 5, {1}); });                // conflicts with nothing
    act([&] { type(1, 0, {1}); });                // conflicts with the given
    act([&] { click(1, 0); key(Key::Backspace); });
    act([&] { pencilClick(5, 5); key('3'); });    // a mark over a digit
    act([&] { pencilClick(2, 2); key(Key::Backspace); });
    const size_t entries = board.undoCount();
    ASSERT_EQ(entries, states.size() - 1);  // one entry a change
    for (size_t i = 0; i < entries; ++i) board.undo();
    EXPECT_EQ(snapshot(), states.front());
    EXPECT_TRUE(board.hasRedo());
    for (size_t i = 0; i < entries; ++i) board.redo();
    EXPECT_EQ(snapshot(), states.back());
    EXPECT_FALSE(board.hasRedo());
    EXPECT_EQ(board.undoCount(), entries);
    // And once more backwards and forwards, step by step.
    for (size_t i = states.size() - 1; i > 0; --i) {
        board.undo();
        EXPECT_EQ(snapshot(), states[i - 1]) << i;
    }
    for (size_t i = 1; i < states.size(); ++i) {
        board.redo();
        EXPECT_EQ(snapshot(), states[i]) << i;
    }
}

TEST_F(RedoTest, ANewEntryForgetsWhatCouldBeRedoneAndANoOpDoesNot) {
    type(3, 3, {5, 6});
    board.undo();
    ASSERT_TRUE(board.hasRedo());
    key(Key::Backspace);  // erases the 5: a new entry
    EXPECT_FALSE(board.hasRedo());
    board.redo();
    EXPECT_EQ(at(3, 3).digit, 0);

    type(4, 4, {2});
    board.undo();
    key(Key::Backspace);  // nothing to erase: nothing changed
    EXPECT_TRUE(board.hasRedo());
    board.redo();
    EXPECT_EQ(at(4, 4).digit, 2);

    board.undo();
    board.clear();
    EXPECT_FALSE(board.hasRedo());
}

TEST_F(RedoTest, RedoneDigitsStillClearThePeersMarksAndFlash) {
    type(8, 8, {6});
    board.undo();
    board.fillCandidates();  // marks that leave no entry, so the redo stays
    ASSERT_EQ(marks(0, 8), std::vector<int>({2, 3, 4, 5, 6, 7, 8, 9}));
    run(2000);
    const int before = board.flashCount();
    board.redo();
    EXPECT_EQ(at(8, 8).digit, 6);
    EXPECT_EQ(marks(0, 8), std::vector<int>({2, 3, 4, 5, 7, 8, 9}));
    EXPECT_GT(board.flashCount(), before);
}

TEST(UndoHistory, RedoStepsAreTakenNewestFirst) {
    Slot slot;
    UndoHistory history;
    history.push(slot.setDigit(4));
    history.push(slot.setDigit(6));
    history.undoNewest();
    history.undoNewest();
    RedoStep step;
    ASSERT_TRUE(history.takeRedo(step));
    EXPECT_EQ(step.kind, RedoStep::SetDigit);
    EXPECT_EQ(step.digit, 4);
    history.pushRedone(slot.setDigit(4));
    EXPECT_TRUE(history.canRedo());
    ASSERT_TRUE(history.takeRedo(step));
    EXPECT_EQ(step.digit, 6);
    EXPECT_FALSE(history.takeRedo(step));
}

}  // namespace

namespace {

// Marks filled in: every candidate the placed digits allow, in one step.
class FillMarksTest : public RedoTest {};

TEST_F(FillMarksTest, EveryEmptyCellGetsWhatItsPeersAllowAsOneStep) {
    type(4, 4, {5});
    type(3, 3, {2}, true);  // a mark the player typed stays, first
    type(8, 0, {7}, true);  // a mark no peer rules out
    type(1, 1, {1}, true);  // and one the given 1 rules out
    const std::size_t before = board.undoCount();
    const Snapshot typed = snapshot();
    board.fillMarks();
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) {
            const Slot& s = at(c, r);
            if (s.digit > 0) {
                EXPECT_TRUE(marks(c, r).empty());
                continue;
            }
            for (int d = 1; d <= 9; ++d) {
                bool seen = false;
                for (int k = 0; k < 81; ++k) seen |= board.slot(k).digit == d && board.slot(k).isPeerOf(s);
                // Every allowed digit is marked; a ruled-out one only when the player typed it.
                const bool typedHere = (c == 1 && r == 1 && d == 1);
                EXPECT_EQ(s.findMark(d) >= 0, !seen || typedHere) << c << r << d;
            }
        }
    EXPECT_EQ(marks(3, 3).front(), 2);
    EXPECT_GT(board.undoCount(), before + 1);  // entries joined into one step
    board.undo();
    EXPECT_EQ(snapshot(), typed);
    EXPECT_EQ(board.undoCount(), before);
    board.redo();
    const Snapshot filled = snapshot();
    board.undo();
    EXPECT_EQ(snapshot(), typed);
    board.redo();
    EXPECT_EQ(snapshot(), filled);
    // The step before it is still a step of its own.
    board.undo();
    board.undo();
    EXPECT_TRUE(marks(1, 1).empty());
    EXPECT_EQ(marks(8, 0), std::vector<int>({7}));
}

TEST_F(FillMarksTest, AFullBoardChangesNothing) {
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
            if (c || r) type(c, r, {solution(r, c)});  // the given 1 is the grid's own
    ASSERT_TRUE(board.isSolved());
    const std::size_t before = board.undoCount();
    board.fillMarks();
    EXPECT_EQ(board.undoCount(), before);
    board.undo();  // the last digit, not anything of the fill
    EXPECT_EQ(at(8, 8).digit, 0);
}

}  // namespace
