// SPDX-License-Identifier: GPL-3.0-or-later
// The board's rules on the game's values, driven as the play screen drives
// them: cursor, key table, entry, pencil marks, conflicts, undo and redo,
// clear, fill and solve; and what the view shows of it where the rules
// decide it (colours, flashes, the cursor's mode).
#include <gtest/gtest.h>

#include <memory>

#include "boardview/board_fixture.h"
#include "core/settings.h"

using namespace boardtest;

namespace {

// Drives a SudokuRules board with clicks and key events, then checks the cells, their sprites, the
// undo count and the flash count. Puzzle strings hold 81 characters row by row while slots are
// numbered column by column, and at() takes the column first while solution() takes the row first.
// type() puts the cursor on a cell, in normal or pencil mode, and presses the given digits; cursor
// and mode stay for the key() calls that follow. Tests that need an untouched board for each case
// build their own SudokuRules instead of using the shared one.
class SudokuRulesTest : public BoardFixture {};

TEST_F(SudokuRulesTest, CellsAreInReadingOrderAndPuzzleGivensAreBlue) {
    load("7........" "3" + std::string(71, '.'));
    EXPECT_EQ(board.cell(0).given, 7);
    EXPECT_EQ(board.cell(9).given, 3);  // row 1, column 0
    EXPECT_EQ(at(0, 1).given, 3);
    EXPECT_EQ(at(1, 0), Cell());
    EXPECT_EQ(digitImage(0, 0), boardImages().blue[6]);
    EXPECT_EQ(digitImage(0, 1), boardImages().blue[2]);
    EXPECT_EQ(digitImage(1, 0), nullptr);
    EXPECT_TRUE(board.freshPuzzle());
    EXPECT_FALSE(board.hasUndo());
}

TEST_F(SudokuRulesTest, FreshBoardHasNoCursorAndIgnoresKeysButAnArrow) {
    load(emptyRows());
    EXPECT_EQ(board.cursor(), SavedGame::kNoCursor);
    for (int k : {int('5'), Key::Space, Key::Backspace}) EXPECT_FALSE(key(k)) << k;
    EXPECT_EQ(digit(0, 0), 0);
    EXPECT_FALSE(board.hasUndo());
    // Without a mouse, an arrow brings the cursor onto the top-left cell
    // (even one that points off the board from there).
    EXPECT_TRUE(key(Key::Left));
    EXPECT_EQ(board.cursor(), 0);
    EXPECT_FALSE(board.pencilCursor());
    EXPECT_TRUE(key('5'));
    EXPECT_EQ(digit(0, 0), 5);
}

TEST_F(SudokuRulesTest, OnlyKeyDownEventsCount) {
    load(emptyRows());
    click(0, 0);
    EXPECT_FALSE(board.handleKey(keyUpEvent('5')));
    EXPECT_FALSE(board.handleKey(InputEvent()));
    EXPECT_FALSE(board.handleKey(buttonEvent(EventKind::ButtonDown, cellX(0), cellY(0))));
    EXPECT_EQ(digit(0, 0), 0);
}

TEST_F(SudokuRulesTest, KeyTable) {
    struct Case {
        int key;
        bool handled;
        int digit;  // in the cursor cell afterwards, which starts holding 3
    };
    const Case cases[] = {
        {'1', true, 1},           {'9', true, 9},          {Key::Keypad0 + 1, true, 1}, {Key::Keypad9, true, 9},
        {'0', true, 0},           {Key::Keypad0, true, 0}, {Key::Backspace, true, 0},   {Key::Delete, true, 0},
        {Key::KeypadMinus, true, 0}, {Key::Space, true, 3}, {'a', false, 3},            {Key::Return, false, 3},
        {Key::KeypadPlus, false, 3}, {Key::F1, false, 3},  {Key::KeypadPeriod, false, 3},
    };
    for (const Case& c : cases) {
        SudokuRules fresh(0);
        fresh.loadPuzzle(puzzleFromRows(emptyRows()));
        fresh.select(4 * 9 + 4, false);
        fresh.handleKey(keyDownEvent('3'));
        EXPECT_EQ(fresh.handleKey(keyDownEvent(c.key)), c.handled) << c.key;
        EXPECT_EQ(fresh.cellAt(4, 4).digit, c.digit) << c.key;
    }
}

TEST_F(SudokuRulesTest, ClicksPlaceTheCursorInTheModeOfTheButton) {
    load("5" + std::string(80, '.'));
    EXPECT_TRUE(click(2, 3));
    EXPECT_EQ(board.cursor(), 3 * 9 + 2);
    EXPECT_FALSE(board.pencilCursor());
    ASSERT_TRUE(pictures(2, 3).hasCursor());
    EXPECT_FALSE(pictures(2, 3).pencilCursor());

    EXPECT_TRUE(pencilClick(4, 4));
    EXPECT_EQ(board.cursor(), 4 * 9 + 4);
    EXPECT_TRUE(board.pencilCursor());
    EXPECT_FALSE(pictures(2, 3).hasCursor());
    EXPECT_TRUE(pictures(4, 4).pencilCursor());

    // A given cell takes the click but not the cursor; no cell takes none.
    EXPECT_TRUE(click(0, 0));
    EXPECT_EQ(board.cursor(), 4 * 9 + 4);
    for (int cell : {-1, 81}) EXPECT_FALSE(board.select(cell, false)) << cell;
    EXPECT_EQ(board.cursor(), 4 * 9 + 4);
}

TEST_F(SudokuRulesTest, SpaceSwitchesTheMode) {
    load(emptyRows());
    click(1, 1);
    key(Key::Space);
    EXPECT_TRUE(board.pencilCursor());
    EXPECT_TRUE(pictures(1, 1).pencilCursor());
    key('4');
    EXPECT_EQ(marks(1, 1), std::vector<int>({4}));
    key(Key::Space);
    EXPECT_FALSE(board.pencilCursor());
    EXPECT_FALSE(pictures(1, 1).pencilCursor());
    key('4');
    EXPECT_EQ(at(1, 1), digitCell(4));
}

TEST_F(SudokuRulesTest, ArrowsMoveKeepTheModeReachGivensAndStopAtTheEdges) {
    load("5" + std::string(80, '.'));
    pencilClick(1, 0);
    EXPECT_TRUE(key(Key::Left));
    EXPECT_EQ(board.cursor(), 0);  // a given cell, reached by arrow
    EXPECT_TRUE(board.pencilCursor());
    EXPECT_FALSE(pictures(1, 0).hasCursor());
    EXPECT_TRUE(pictures(0, 0).pencilCursor());
    key('3');  // nothing happens on a given
    EXPECT_EQ(at(0, 0).given, 5);
    EXPECT_EQ(at(0, 0).markCount, 0);
    EXPECT_FALSE(board.hasUndo());

    for (int k : {Key::Left, Key::Up}) {
        EXPECT_TRUE(key(k));
        EXPECT_EQ(board.cursor(), 0) << k;
    }
    click(8, 8);
    for (int k : {Key::Right, Key::Down}) {
        EXPECT_TRUE(key(k));
        EXPECT_EQ(board.cursor(), 80) << k;
    }
    key(Key::Up);
    EXPECT_EQ(board.cursor(), 7 * 9 + 8);
    key(Key::Left);
    EXPECT_EQ(board.cursor(), 7 * 9 + 7);
    EXPECT_FALSE(board.pencilCursor());
}

TEST_F(SudokuRulesTest, PencilOverADigitReplacesItAndUndoBringsItBack) {
    load(emptyRows());
    type(3, 3, {5});
    key(Key::Space);
    key('5');
    EXPECT_EQ(at(3, 3), markCell({5}));
    EXPECT_EQ(pictures(3, 3).digitSprite(), nullptr);
    undo();
    EXPECT_EQ(at(3, 3), digitCell(5));
    EXPECT_EQ(digitImage(3, 3), boardImages().white[4]);
    EXPECT_TRUE(pictures(3, 3).marks().empty());
}

// A mark toggles: typed again in pencil mode, or with Ctrl or Shift held in
// either mode (the mode stays), it goes; each press is one move that undo
// takes back and redo makes again.
TEST_F(SudokuRulesTest, AMarkToggles) {
    struct Press {
        int key;
        unsigned mods;
        std::vector<int> marks;  // of the cell afterwards
    };
    const struct {
        const char* what;
        bool pencil;
        std::vector<Press> presses;
    } cases[] = {
        {"pencil mode", true, {{'6', 0, {6}}, {'2', 0, {2, 6}}, {'6', 0, {2}}, {'2', 0, {}}}},
        {"pencil mode, keypad", true, {{Key::Keypad0 + 6, 0, {6}}, {Key::Keypad0 + 6, 0, {}}}},
        {"Ctrl in digit mode", false, {{'6', Mod::Ctrl, {6}}, {'9', Mod::Ctrl, {6, 9}}, {'6', Mod::Ctrl, {9}}}},
        {"Shift in digit mode", false, {{'1', Mod::Shift, {1}}, {'9', Mod::Shift, {1, 9}}, {'1', Mod::Shift, {9}}}},
        {"Shift on the keypad", false, {{Key::Keypad9, Mod::Shift, {9}}, {Key::Keypad9, Mod::Shift, {}}}},
        {"Ctrl in pencil mode", true, {{'4', Mod::Ctrl, {4}}, {'4', Mod::Ctrl | Mod::Shift, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load(emptyRows());
        c.pencil ? pencilClick(2, 2) : click(2, 2);
        std::vector<std::vector<int>> seen{{}};
        for (const Press& p : c.presses) {
            EXPECT_TRUE(key(p.key, p.mods));
            EXPECT_EQ(marks(2, 2), p.marks);
            EXPECT_EQ(pictures(2, 2).markValues(), p.marks);
            EXPECT_EQ(board.pencilCursor(), c.pencil);
            EXPECT_EQ(at(2, 2).digit, 0);
            seen.push_back(p.marks);
        }
        EXPECT_EQ(board.undoCount(), c.presses.size());
        for (std::size_t k = seen.size() - 1; k > 0; --k) {
            undo();
            EXPECT_EQ(marks(2, 2), seen[k - 1]) << k;
        }
        for (std::size_t k = 1; k < seen.size(); ++k) {
            redo();
            EXPECT_EQ(marks(2, 2), seen[k]) << k;
        }
    }
}

// A mark toggled over the player's digit replaces it, and no mark goes on a given.
TEST_F(SudokuRulesTest, AMarkToggledInDigitModeReplacesTheDigit) {
    load("5" + std::string(80, '.'));
    type(1, 0, {3});
    EXPECT_TRUE(key('7', Mod::Ctrl));
    EXPECT_EQ(at(1, 0), markCell({7}));
    EXPECT_FALSE(board.pencilCursor());
    undo();
    EXPECT_EQ(at(1, 0), digitCell(3));
    // Shift with a digit key types a sign on many layouts: the key counts.
    EXPECT_TRUE(board.handleKey(keyDownEvent('1', Mod::Shift, '!')));
    EXPECT_EQ(board.cellAt(1, 0), markCell({1}));
    key(Key::Left);
    EXPECT_TRUE(key('7', Mod::Shift));
    EXPECT_EQ(at(0, 0).markCount, 0);
    EXPECT_EQ(board.undoCount(), 2u);  // the 3 and its mark 1
}

// Backspace, Delete and 0 in pencil mode take every mark of the cell, as one move.
TEST_F(SudokuRulesTest, ErasingInPencilModeClearsTheCellsMarksAsOneStep) {
    for (int erase : {int(Key::Backspace), int(Key::Delete), int('0'), int(Key::Keypad0), int(Key::KeypadMinus)}) {
        SCOPED_TRACE(erase);
        load(emptyRows());
        type(2, 2, {8, 3, 5}, true);
        type(3, 2, {8}, true);
        pencilClick(2, 2);
        EXPECT_TRUE(key(erase));
        EXPECT_TRUE(marks(2, 2).empty());
        EXPECT_TRUE(pictures(2, 2).marks().empty());
        EXPECT_EQ(marks(3, 2), std::vector<int>({8}));
        EXPECT_EQ(board.undoCount(), 5u);
        undo();
        EXPECT_EQ(marks(2, 2), std::vector<int>({3, 5, 8}));
        EXPECT_EQ(pictures(2, 2).markValues(), std::vector<int>({3, 5, 8}));
        redo();
        EXPECT_TRUE(marks(2, 2).empty());
        EXPECT_TRUE(key(erase));  // nothing left to erase: no move
        EXPECT_EQ(board.undoCount(), 5u);
    }
}

// The peers' marks a digit rules out go with it, and come back with its undo.
TEST_F(SudokuRulesTest, ADigitWithoutConflictClearsThePeersMarksUntilItIsUndone) {
    load(emptyRows());
    const int cells[][2] = {{0, 0}, {5, 0}, {0, 7}, {2, 2}, {4, 4}, {8, 8}, {3, 1}};
    for (const auto& c : cells) type(c[0], c[1], {1, 7}, true);
    type(0, 0, {7});
    EXPECT_EQ(at(0, 0), digitCell(7));
    for (const auto& c : {cells[1], cells[2], cells[3]}) EXPECT_EQ(marks(c[0], c[1]), std::vector<int>({1}));
    for (const auto& c : {cells[4], cells[5], cells[6]}) EXPECT_EQ(marks(c[0], c[1]), std::vector<int>({1, 7}));
    EXPECT_EQ(board.undoCount(), 15u);  // one move for the digit and what it cleared

    undo();
    for (const auto& c : cells) EXPECT_EQ(marks(c[0], c[1]), std::vector<int>({1, 7})) << c[0] << "," << c[1];
    EXPECT_EQ(pictures(5, 0).markValues(), std::vector<int>({1, 7}));
    redo();
    EXPECT_EQ(at(0, 0), digitCell(7));
    EXPECT_EQ(marks(5, 0), std::vector<int>({1}));
    // Undone, the mark moves take exactly their own marks.
    undo();
    undo();
    EXPECT_EQ(marks(3, 1), std::vector<int>({1}));
}

TEST_F(SudokuRulesTest, ConflictWithAGivenTurnsBothRedWithoutFlashes) {
    load("......7.." + std::string(72, '.'));
    type(0, 2, {7});  // a peer of nothing: flashes
    EXPECT_EQ(view.flashCount(), 8);
    run(1000);
    EXPECT_EQ(view.flashCount(), 0);

    type(0, 0, {7});
    const auto repeated = conflicts(board.game().cells);
    EXPECT_TRUE(repeated[0]);
    EXPECT_TRUE(repeated[6]);
    EXPECT_TRUE(repeated[2 * 9]);  // same column and box
    EXPECT_EQ(digitImage(0, 0), boardImages().red[6]);
    EXPECT_EQ(digitImage(6, 0), boardImages().red[6]);
    EXPECT_EQ(digitImage(0, 2), boardImages().red[6]);
    EXPECT_EQ(view.flashCount(), 0);
    EXPECT_FALSE(board.isSolved());

    key(Key::Backspace);
    EXPECT_TRUE(conflicts(board.game().cells).none());
    EXPECT_EQ(digitImage(6, 0), boardImages().blue[6]);
    EXPECT_EQ(digitImage(0, 2), boardImages().white[6]);
}

// Every arrow from every cell: one cell that way, or nowhere at the edge
// (no wrapping); the mode stays.
TEST_F(SudokuRulesTest, ArrowsFromEveryCell) {
    const struct {
        int key, dx, dy;
    } arrows[] = {{Key::Left, -1, 0}, {Key::Right, 1, 0}, {Key::Up, 0, -1}, {Key::Down, 0, 1}};
    load(emptyRows());
    for (int cell = 0; cell < 81; ++cell) {
        for (const auto& a : arrows) {
            const bool pencil = (cell + a.dx) % 2 != 0;
            board.select(cell, pencil);
            const int column = cell % 9 + a.dx, row = cell / 9 + a.dy;
            const bool stays = column < 0 || column > 8 || row < 0 || row > 8;
            EXPECT_TRUE(key(a.key));
            EXPECT_EQ(board.cursor(), stays ? cell : row * 9 + column) << cell << " " << a.key;
            EXPECT_EQ(board.pencilCursor(), pencil) << cell << " " << a.key;
            EXPECT_TRUE(pictures((board.cursor()) % 9, board.cursor() / 9).hasCursor()) << cell << " " << a.key;
        }
    }
    EXPECT_FALSE(board.hasUndo());
}

TEST_F(SudokuRulesTest, ConflictsFollowEntryErasureAndUndo) {
    load(emptyRows());
    type(0, 0, {4});
    type(8, 0, {4});
    EXPECT_EQ(conflicts(board.game().cells).count(), 2u);
    // Replacing a red digit by another red one keeps it red.
    type(8, 0, {4});
    EXPECT_EQ(digitImage(8, 0), boardImages().red[3]);
    type(8, 0, {5});
    EXPECT_TRUE(conflicts(board.game().cells).none());
    EXPECT_EQ(digitImage(0, 0), boardImages().white[3]);
    EXPECT_EQ(digitImage(8, 0), boardImages().white[4]);
    undo();
    EXPECT_EQ(conflicts(board.game().cells).count(), 2u);
    EXPECT_EQ(digitImage(8, 0), boardImages().red[3]);
    // Pencil mode erases only marks; normal mode only digits.
    key(Key::Space);
    key(Key::Delete);
    EXPECT_EQ(digit(8, 0), 4);
    key(Key::Space);
    key(Key::Delete);
    EXPECT_EQ(digit(8, 0), 0);
    EXPECT_TRUE(conflicts(board.game().cells).none());
    EXPECT_EQ(digitImage(0, 0), boardImages().white[3]);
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
    EXPECT_EQ(at(0, 0).given, 9);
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
        BoardView pictures;
        fresh.loadPuzzle(puzzleFromRows(emptyRows()));
        pictures.follow(fresh);
        fresh.select(0, false);
        fresh.handleKey(keyDownEvent('2'));
        pictures.follow(fresh);
        EXPECT_EQ(pictures.flashCount(), c.flashes) << c.level;
        // Another digit is a new move with new flashes.
        fresh.handleKey(keyDownEvent('3'));
        pictures.follow(fresh);
        EXPECT_EQ(pictures.flashCount(), 2 * c.flashes) << c.level;
    }
}

// Clear is one move: undo gives the whole board back, marks in their
// places, with the history before it; redo clears again.
TEST_F(SudokuRulesTest, ClearIsOneStepThatUndoTakesBackWhole) {
    load("......7.." + std::string(72, '.'));
    type(0, 0, {7});
    type(1, 1, {3, 2, 9}, true);
    type(4, 4, {8});
    type(4, 4, {6});
    undo();  // the 6 waits to be redone; Clear forgets it as any move does
    const SavedGame before = board.game();
    board.clear();
    view.follow(board);
    EXPECT_EQ(board.undoCount(), before.history.undoable() + 1);
    EXPECT_FALSE(board.hasRedo());
    EXPECT_EQ(board.cursor(), 4 * 9 + 4);  // the cursor stays, so undo shows the board as it was
    for (int k = 0; k < 81; ++k) {
        Cell expected;
        expected.given = k == 6 ? 7 : 0;
        EXPECT_EQ(board.cell(k), expected) << k;
        EXPECT_EQ(view.cell(k).hasCursor(), k == 4 * 9 + 4) << k;
    }
    EXPECT_TRUE(conflicts(board.game().cells).none());
    EXPECT_EQ(digitImage(6, 0), boardImages().blue[6]);
    undo();
    EXPECT_EQ(board.game().cells, before.cells);
    EXPECT_EQ(pictures(1, 1).markValues(), (std::vector<int>{2, 3, 9}));
    EXPECT_EQ(digitImage(4, 4), boardImages().white[7]);
    redo();
    EXPECT_FALSE(hasEntries(board.game().cells));
    undo();
    undo();  // the history before Clear is still there: the 8 goes
    EXPECT_EQ(digit(4, 4), 0);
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
    undo();
    EXPECT_FALSE(board.isSolved());
}

TEST_F(SudokuRulesTest, AnyCompleteValidGridCountsAsSolved) {
    // With no givens, nothing ties the board to one solution, so isSolved has to judge the grid by
    // the rules.
    load(emptyRows());
    // The solution with its digits relabelled d -> 10 - d is another valid grid.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) type(c, r, {10 - solution(r, c)});
    EXPECT_TRUE(board.isSolved());
    // Swapping two digits of a row leaves 81 digits but repeats in columns.
    type(0, 0, {10 - solution(0, 1)});
    // The two cells trade digits within row 0 and the same box, so row and box still hold nine
    // different digits and only columns 0 and 1 can reveal the error.
    type(1, 0, {10 - solution(0, 0)});
    EXPECT_FALSE(board.isSolved());
}

TEST_F(SudokuRulesTest, FillMarksPencilsEveryPossibleDigitAsOneMove) {
    load("123......" "......456" + std::string(63, '.'));
    type(4, 4, {9});
    type(5, 5, {7}, true);
    const Cells typed = board.game().cells;
    fillMarks();
    EXPECT_EQ(marks(6, 0), std::vector<int>({7, 8, 9}));  // row 0 holds 1,2,3; its box 4,5,6
    EXPECT_EQ(marks(3, 0), std::vector<int>({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(marks(0, 2), std::vector<int>({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(marks(5, 5), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8}));  // the old mark among them
    EXPECT_EQ(marks(3, 4), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(marks(4, 4).empty());
    EXPECT_EQ(pictures(5, 5).markValues(), marks(5, 5));
    EXPECT_EQ(board.undoCount(), 3u);
    EXPECT_EQ(board.cursor(), 5 * 9 + 5);  // where it was
    undo();
    EXPECT_EQ(board.game().cells, typed);
    EXPECT_EQ(pictures(5, 5).markValues(), std::vector<int>({7}));
}

// ---------------------------------------------------------------- undo and redo

TEST_F(SudokuRulesTest, TwoDigitsOnOneCellUndoOneByOne) {
    load(emptyRows());
    type(3, 4, {4, 9});
    EXPECT_EQ(board.undoCount(), 2u);
    undo();
    EXPECT_EQ(digit(3, 4), 4);
    EXPECT_EQ(digitImage(3, 4), boardImages().white[3]);
    undo();
    EXPECT_EQ(digit(3, 4), 0);
    EXPECT_EQ(digitImage(3, 4), nullptr);
    EXPECT_FALSE(board.hasUndo());
    const std::uint32_t revision = board.revision();
    undo();  // nothing left: nothing happens
    EXPECT_EQ(board.revision(), revision);
    EXPECT_EQ(digit(3, 4), 0);
}

TEST_F(SudokuRulesTest, ErasuresUndoToWhatWasErased) {
    load(emptyRows());
    type(1, 1, {7});
    key('0');
    type(2, 2, {4, 9}, true);
    key(Key::Backspace);
    EXPECT_TRUE(marks(2, 2).empty());
    undo();
    EXPECT_EQ(marks(2, 2), std::vector<int>({4, 9}));
    undo();
    undo();
    EXPECT_TRUE(marks(2, 2).empty());
    EXPECT_EQ(digit(1, 1), 0);
    undo();
    EXPECT_EQ(digit(1, 1), 7);
    undo();
    EXPECT_EQ(digit(1, 1), 0);
    EXPECT_FALSE(board.hasUndo());
}

TEST_F(SudokuRulesTest, UndoKeepsTheCursorAndSpawnsNoFlashesRedoFlashesAgain) {
    load(emptyRows());
    type(0, 0, {1});
    run(1000);  // the first flashes are gone
    type(5, 5, {2});
    run(1000);
    undo();
    EXPECT_EQ(board.cursor(), 5 * 9 + 5);
    undo();
    EXPECT_EQ(board.cursor(), 5 * 9 + 5);
    EXPECT_EQ(view.flashCount(), 0);
    redo();
    EXPECT_EQ(view.flashCount(), 8);
    EXPECT_EQ(board.cursor(), 5 * 9 + 5);
    // A redone digit in conflict does not flash.
    run(1000);
    type(0, 8, {1});
    run(1000);
    undo();
    redo();
    EXPECT_EQ(view.flashCount(), 0);
}

// One change of every kind through the keys, walked back and forth.
TEST_F(SudokuRulesTest, UndoAllThenRedoAllWalksBackThroughTheSameStates) {
    load("1" + std::string(80, '.'));
    std::vector<Cells> states{board.game().cells};
    auto act = [&](auto f) {
        f();
        states.push_back(board.game().cells);
    };
    act([&] { type(2, 2, {4}, true); });
    act([&] { key('7'); });
    act([&] { type(2, 0, {4}); });  // clears the mark 4 of its box
    act([&] { type(5, 5, {1}); });  // conflicts with nothing
    act([&] { type(1, 0, {1}); });  // conflicts with the given
    act([&] { click(1, 0), key(Key::Backspace); });
    act([&] { pencilClick(5, 5), key('3'); });  // a mark over a digit
    act([&] { fillMarks(); });
    act([&] { pencilClick(2, 2), key(Key::Backspace); });
    const std::size_t count = board.undoCount();
    ASSERT_EQ(count, states.size() - 1);  // one move a change
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        undo();
        EXPECT_EQ(board.game().cells, states[i - 1]) << i;
    }
    EXPECT_FALSE(board.hasUndo());
    for (std::size_t i = 1; i < states.size(); ++i) {
        redo();
        EXPECT_EQ(board.game().cells, states[i]) << i;
    }
    EXPECT_FALSE(board.hasRedo());
    EXPECT_EQ(board.undoCount(), count);
}

TEST_F(SudokuRulesTest, ANewMoveForgetsWhatCouldBeRedoneAndANoOpDoesNot) {
    load(emptyRows());
    type(3, 3, {5, 6});
    undo();
    ASSERT_TRUE(board.hasRedo());
    key(Key::Backspace);  // erases the 5: a new move
    EXPECT_FALSE(board.hasRedo());
    redo();
    EXPECT_EQ(digit(3, 3), 0);

    type(4, 4, {2});
    undo();
    key(Key::Backspace);  // nothing to erase: nothing changed
    key(Key::Space);
    key(Key::Backspace);  // no mark to erase either
    EXPECT_TRUE(board.hasRedo());
    redo();
    EXPECT_EQ(digit(4, 4), 2);
}

// ---------------------------------------------------------------- shipped puzzles

// The solution the rules work out from the givens of a shipped puzzle,
// placed cell by cell as the hints place digits, solves it; and every one
// of those placements undoes.
TEST_F(SudokuRulesTest, TheSolutionPlacedOnAShippedPuzzleSolvesIt) {
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        SudokuRules rules(difficulty);
        ASSERT_GT(rules.libraryCount(), 10u) << "data/" << difficulty << ".dat missing or empty";
        rules.dealPuzzle(5);
        SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
        EXPECT_EQ(rules.game().puzzleIndex, 5);
        EXPECT_EQ(rules.game().difficulty, difficulty);
        const sudoku::Grid solution = rules.solution();
        int open = 0;
        for (int k = 0; k < 81; ++k) {
            if (!rules.cell(k).open()) {
                EXPECT_EQ(rules.cell(k).given, solution[k]) << k;
                continue;
            }
            ASSERT_GE(solution[k], 1) << k;
            EXPECT_FALSE(rules.isSolved());
            sudoku::Step step;
            step.cell = k;
            step.placed = solution[k];
            rules.makeStep(step);
            EXPECT_EQ(rules.cursor(), k);
            ++open;
        }
        EXPECT_GE(open, 40);
        EXPECT_TRUE(rules.isSolved());
        EXPECT_EQ(rules.digits(), solution);
        EXPECT_EQ(rules.undoCount(), static_cast<std::size_t>(open));
        EXPECT_EQ(rules.placements(), static_cast<std::uint32_t>(open));
        rules.undo();
        EXPECT_FALSE(rules.isSolved());
    }
}

// A game played on a copy of the board's: the fresh rules show it at once,
// with its cursor, and play on from where it was.
TEST_F(SudokuRulesTest, PlayingAKeptGameSharesItAndGoesOnFromIt) {
    load(emptyRows());
    type(2, 2, {3, 4}, true);
    auto kept = std::make_shared<SavedGame>(board.game());
    SudokuRules other(0);
    other.play(kept);
    EXPECT_EQ(other.shared(), kept);
    EXPECT_FALSE(other.freshPuzzle());
    EXPECT_EQ(other.cursor(), 2 * 9 + 2);
    EXPECT_TRUE(other.pencilCursor());
    other.handleKey(keyDownEvent('5'));
    EXPECT_EQ(kept->cells[2 * 9 + 2], markCell({3, 4, 5}));
    other.undo();
    other.undo();
    EXPECT_EQ(kept->cells[2 * 9 + 2], markCell({3}));
    EXPECT_EQ(board.game().cells[2 * 9 + 2], markCell({3, 4}));  // the copy's own
}

}  // namespace
