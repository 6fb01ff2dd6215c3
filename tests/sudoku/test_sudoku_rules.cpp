// The board's rules through its public operations: cursor, key table,
// entry, pencil marks, conflicts, clear, fill and solve.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "core/settings.h"

using namespace boardtest;

namespace {

class SudokuRulesTest : public BoardFixture {};

TEST_F(SudokuRulesTest, SlotsAreColumnMajorAndPuzzleGivensAreBlue) {
    load("7........" + std::string(72, '.'));
    for (int s = 0; s < 81; ++s) {
        EXPECT_EQ(board.slot(s).column, s / 9);
        EXPECT_EQ(board.slot(s).row, s % 9);
    }
    EXPECT_EQ(at(0, 0).digit, 7);
    EXPECT_TRUE(at(0, 0).has(Slot::Given));
    EXPECT_EQ(digitImage(0, 0), boardImages().blue[6]);
    EXPECT_FALSE(at(1, 0).has(Slot::Given));
    EXPECT_EQ(at(1, 0).digitSprite, nullptr);
}

TEST_F(SudokuRulesTest, FreshBoardHasNoCursorAndIgnoresKeysButAnArrow) {
    load(emptyRows());
    EXPECT_EQ(board.cursor(), nullptr);
    for (int sym : {int('5'), int(Key::Space), int(Key::Backspace)}) EXPECT_FALSE(key(sym)) << sym;
    EXPECT_EQ(at(0, 0).digit, 0);
    EXPECT_FALSE(board.hasUndo());
    // Without a mouse, an arrow brings the cursor onto the top-left cell
    // (even one that points off the board from there).
    EXPECT_TRUE(key(Key::Left));
    ASSERT_EQ(board.cursor(), &at(0, 0));
    EXPECT_FALSE(at(0, 0).has(Slot::PencilCursor));
    EXPECT_TRUE(key('5'));
    EXPECT_EQ(at(0, 0).digit, 5);
}

TEST_F(SudokuRulesTest, OnlyKeyDownEventsCount) {
    load(emptyRows());
    click(0, 0);
    EXPECT_FALSE(board.handleKey(inputtest::keyUp('5')));
    EXPECT_FALSE(board.handleKey(InputEvent()));
    EXPECT_EQ(at(0, 0).digit, 0);
}

TEST_F(SudokuRulesTest, KeyTable) {
    struct Case {
        int sym;
        bool handled;
        int digit;  // in the cursor cell afterwards, which starts holding 3
    };
    const Case cases[] = {
        {'1', true, 1},       {'9', true, 9},         {Key::Keypad0 + 1, true, 1},       {Key::Keypad9, true, 9},
        {'0', true, 0},       {Key::Keypad0, true, 0},    {Key::Backspace, true, 0}, {Key::Delete, true, 0},
        {Key::KeypadMinus, true, 0}, {Key::Space, true, 3}, {'a', false, 3},        {Key::Return, false, 3},
        {Key::KeypadPlus, false, 3}, {Key::F1, false, 3},
    };
    for (const Case& c : cases) {
        SudokuRules fresh(0);
        fresh.loadPuzzle(puzzleFromRows(emptyRows()));
        fresh.selectCell(29 + 72 * 4, 60 + 72 * 4);
        InputEvent three = keyDown('3'), e = keyDown(c.sym);
        fresh.handleKey(three);
        EXPECT_EQ(fresh.handleKey(e), c.handled) << c.sym;
        EXPECT_EQ(fresh.slotAt(4, 4).digit, c.digit) << c.sym;
    }
}

TEST_F(SudokuRulesTest, ClicksPlaceTheCursorInTheModeOfTheButton) {
    load("5" + std::string(80, '.'));
    EXPECT_TRUE(click(2, 3));
    ASSERT_EQ(board.cursor(), &at(2, 3));
    EXPECT_FALSE(at(2, 3).has(Slot::PencilCursor));
    EXPECT_EQ(at(2, 3).cursorSprite->image, boardImages().cursor);

    EXPECT_TRUE(pencilClick(4, 4));
    EXPECT_EQ(board.cursor(), &at(4, 4));
    EXPECT_FALSE(at(2, 3).has(Slot::HasCursor));
    EXPECT_EQ(at(2, 3).cursorSprite, nullptr);
    EXPECT_TRUE(at(4, 4).has(Slot::PencilCursor));
    EXPECT_EQ(at(4, 4).cursorSprite->image, boardImages().pencilCursor);

    // A given cell takes the click but not the cursor.
    EXPECT_TRUE(click(0, 0));
    EXPECT_EQ(board.cursor(), &at(4, 4));
    EXPECT_FALSE(board.selectCell(5, 5));
    EXPECT_EQ(board.cursor(), &at(4, 4));
}

TEST_F(SudokuRulesTest, SpaceSwitchesTheMode) {
    load(emptyRows());
    click(1, 1);
    key(Key::Space);
    EXPECT_TRUE(at(1, 1).has(Slot::PencilCursor));
    EXPECT_EQ(at(1, 1).cursorSprite->image, boardImages().pencilCursor);
    key('4');
    EXPECT_EQ(marks(1, 1), std::vector<int>({4}));
    key(Key::Space);
    EXPECT_FALSE(at(1, 1).has(Slot::PencilCursor));
    key('4');
    EXPECT_EQ(at(1, 1).digit, 4);
    EXPECT_TRUE(marks(1, 1).empty());
}

TEST_F(SudokuRulesTest, ArrowsMoveKeepTheModeReachGivensAndStopAtTheEdges) {
    load("5" + std::string(80, '.'));
    pencilClick(1, 0);
    EXPECT_TRUE(key(Key::Left));
    EXPECT_EQ(board.cursor(), &at(0, 0));  // a given cell, reached by arrow
    EXPECT_TRUE(at(0, 0).has(Slot::PencilCursor));
    EXPECT_FALSE(at(1, 0).has(Slot::HasCursor));
    key('3');  // nothing happens on a given
    EXPECT_EQ(at(0, 0).digit, 5);
    EXPECT_FALSE(board.hasUndo());

    for (int sym : {int(Key::Left), int(Key::Up)}) {
        EXPECT_TRUE(key(sym));
        EXPECT_EQ(board.cursor(), &at(0, 0)) << sym;
    }
    click(8, 8);
    for (int sym : {int(Key::Right), int(Key::Down)}) {
        EXPECT_TRUE(key(sym));
        EXPECT_EQ(board.cursor(), &at(8, 8)) << sym;
    }
    key(Key::Up);
    EXPECT_EQ(board.cursor(), &at(8, 7));
    key(Key::Left);
    EXPECT_EQ(board.cursor(), &at(7, 7));
    EXPECT_FALSE(at(7, 7).has(Slot::PencilCursor));
}

TEST_F(SudokuRulesTest, PencilOverADigitReplacesItAndUndoBringsItBack) {
    load(emptyRows());
    type(3, 3, {5});
    key(Key::Space);
    key('5');
    EXPECT_EQ(at(3, 3).digit, 0);
    EXPECT_EQ(at(3, 3).digitSprite, nullptr);
    EXPECT_EQ(marks(3, 3), std::vector<int>({5}));
    board.undo();
    EXPECT_EQ(at(3, 3).digit, 5);
    EXPECT_EQ(digitImage(3, 3), boardImages().white[4]);
    EXPECT_TRUE(marks(3, 3).empty());
}

TEST_F(SudokuRulesTest, TheSamePencilMarkTwiceIsOneMarkAndOneEntry) {
    load(emptyRows());
    type(2, 2, {6, 6}, true);
    EXPECT_EQ(marks(2, 2), std::vector<int>({6}));
    EXPECT_EQ(board.undoCount(), 1u);
}

TEST_F(SudokuRulesTest, DigitWithoutConflictClearsThePeersMarksForGood) {
    load(emptyRows());
    const int cells[][2] = {{0, 0}, {5, 0}, {0, 7}, {2, 2}, {4, 4}, {8, 8}, {3, 1}};
    for (const auto& c : cells) type(c[0], c[1], {1, 7}, true);
    type(0, 0, {7});
    EXPECT_EQ(at(0, 0).digit, 7);
    EXPECT_TRUE(marks(0, 0).empty());
    for (const auto& c : {cells[1], cells[2], cells[3]}) EXPECT_EQ(marks(c[0], c[1]), std::vector<int>({1}));
    for (const auto& c : {cells[4], cells[5], cells[6]}) EXPECT_EQ(marks(c[0], c[1]), std::vector<int>({1, 7}));

    board.undo();
    EXPECT_EQ(at(0, 0).digit, 0);
    EXPECT_EQ(marks(0, 0), std::vector<int>({1, 7}));
    for (const auto& c : {cells[1], cells[2], cells[3]}) EXPECT_EQ(marks(c[0], c[1]), std::vector<int>({1}));
}

TEST_F(SudokuRulesTest, ConflictWithAGivenTurnsBothRedWithoutFlashes) {
    load("......7.." + std::string(72, '.'));
    type(0, 2, {7});  // a peer of nothing: flashes
    EXPECT_EQ(board.flashCount(), 8);
    board.update(0, 1000);
    EXPECT_EQ(board.flashCount(), 0);

    type(0, 0, {7});
    EXPECT_TRUE(at(0, 0).has(Slot::Conflict));
    EXPECT_TRUE(at(6, 0).has(Slot::Conflict));
    EXPECT_TRUE(at(0, 2).has(Slot::Conflict));  // same column and box
    EXPECT_EQ(digitImage(0, 0), boardImages().red[6]);
    EXPECT_EQ(digitImage(6, 0), boardImages().red[6]);
    EXPECT_EQ(board.flashCount(), 0);
    EXPECT_FALSE(board.isSolved());

    key(Key::Backspace);
    EXPECT_FALSE(at(6, 0).has(Slot::Conflict));
    EXPECT_EQ(digitImage(6, 0), boardImages().blue[6]);
    EXPECT_EQ(digitImage(0, 2), boardImages().white[6]);
}

TEST_F(SudokuRulesTest, ConflictsFollowEntryErasureAndUndo) {
    load(emptyRows());
    type(0, 0, {4});
    type(8, 0, {4});
    EXPECT_TRUE(at(0, 0).has(Slot::Conflict));
    EXPECT_TRUE(at(8, 0).has(Slot::Conflict));
    // Replacing a red digit by another red one keeps it red.
    type(8, 0, {4});
    EXPECT_EQ(digitImage(8, 0), boardImages().red[3]);
    type(8, 0, {5});
    EXPECT_FALSE(at(0, 0).has(Slot::Conflict));
    EXPECT_EQ(digitImage(8, 0), boardImages().white[4]);
    board.undo();
    EXPECT_TRUE(at(0, 0).has(Slot::Conflict));
    EXPECT_EQ(digitImage(8, 0), boardImages().red[3]);
    // Pencil mode erases only marks; normal mode only digits.
    key(Key::Space);
    key(Key::Delete);
    EXPECT_EQ(at(8, 0).digit, 4);
    key(Key::Space);
    key(Key::Delete);
    EXPECT_EQ(at(8, 0).digit, 0);
    EXPECT_FALSE(at(0, 0).has(Slot::Conflict));
    EXPECT_FALSE(at(8, 0).has(Slot::Conflict));
}

TEST_F(SudokuRulesTest, EraseOnAnEmptyCellOrAGivenChangesNothing) {
    load("9" + std::string(80, '.'));
    type(1, 1, {});
    key('0');
    key(Key::Space);
    key('0');
    EXPECT_FALSE(board.hasUndo());
    key(Key::Left);
    key(Key::Up);
    key(Key::Backspace);
    EXPECT_EQ(at(0, 0).digit, 9);
    EXPECT_FALSE(board.hasUndo());
}

TEST_F(SudokuRulesTest, FlashCountFollowsTheEffectsLevel) {
    const struct {
        float level;
        int flashes;
    } cases[] = {{1.0f, 8}, {0.75f, 4}, {0.5f, 0}, {0.0f, 0}, {0.9f, 6}};
    for (const auto& c : cases) {
        settings().effectsLevel = c.level;
        SudokuRules fresh(0);
        fresh.loadPuzzle(puzzleFromRows(emptyRows()));
        fresh.selectCell(30, 61);
        InputEvent e = keyDown('2');
        fresh.handleKey(e);
        EXPECT_EQ(fresh.flashCount(), c.flashes) << c.level;
        // The same digit again is a new entry with new flashes.
        fresh.handleKey(e);
        EXPECT_EQ(fresh.flashCount(), 2 * c.flashes) << c.level;
        EXPECT_EQ(fresh.undoCount(), 2u);
    }
}

TEST_F(SudokuRulesTest, ClearKeepsTheGivensAndEmptiesTheHistory) {
    load("......7.." + std::string(72, '.'));
    type(0, 0, {7});
    type(1, 1, {2, 3}, true);
    type(4, 4, {8});
    board.clear();
    EXPECT_FALSE(board.hasUndo());
    EXPECT_EQ(board.cursor(), nullptr);
    EXPECT_FALSE(key('5'));
    for (int s = 0; s < 81; ++s) {
        const Slot& slot = board.slot(s);
        EXPECT_EQ(slot.digit, s == 6 * 9 ? 7 : 0) << s;
        EXPECT_TRUE(slot.pencilMarks.empty()) << s;
        EXPECT_FALSE(slot.has(Slot::Conflict) || slot.has(Slot::HasCursor) || slot.cursorSprite) << s;
    }
    EXPECT_EQ(digitImage(6, 0), boardImages().blue[6]);
    board.undo();
    EXPECT_EQ(at(6, 0).digit, 7);
    // A click brings the cursor back.
    click(2, 2);
    EXPECT_TRUE(key('5'));
    EXPECT_EQ(at(2, 2).digit, 5);
}

TEST_F(SudokuRulesTest, AWholeGridEnteredFromTheSolutionIsSolved) {
    std::string rows;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) rows += (r + c) % 3 == 0 ? char('0' + solution(r, c)) : '.';
    load(rows);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if ((r + c) % 3 == 0) continue;
            EXPECT_FALSE(board.isSolved());
            type(c, r, {solution(r, c)});
        }
    }
    EXPECT_TRUE(board.isSolved());
    board.undo();
    EXPECT_FALSE(board.isSolved());
}

TEST_F(SudokuRulesTest, AnyCompleteValidGridCountsAsSolved) {
    load(emptyRows());
    // The solution with its digits relabelled d -> 10 - d is another valid grid.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) type(c, r, {10 - solution(r, c)});
    EXPECT_TRUE(board.isSolved());
    // Swapping two digits of a row leaves 81 digits but repeats in columns.
    type(0, 0, {10 - solution(0, 1)});
    type(1, 0, {10 - solution(0, 0)});
    EXPECT_FALSE(board.isSolved());
}

TEST_F(SudokuRulesTest, FillCandidatesPencilsEveryPossibleDigitAndCannotBeUndone) {
    load("123......" "......456" + std::string(63, '.'));
    type(4, 4, {9});
    type(5, 5, {7}, true);
    board.fillCandidates();
    EXPECT_EQ(marks(6, 0), std::vector<int>({7, 8, 9}));  // row 0 holds 1,2,3; its box 4,5,6
    EXPECT_EQ(marks(3, 0), std::vector<int>({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(marks(0, 2), std::vector<int>({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(marks(5, 5), std::vector<int>({7, 1, 2, 3, 4, 5, 6, 8}));  // the old mark stays first
    EXPECT_TRUE(marks(4, 4).empty());
    EXPECT_EQ(board.undoCount(), 2u);
    ASSERT_EQ(board.cursor(), &at(8, 8));
    EXPECT_TRUE(at(8, 8).has(Slot::PencilCursor));
}

TEST_F(SudokuRulesTest, SolveSinglesFinishesEasyPuzzlesOfTheShippedLibrary) {
    std::srand(11);
    for (int game = 0; game < 10; ++game) {
        SudokuRules easy(0);
        easy.newPuzzle();
        ASSERT_NE(easy.currentPuzzle(), nullptr);
        int givens[81];
        int count = 0;
        for (int s = 0; s < 81; ++s) count += (givens[s] = easy.slot(s).digit) > 0;
        ASSERT_GE(count, 17) << "data/0.dat missing or empty";
        easy.solveSingles();
        EXPECT_TRUE(easy.isSolved()) << "puzzle " << easy.currentPuzzle()->index;
        for (int s = 0; s < 81; ++s) {
            EXPECT_TRUE(easy.slot(s).pencilMarks.empty()) << s;
            if (givens[s] > 0) {
                EXPECT_EQ(easy.slot(s).digit, givens[s]) << s;
            }
        }
        EXPECT_EQ(easy.flashCount(), 0);
        EXPECT_FALSE(easy.hasUndo());
        ASSERT_NE(easy.cursor(), nullptr);
        EXPECT_FALSE(easy.cursor()->has(Slot::PencilCursor));
    }
}

TEST_F(SudokuRulesTest, SolveSinglesFillsTheHolesOfAGridAndLeavesTheCursorOnAPlacedDigit) {
    std::string rows;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) rows += (r < 3 && c < 3) || (r + 2 * c) % 7 == 0 ? '.' : char('0' + solution(r, c));
    load(rows);
    board.solveSingles();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) EXPECT_EQ(at(c, r).digit, solution(r, c)) << r << "," << c;
    EXPECT_TRUE(board.isSolved());
    ASSERT_NE(board.cursor(), nullptr);
    EXPECT_FALSE(board.cursor()->has(Slot::Given));
    EXPECT_FALSE(board.cursor()->has(Slot::PencilCursor));
    EXPECT_FALSE(board.hasUndo());
}

}  // namespace
