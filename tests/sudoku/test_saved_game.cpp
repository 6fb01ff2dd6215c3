// SPDX-License-Identifier: GPL-3.0-or-later
// A game through its file and back is the same game: digits, marks in their
// typed order, cursor, time and a history of moves that undoes and redoes
// exactly as the original. Files of the older versions read as the moves
// their undo entries and redo steps stood for. Every kind of damaged game
// file is refused.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boardview/board_fixture.h"
#include "saved_game_bytes.h"
#include "sudoku/game_moves.h"
#include "sudoku/puzzle_library.h"
#include "sudoku/saved_game.h"
#include "sudoku/saved_game_file.h"
#include "sudoku/sudoku_rules.h"

using namespace boardtest;
using gamebytes::byte;
using gamebytes::gameBytes;
using gamebytes::readBytes;
using gamebytes::writtenBytes;

namespace {

// Givens where (row + column) % 3 == 0, from the valid grid `solution`.
std::string sparseRows() {
    // Row 0 gives columns 0, 3 and 6, row 1 columns 2, 5 and 8: three givens a row, 27 in all. The
    // cells play() types into lie off this pattern, so they are free to change.
    std::string rows;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) rows += (r + c) % 3 == 0 ? char('0' + solution(r, c)) : '.';
    return rows;
}

// ---------------------------------------------------------------- on the board

class SavedGameBoardTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        load(sparseRows());
    }

    // A bit of everything: digits, a conflict, marks typed out of order, a
    // digit typed over marks, erasures of both kinds, the pencil cursor.
    void play() {
        type(1, 0, {solution(0, 1)});
        type(2, 0, {solution(0, 2)});
        type(4, 1, {solution(1, 2)});  // repeats row 1's given: red
        type(5, 3, {8, 2, 5}, true);   // marks typed out of order
        type(7, 4, {6, 1}, true);
        key(Key::Space);
        key('6');  // a digit over marks 6, 1
        type(1, 3, {4, 9, 3}, true);
        key('3');  // a mark typed again goes
        type(2, 5, {7});
        key(Key::Delete);           // the digit goes
        type(8, 8, {2, 7}, true);  // cursor stays here, pencil mode
    }

    // The game through its file, played on a fresh board with a view of its own.
    void restore() {
        SavedGame read;
        ASSERT_EQ(readBytes(writtenBytes(board.game()), read), GameFileStatus::Ok);
        EXPECT_EQ(read, board.game());
        restored.play(std::make_shared<SavedGame>(read));
        restoredView.follow(restored);
    }
    void undoRestored() { restored.undo(), restoredView.follow(restored); }
    void redoRestored() { restored.redo(), restoredView.follow(restored); }

    SudokuRules restored{0};
    BoardView restoredView;
};

TEST_F(SavedGameBoardTest, TheGameHoldsTheBoardInReadingOrderAndAMoveAPlayersStep) {
    play();
    const SavedGame& g = board.game();
    EXPECT_EQ(g.difficulty, 0);
    EXPECT_EQ(g.cells[0].given, solution(0, 0));
    EXPECT_EQ(g.cells[1].given, 0);
    EXPECT_EQ(g.cells[1].digit, solution(0, 1));
    EXPECT_EQ(g.cells[1 * 9 + 4].digit, solution(1, 2));
    EXPECT_EQ(g.cells[3 * 9 + 5].markValues(), std::vector<int>({2, 5, 8}));
    EXPECT_EQ(g.cells[3 * 9 + 1].markValues(), std::vector<int>({4, 9}));
    EXPECT_EQ(g.cells[5 * 9 + 2], Cell());
    EXPECT_EQ(g.cursor, 8 * 9 + 8);
    EXPECT_TRUE(g.pencilCursor);
    ASSERT_EQ(g.history.moves.size(), 17u);
    EXPECT_EQ(g.history.done, 17u);
    const Move& overMarks = g.history.moves[8];  // the 6 typed over marks 6, 1
    ASSERT_EQ(overMarks.changes.size(), 1u);
    EXPECT_EQ(overMarks.changes[0], (CellChange{4 * 9 + 7, markCell({6, 1}), digitCell(6)}));
    EXPECT_EQ(g.history.moves[12].changes[0], (CellChange{3 * 9 + 1, markCell({4, 9, 3}), markCell({4, 9})}));
    EXPECT_EQ(g.history.moves[14].changes[0], (CellChange{5 * 9 + 2, digitCell(7), Cell()}));
    EXPECT_EQ(checkSavedGame(g), GameProblem::None);
}

TEST_F(SavedGameBoardTest, ThroughTheFileAndBackOntoAFreshBoard) {
    play();
    board.setPlayTime(754321);
    restore();
    EXPECT_EQ(restored.game().playTime, 754321u);
    for (int k = 0; k < 81; ++k) {
        SCOPED_TRACE(testing::Message() << "cell " << k);
        const CellView& was = view.cell(k);
        const CellView& now = restoredView.cell(k);
        EXPECT_EQ(now.digit(), was.digit());
        EXPECT_EQ(now.markValues(), was.markValues());
        for (std::size_t m = 0; m < now.marks().size(); ++m)
            EXPECT_EQ(now.marks()[m]->getPosition(), now.markPosition(now.marks()[m]->value));
        ASSERT_EQ(now.digitSprite() != nullptr, was.digitSprite() != nullptr);
        if (now.digitSprite()) {
            EXPECT_EQ(now.digitSprite()->image, was.digitSprite()->image);  // blue, white or red
        }
        EXPECT_EQ(now.hasCursor(), was.hasCursor());
    }
    EXPECT_EQ(restoredView.cellView(4, 1).digitSprite()->image, boardImages().red[solution(1, 2) - 1]);
    EXPECT_EQ(restored.cursor(), 8 * 9 + 8);
    EXPECT_TRUE(restoredView.cellView(8, 8).pencilCursor());
    // Both boards go on alike.
    while (board.hasUndo()) {
        board.undo();
        restored.undo();
        ASSERT_EQ(restored.game(), board.game()) << board.undoCount();
    }
    EXPECT_FALSE(restored.hasUndo());
}

// A digit that cleared its peers' marks: through the file its undo still
// brings them back in their places, and its redo clears them again.
TEST_F(SavedGameBoardTest, TheMarksADigitClearedComeBackWithItsUndoAfterTheFile) {
    type(2, 0, {5, 1}, true);
    type(1, 1, {9, 5, 2}, true);
    type(1, 3, {5}, true);
    type(4, 4, {5}, true);  // no peer of (1, 0)
    type(1, 0, {5});
    ASSERT_EQ(marks(1, 1), std::vector<int>({2, 9}));
    restore();
    undoRestored();
    EXPECT_EQ(restored.cellAt(1, 0), Cell());
    EXPECT_EQ(restored.cellAt(2, 0).markValues(), std::vector<int>({1, 5}));
    EXPECT_EQ(restored.cellAt(1, 1).markValues(), std::vector<int>({2, 5, 9}));
    EXPECT_EQ(restored.cellAt(1, 3).markValues(), std::vector<int>({5}));
    EXPECT_EQ(restored.cellAt(4, 4).markValues(), std::vector<int>({5}));
    const CellView& marked = restoredView.cellView(1, 1);
    ASSERT_EQ(marked.markValues(), std::vector<int>({2, 5, 9}));
    for (const PencilDigit* mark : marked.marks()) EXPECT_EQ(mark->getPosition(), marked.markPosition(mark->value));
    redoRestored();
    EXPECT_EQ(restored.game().cells, board.game().cells);
    EXPECT_EQ(restoredView.cellView(1, 1).markValues(), std::vector<int>({2, 9}));
}

// Filled-in marks are one move: after the file one undo takes them all back.
TEST_F(SavedGameBoardTest, MarksFilledInAreOneMoveThroughTheFile) {
    type(1, 0, {solution(0, 1)});
    const Cells before = board.game().cells;
    fillMarks();
    restore();
    undoRestored();
    EXPECT_EQ(restored.game().cells, before);
    EXPECT_EQ(restored.undoCount(), 1u);
    redoRestored();
    EXPECT_EQ(restored.game().cells, board.game().cells);
}

// ---------------------------------------------------------------- version 3

// The board of the file examples: givens where (row + column) % 3 == 0.
SavedGame sparseGame() {
    SavedGame g;
    g.difficulty = 2;
    g.puzzleIndex = 4321;
    g.playTime = 0x00ABCDEF;
    g.cursor = 40;
    g.pencilCursor = true;
    for (int k = 0; k < 81; ++k)
        if ((k / 9 + k % 9) % 3 == 0) g.cells[k].given = static_cast<std::uint8_t>(solution(k / 9, k % 9));
    return g;
}

// A game as the player would leave it, played move by move: marks, a digit
// over them, a digit that clears a peer's mark, a digit set and erased and
// both undone, hints and candidates they ruled out.
SavedGame exampleGame() {
    SavedGame g = sparseGame();
    auto play = [&g](const Move& m) { ASSERT_TRUE(moves::play(g, m)); };
    play(moves::addMark(g, 1, 5));
    play(moves::addMark(g, 1, 3));
    play(moves::setDigit(g, 1, 7));
    for (int d : {9, 1, 4}) play(moves::addMark(g, 2, d));
    play(moves::setDigit(g, 20, 9));  // clears cell 2's 9, in its box
    play(moves::addMark(g, 78, 1));
    play(moves::setDigit(g, 4, 6));
    play(moves::eraseDigit(g, 4));
    moves::undo(g);
    moves::undo(g);
    g.hintsUsed = 3;
    g.ruledOut[2] = 0x0101;  // 1 and 9
    g.ruledOut[80] = SavedGame::kAllCandidates;
    return g;
}

TEST(SavedGameFile, TheWriterFollowsTheLayoutAndTheReaderTakesItBack) {
    const SavedGame g = exampleGame();
    ASSERT_EQ(g.history.moves.size(), 10u);
    ASSERT_EQ(g.cells[2].markValues(), std::vector<int>({1, 4}));
    const std::string bytes = gameBytes(g);
    EXPECT_EQ(writtenBytes(g), bytes);
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x56\xD5\xA7\xE3\x03\x02", 6));
    // The marks of cells 2 and 78, then the moves: 7 + 9 + 8 bytes for cell
    // 1's, 7 + 9 + 11 for cell 2's marks, 16 for the 9 that took one, 7, 6, 6.
    EXPECT_EQ(bytes.size(), 433u + 3 + 86);
    const std::size_t hintsAt = 16 + 81 + 162 + 3;
    EXPECT_EQ(bytes.substr(hintsAt, 4), filebytes::u32(3));
    EXPECT_EQ(bytes.substr(hintsAt + 4 + 2 * 2, 2), std::string("\x01\x01", 2));
    EXPECT_EQ(bytes.substr(hintsAt + 4 + 160, 2), std::string("\x01\xFF", 2));
    EXPECT_EQ(bytes.substr(hintsAt + 4 + 162, 8), filebytes::u32(10) + filebytes::u32(8));
    // The 9 in cell 20: two cells, the digit's first, then cell 2 losing its 9.
    EXPECT_NE(bytes.find(std::string("\x02\x14\x00\x00\x09\x00\x02\x00\x03\x01\x04\x09\x00\x02\x01\x04", 16)),
              std::string::npos);
    // The newest move, undone: cell 4's 6 erased.
    EXPECT_EQ(bytes.substr(bytes.size() - 6), std::string("\x01\x04\x06\x00\x00\x00", 6));
    SavedGame read;
    ASSERT_EQ(readBytes(bytes, read), GameFileStatus::Ok);
    EXPECT_EQ(read, g);
}

TEST(SavedGameFile, AnEmptyGameIs433BytesInEveryVersionButTheFirst) {
    SavedGame g;
    g.cells[0].given = 5;
    EXPECT_EQ(writtenBytes(g).size(), 433u);  // 16 + 81 + 81 * 2 + 4 + 162 + 8
    EXPECT_EQ(gamebytes::version2Bytes(g, LegacyHistory()).size(), 433u);
    EXPECT_EQ(gamebytes::version1Bytes(g, LegacyHistory()).size(), 263u);
}

// Of a history longer than the bound the newest done moves are written, and
// of the undone ones those to redo next.
TEST(SavedGameFile, TheHistoryKeepsTheNewestDoneAndTheNextUndoneMovesWithinTheBound) {
    SavedGame g = sparseGame();
    const std::size_t done = SavedGame::kMaxUndo + 2, undone = SavedGame::kMaxUndo + 3;
    // Moves told apart by what they hold (they need not follow each other).
    for (std::size_t i = 0; i < done + undone; ++i) {
        const int a = 1 + static_cast<int>(i % 9), b = 1 + static_cast<int>(i / 9 % 9);
        g.history.moves.push_back(Move{{CellChange{1, markCell({b}), digitCell(a)}}});
    }
    g.history.done = done;
    SavedGame read;
    ASSERT_EQ(readBytes(writtenBytes(g), read), GameFileStatus::Ok);
    ASSERT_EQ(read.history.done, SavedGame::kMaxUndo);
    ASSERT_EQ(read.history.redoable(), SavedGame::kMaxUndo);
    EXPECT_EQ(read.history.moves.front(), g.history.moves[2]);
    EXPECT_EQ(read.history.moves[read.history.done - 1], g.history.moves[done - 1]);
    EXPECT_EQ(read.history.moves[read.history.done], g.history.moves[done]);
    EXPECT_EQ(read.history.moves.back(), g.history.moves[done + SavedGame::kMaxUndo - 1]);
    // Exactly at the bound, all of it.
    EXPECT_EQ(writtenBytes(read), gameBytes(read));
}

// Whatever the game can reach it writes, and its reader takes back: a cell
// with all nine marks, and the hint count and the clock at their caps however
// many more hints are asked for.
TEST(SavedGameFile, TheFurthestAGameGoesIsReadBack) {
    auto game = std::make_shared<SavedGame>(sparseGame());
    game->cells[1] = markCell({1, 2, 3, 4, 5, 6, 7, 8, 9});
    game->hintsUsed = SavedGame::kMaxHints - 1;
    game->playTime = SavedGame::kMaxPlayTime;
    SudokuRules rules(game->difficulty);
    rules.play(game);
    for (int i = 0; i < 3; ++i) rules.countHint();
    EXPECT_EQ(rules.hintsUsed(), SavedGame::kMaxHints);
    SavedGame read;
    ASSERT_EQ(readBytes(writtenBytes(*game), read), GameFileStatus::Ok);
    EXPECT_EQ(read, *game);
}

// ---------------------------------------------------------------- versions 1 and 2

SavedUndo entry(SavedUndo::Kind kind, int cell, int value, std::vector<int> removed = {}, bool joined = false) {
    SavedUndo u;
    u.kind = kind;
    u.cell = static_cast<std::uint8_t>(cell);
    u.value = static_cast<std::uint8_t>(value);
    for (int m : removed) u.marks[u.markCount++] = static_cast<std::uint8_t>(m);
    u.joined = joined;
    return u;
}

// Narrows its arguments to the one-byte fields of the saved form. The digit is what redo will set
// or mark; for the two erasing kinds it has to be 0, as the reader refuses anything else.
SavedRedo redoStep(SavedRedo::Kind kind, int cell, int digit, bool joined = false) {
    SavedRedo r;
    r.kind = kind;
    r.cell = static_cast<std::uint8_t>(cell);
    r.digit = static_cast<std::uint8_t>(digit);
    r.joined = joined;
    return r;
}

// The board an older game wrote, with the hints version 2 adds.
SavedGame legacyBoard() {
    SavedGame g = sparseGame();
    g.cells[1] = digitCell(7);
    g.cells[2] = markCell({1, 4});
    g.cells[20] = digitCell(9);
    g.cells[77] = markCell({6});
    g.cells[80] = markCell({2, 5});
    g.hintsUsed = 3;
    g.ruledOut[2] = 0x0101;
    g.ruledOut[80] = SavedGame::kAllCandidates;
    return g;
}

// How the older game got there, entry by entry: marks 5 and 3 in cell 1 and
// a 7 over them; marks 9, 1, 4 in cell 2; a 6 in cell 4, erased; a mark 1 in
// cell 78, erased; marks filled into cells 80 and 77 at once (joined); a 9
// in cell 20 that took cell 2's 9 for good. Then to redo, the next last: a
// 4 in cell 10 (taking cell 2's 4), marks 8 in cell 8 and 3 in cell 5 at
// once, the last mark of cell 80 erased.
LegacyHistory legacyHistory() {
    LegacyHistory h;
    h.undo = {entry(SavedUndo::AddMark, 1, 0),
              entry(SavedUndo::AddMark, 1, 0),
              entry(SavedUndo::SetDigit, 1, 0, {5, 3}),
              entry(SavedUndo::AddMark, 2, 0),
              entry(SavedUndo::AddMark, 2, 0),
              entry(SavedUndo::AddMark, 2, 0),
              entry(SavedUndo::SetDigit, 4, 0),
              entry(SavedUndo::EraseDigit, 4, 6),
              entry(SavedUndo::AddMark, 78, 0),
              entry(SavedUndo::EraseMark, 78, 1),
              entry(SavedUndo::AddMark, 80, 0),
              entry(SavedUndo::AddMark, 80, 0, {}, true),
              entry(SavedUndo::AddMark, 77, 0, {}, true),
              entry(SavedUndo::SetDigit, 20, 0)};
    h.redo = {redoStep(SavedRedo::EraseMark, 80, 0), redoStep(SavedRedo::AddMark, 5, 3, true),
              redoStep(SavedRedo::AddMark, 8, 8), redoStep(SavedRedo::SetDigit, 10, 4)};
    return h;
}

Move moveOf(std::vector<CellChange> changes) { return Move{std::move(changes)}; }

// The moves the older entries stand for, as the old game took them back: an
// added mark's entry took the cell's last mark, so cell 2's, whose 9 was
// gone, took the 4 and then the 1, and the third found none and is left
// out. In version 1 the filled marks are three moves of their own, and
// nothing is to redo.
History legacyMoves(int version) {
    History h;
    h.moves = {moveOf({{1, Cell(), markCell({5})}}),
               moveOf({{1, markCell({5}), markCell({5, 3})}}),
               moveOf({{1, markCell({5, 3}), digitCell(7)}}),
               moveOf({{2, Cell(), markCell({1})}}),
               moveOf({{2, markCell({1}), markCell({1, 4})}}),
               moveOf({{4, Cell(), digitCell(6)}}),
               moveOf({{4, digitCell(6), Cell()}}),
               moveOf({{78, Cell(), markCell({1})}}),
               moveOf({{78, markCell({1}), Cell()}})};
    if (version == 1) {
        h.moves.push_back(moveOf({{80, Cell(), markCell({2})}}));
        h.moves.push_back(moveOf({{80, markCell({2}), markCell({2, 5})}}));
        h.moves.push_back(moveOf({{77, Cell(), markCell({6})}}));
    } else {
        h.moves.push_back(moveOf({{77, Cell(), markCell({6})}, {80, Cell(), markCell({2, 5})}}));
    }
    h.moves.push_back(moveOf({{20, Cell(), digitCell(9)}}));
    h.done = h.moves.size();
    if (version == 2) {
        // Redone as moves of today, so the 4's undo brings cell 2's 4 back.
        h.moves.push_back(moveOf({{2, markCell({1, 4}), markCell({1})}, {10, Cell(), digitCell(4)}}));
        h.moves.push_back(moveOf({{5, Cell(), markCell({3})}, {8, Cell(), markCell({8})}}));
        h.moves.push_back(moveOf({{80, markCell({2, 5}), markCell({2})}}));
    }
    return h;
}

// Files of every version read back as the game they hold, the older ones
// with their history turned into moves, and are written again in version 3.
TEST(SavedGameFile, RoundTripsOfEveryVersion) {
    SavedGame fresh;
    fresh.cells[40].given = 5;
    SavedGame v1 = legacyBoard();
    v1.hintsUsed = 0;  // version 1 has no hints
    v1.ruledOut.fill(0);
    v1.history = legacyMoves(1);
    SavedGame v2 = legacyBoard();
    v2.history = legacyMoves(2);
    SavedGame atTheBounds = exampleGame();
    atTheBounds.hintsUsed = SavedGame::kMaxHints;
    atTheBounds.playTime = SavedGame::kMaxPlayTime;
    for (int k = 0; k < 81; ++k)
        atTheBounds.ruledOut[k] = atTheBounds.cells[k].open() ? static_cast<std::uint16_t>(1u << (k % 9)) : 0;
    LegacyHistory undoOnly = legacyHistory();
    undoOnly.redo.clear();
    SavedGame v2UndoOnly = v2;
    v2UndoOnly.history.moves.resize(v2UndoOnly.history.done);
    struct Case {
        const char* what;
        std::string bytes;
        SavedGame expected;
    };
    const std::vector<Case> cases = {
        {"version 1, an empty board", gamebytes::version1Bytes(fresh, LegacyHistory()), fresh},
        {"version 1 with its undo entries", gamebytes::version1Bytes(legacyBoard(), legacyHistory()), v1},
        {"version 2, an empty board", gamebytes::version2Bytes(fresh, LegacyHistory()), fresh},
        {"version 2 with undo, redo, hints and ruled out", gamebytes::version2Bytes(legacyBoard(), legacyHistory()),
         v2},
        {"version 2 with nothing to redo", gamebytes::version2Bytes(legacyBoard(), undoOnly), v2UndoOnly},
        {"version 3, an empty board", gameBytes(fresh), fresh},
        {"version 3 with moves done and undone", gameBytes(exampleGame()), exampleGame()},
        {"version 3 at the bounds", gameBytes(atTheBounds), atTheBounds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(checkSavedGame(c.expected), GameProblem::None);
        SavedGame read;
        read.hintsUsed = 99;  // the reader starts from nothing
        read.history.moves.push_back(Move());
        ASSERT_EQ(readBytes(c.bytes, read), GameFileStatus::Ok);
        EXPECT_EQ(read, c.expected);
        EXPECT_EQ(writtenBytes(read), gameBytes(c.expected));
    }
}

// The old entries' moves act as the entries did: undo walks back through the
// boards the old game walked back through, redo makes the steps it kept.
TEST(SavedGameFile, AnOldFilesUndoAndRedoActAsTheyDid) {
    SavedGame g;
    ASSERT_EQ(readBytes(gamebytes::version2Bytes(legacyBoard(), legacyHistory()), g), GameFileStatus::Ok);
    ASSERT_TRUE(moves::undo(g));  // the 9 in cell 20; cell 2's 9 stays gone
    EXPECT_EQ(g.cells[20], Cell());
    EXPECT_EQ(g.cells[2], markCell({1, 4}));
    ASSERT_TRUE(moves::undo(g));  // the filled marks, at once
    EXPECT_EQ(g.cells[77], Cell());
    EXPECT_EQ(g.cells[80], Cell());
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(moves::undo(g));
    EXPECT_EQ(g.cells[78], Cell());
    EXPECT_EQ(g.cells[4], Cell());
    ASSERT_TRUE(moves::undo(g));
    EXPECT_EQ(g.cells[2], markCell({1}));
    ASSERT_TRUE(moves::undo(g));
    EXPECT_EQ(g.cells[2], Cell());
    ASSERT_TRUE(moves::undo(g));
    EXPECT_EQ(g.cells[1], markCell({5, 3}));
    // The older game took back the mark typed last, the 3, not the higher 5.
    ASSERT_TRUE(moves::undo(g));
    EXPECT_EQ(g.cells[1], markCell({5}));
    ASSERT_TRUE(moves::undo(g));
    EXPECT_FALSE(moves::undo(g));
    EXPECT_EQ(g.cells, sparseGame().cells);

    while (moves::redo(g)) {
    }
    Cells expected = legacyBoard().cells;
    expected[10] = digitCell(4);
    expected[5] = markCell({3});
    expected[8] = markCell({8});
    expected[2] = markCell({1});
    expected[80] = markCell({2});
    EXPECT_EQ(g.cells, expected);
    // The 4 redone took cell 2's 4; undone, it brings it back.
    moves::undo(g);
    moves::undo(g);
    moves::undo(g);
    EXPECT_EQ(g.cells[2], markCell({1, 4}));
}

// A file of an older game holds the marks in the order they were typed: they
// are read into rising order, in the cells and in the moves alike, and
// written back in that order.
TEST(SavedGameFile, MarksReadInTypedOrderComeInRisingOrder) {
    SavedGame typed = sparseGame();
    auto asTyped = [](std::initializer_list<int> marks) {
        Cell c;
        for (int m : marks) c.marks[c.markCount++] = static_cast<std::uint8_t>(m);
        return c;
    };
    typed.cells[2] = asTyped({8, 2, 5});
    typed.history.moves = {Move{{{2, asTyped({8, 2}), asTyped({8, 2, 5})}}}};
    typed.history.done = 1;
    SavedGame read;
    ASSERT_EQ(readBytes(gamebytes::gameBytes(typed), read), GameFileStatus::Ok);
    EXPECT_EQ(read.cells[2].markValues(), std::vector<int>({2, 5, 8}));
    ASSERT_TRUE(moves::undo(read));
    EXPECT_EQ(read.cells[2].markValues(), std::vector<int>({2, 8}));
    ASSERT_TRUE(moves::redo(read));
    EXPECT_NE(writtenBytes(read).find(std::string("\x03\x02\x05\x08", 4)), std::string::npos);
    EXPECT_EQ(writtenBytes(read).find(std::string("\x03\x08\x02\x05", 4)), std::string::npos);
}

TEST(SavedGameFile, EveryShorterFileIsTruncated) {
    SavedGame read;
    EXPECT_EQ(readBytes("", read), GameFileStatus::Empty);
    for (const std::string& bytes : {gameBytes(exampleGame()), gamebytes::version2Bytes(legacyBoard(), legacyHistory()),
                                     gamebytes::version1Bytes(legacyBoard(), legacyHistory())}) {
        for (std::size_t n = 1; n < bytes.size(); ++n)
            EXPECT_EQ(readBytes(bytes.substr(0, n), read), GameFileStatus::Truncated)
                << "version " << int(bytes[4]) << ", length " << n;
    }
}

TEST(SavedGameFile, DamagedFiles) {
    // Version 3.
    const SavedGame good = exampleGame();
    const std::string goodBytes = gameBytes(good);
    const std::size_t hintsAt = goodBytes.size() - gamebytes::history(good.history).size() - gamebytes::hints(good).size();
    const std::size_t countAt = hintsAt + 4 + 162;
    const std::size_t firstMoveAt = countAt + 8;
    auto edited = [&](const std::function<void(SavedGame&)>& edit) {
        SavedGame g = good;
        edit(g);
        return gameBytes(g);
    };
    auto patched = [](std::string b, std::size_t at, const std::string& with) { return b.replace(at, with.size(), with); };
    // Cell 2 holds two marks; its count byte sits after cell 0 (2 bytes), cell 1 (2) and its digit.
    const std::size_t cell2Count = gamebytes::kCellsOffset + 5;
    // The first move: cell 1 from no mark to mark 5; the count of marks after it.
    const std::size_t firstMoveAfterCount = firstMoveAt + 1 + 1 + 2 + 1;
    auto change = [](SavedGame& g, int move, int k = 0) -> CellChange& { return g.history.moves[move].changes[k]; };

    // Versions 2 and 1.
    const SavedGame board = legacyBoard();
    const LegacyHistory legacy = legacyHistory();
    const std::string v2 = gamebytes::version2Bytes(board, legacy);
    const std::string v1 = gamebytes::version1Bytes(board, legacy);
    const std::size_t joinedAt = v2.size() - gamebytes::joined(legacy).size();
    const std::size_t legacyHintsAt = joinedAt - gamebytes::hints(board).size();
    const std::size_t redoAt = legacyHintsAt - gamebytes::redo(legacy).size();
    const std::size_t undoAt = redoAt - gamebytes::undo(legacy).size();
    auto legacyEdited = [&](const std::function<void(LegacyHistory&)>& edit) {
        LegacyHistory h = legacy;
        edit(h);
        return gamebytes::version2Bytes(board, h);
    };

    struct Case {
        const char* what;
        std::string bytes;
        GameFileStatus expected;
    };
    const std::vector<Case> cases = {
        {"profile magic", filebytes::u32(0x5070B6F4) + goodBytes.substr(4), GameFileStatus::Foreign},
        {"magic byte-swapped", std::string("\xE3\xA7\xD5\x56", 4) + goodBytes.substr(4), GameFileStatus::Foreign},
        {"text", std::string(400, 'x'), GameFileStatus::Foreign},
        {"version 0", patched(goodBytes, 4, byte(0)), GameFileStatus::WrongVersion},
        {"version 4", patched(goodBytes, 4, byte(4)), GameFileStatus::NewerVersion},
        {"version 255", patched(goodBytes, 4, byte(255)), GameFileStatus::NewerVersion},
        {"difficulty 4", patched(goodBytes, 5, byte(4)), GameFileStatus::OutOfRange},
        {"negative puzzle index", patched(goodBytes, 6, filebytes::u32(0x80000000u)), GameFileStatus::OutOfRange},
        {"time past 2^31 - 1", patched(goodBytes, 10, filebytes::u32(0x80000000u)), GameFileStatus::OutOfRange},
        {"cursor cell 81", patched(goodBytes, 14, byte(81)), GameFileStatus::OutOfRange},
        {"cursor mode 2", patched(goodBytes, 15, byte(2)), GameFileStatus::OutOfRange},
        {"pencil mode without a cursor", patched(goodBytes, 14, byte(255)), GameFileStatus::OutOfRange},
        {"given 10", edited([](SavedGame& g) { g.cells[3].given = 10; }), GameFileStatus::OutOfRange},
        {"digit 10", edited([](SavedGame& g) { g.cells[1].digit = 10; }), GameFileStatus::OutOfRange},
        {"digit 255", edited([](SavedGame& g) { g.cells[4].digit = 255; }), GameFileStatus::OutOfRange},
        {"mark 0", edited([](SavedGame& g) { g.cells[2].marks[1] = 0; }), GameFileStatus::OutOfRange},
        {"mark 10", edited([](SavedGame& g) { g.cells[2].marks[0] = 10; }), GameFileStatus::OutOfRange},
        {"ten marks", patched(goodBytes, cell2Count, byte(10)), GameFileStatus::OutOfRange},
        {"hints past the cap", edited([](SavedGame& g) { g.hintsUsed = SavedGame::kMaxHints + 1; }),
         GameFileStatus::OutOfRange},
        {"hints 2^32 - 1", patched(goodBytes, hintsAt, filebytes::u32(0xFFFFFFFFu)), GameFileStatus::OutOfRange},
        {"ruled out digit 10", edited([](SavedGame& g) { g.ruledOut[2] = 0x200; }), GameFileStatus::OutOfRange},
        {"ruled out every bit", edited([](SavedGame& g) { g.ruledOut[4] = 0xFFFF; }), GameFileStatus::OutOfRange},
        {"more moves done than there are", patched(goodBytes, countAt + 4, filebytes::u32(11)),
         GameFileStatus::OutOfRange},
        {"moves done past the bound",
         patched(goodBytes, countAt, filebytes::u32(SavedGame::kMaxUndo + 1) + filebytes::u32(SavedGame::kMaxUndo + 1)),
         GameFileStatus::OutOfRange},
        {"moves undone past the bound",
         patched(goodBytes, countAt, filebytes::u32(SavedGame::kMaxUndo + 1) + filebytes::u32(0)),
         GameFileStatus::OutOfRange},
        {"move count 2^32 - 1", patched(goodBytes, countAt, filebytes::u32(0xFFFFFFFFu) + filebytes::u32(8)),
         GameFileStatus::OutOfRange},
        {"a move of no cell", patched(goodBytes, firstMoveAt, byte(0)), GameFileStatus::OutOfRange},
        {"a move of 82 cells", patched(goodBytes, firstMoveAt, byte(82)), GameFileStatus::OutOfRange},
        {"a move on cell 81", edited([&](SavedGame& g) { change(g, 0).cell = 81; }), GameFileStatus::OutOfRange},
        {"a move on cell 255", patched(goodBytes, firstMoveAt + 1, byte(255)), GameFileStatus::OutOfRange},
        {"a move's digit 10", edited([&](SavedGame& g) { change(g, 2).after.digit = 10; }),
         GameFileStatus::OutOfRange},
        {"a move's mark 0", edited([&](SavedGame& g) { change(g, 1).after.marks[1] = 0; }),
         GameFileStatus::OutOfRange},
        {"a move's mark 10", edited([&](SavedGame& g) { change(g, 6, 1).before.marks[0] = 10; }),
         GameFileStatus::OutOfRange},
        {"a move's ten marks", patched(goodBytes, firstMoveAfterCount, byte(10)), GameFileStatus::OutOfRange},
        {"digit on a given", edited([](SavedGame& g) { g.cells[0].digit = g.cells[0].given; }),
         GameFileStatus::Contradiction},
        {"other digit on a given", edited([](SavedGame& g) { g.cells[0].digit = 1 + g.cells[0].given % 9; }),
         GameFileStatus::Contradiction},
        {"marks on a given", edited([](SavedGame& g) { g.cells[3].addMark(2); }), GameFileStatus::Contradiction},
        {"digit and marks in one cell", edited([](SavedGame& g) { g.cells[2].digit = 4; }),
         GameFileStatus::Contradiction},
        {"a mark twice", edited([](SavedGame& g) { g.cells[2].marks[1] = 1; }), GameFileStatus::Contradiction},
        {"ruled out on a given", edited([](SavedGame& g) { g.ruledOut[0] = 1; }), GameFileStatus::Contradiction},
        {"a move on a given", edited([&](SavedGame& g) { change(g, 3).cell = 0; }), GameFileStatus::Contradiction},
        {"a move on one cell twice",
         edited([&](SavedGame& g) { g.history.moves[6].changes.push_back(change(g, 6, 0)); }),
         GameFileStatus::Contradiction},
        {"a move's digit with marks", edited([&](SavedGame& g) { change(g, 2).after.addMark(4); }),
         GameFileStatus::Contradiction},
        {"a move's mark twice", edited([&](SavedGame& g) { change(g, 4).after.marks[0] = 9; }),
         GameFileStatus::Contradiction},
        {"an undone move's mark twice",
         edited([&](SavedGame& g) {
             Cell& c = change(g, 9).after;
             c.markCount = 2;
             c.marks[0] = c.marks[1] = 2;
         }),
         GameFileStatus::Contradiction},
        {"out of range wins over a contradiction",
         edited([&](SavedGame& g) {
             change(g, 3).cell = 0;
             g.ruledOut[80] = 0x400;
         }),
         GameFileStatus::OutOfRange},
        {"solved",
         edited([](SavedGame& g) {
             for (int k = 0; k < 81; ++k) {
                 Cell& c = g.cells[k];
                 c.removeAllMarks();
                 if (c.open()) c.digit = static_cast<std::uint8_t>(solution(k / 9, k % 9));
             }
         }),
         GameFileStatus::Solved},
        {"a byte after the end", goodBytes + byte(0), GameFileStatus::TrailingBytes},

        // Versions 2 and 1.
        {"version 2: undo count past the bound", patched(v2, undoAt, filebytes::u32(SavedGame::kMaxUndo + 1)),
         GameFileStatus::OutOfRange},
        {"version 2: undo count 2^32 - 1", patched(v2, undoAt, filebytes::u32(0xFFFFFFFFu)),
         GameFileStatus::OutOfRange},
        {"undo kind 0", legacyEdited([](LegacyHistory& h) { h.undo[1].kind = 0; }), GameFileStatus::OutOfRange},
        {"undo kind 5", legacyEdited([](LegacyHistory& h) { h.undo[9].kind = 5; }), GameFileStatus::OutOfRange},
        {"undo cell 81", legacyEdited([](LegacyHistory& h) { h.undo[7].cell = 81; }), GameFileStatus::OutOfRange},
        {"undo previous digit 10", legacyEdited([](LegacyHistory& h) { h.undo[0].value = 10; }),
         GameFileStatus::OutOfRange},
        {"undo erased digit 0", legacyEdited([](LegacyHistory& h) { h.undo[7].value = 0; }),
         GameFileStatus::OutOfRange},
        {"undo erased mark 0", legacyEdited([](LegacyHistory& h) { h.undo[9].value = 0; }),
         GameFileStatus::OutOfRange},
        {"undo removed mark 10", legacyEdited([](LegacyHistory& h) { h.undo[2].marks[1] = 10; }),
         GameFileStatus::OutOfRange},
        {"undo removes ten marks", patched(v2, undoAt + 4 + 3 + 3 + 3, byte(10)), GameFileStatus::OutOfRange},
        {"redo count past the bound", patched(v2, redoAt, filebytes::u32(SavedGame::kMaxUndo + 1)),
         GameFileStatus::OutOfRange},
        {"redo count 2^32 - 1", patched(v2, redoAt, filebytes::u32(0xFFFFFFFFu)), GameFileStatus::OutOfRange},
        {"redo kind 0", legacyEdited([](LegacyHistory& h) { h.redo[0].kind = 0; }), GameFileStatus::OutOfRange},
        {"redo kind 5", legacyEdited([](LegacyHistory& h) { h.redo[2].kind = 5; }), GameFileStatus::OutOfRange},
        {"redo cell 81", legacyEdited([](LegacyHistory& h) { h.redo[3].cell = 81; }), GameFileStatus::OutOfRange},
        {"redo digit 0 to set", legacyEdited([](LegacyHistory& h) { h.redo[3].digit = 0; }),
         GameFileStatus::OutOfRange},
        {"redo digit 10 to set", legacyEdited([](LegacyHistory& h) { h.redo[3].digit = 10; }),
         GameFileStatus::OutOfRange},
        {"redo mark 0 to add", legacyEdited([](LegacyHistory& h) { h.redo[1].digit = 0; }),
         GameFileStatus::OutOfRange},
        {"redo erasure with a digit", legacyEdited([](LegacyHistory& h) { h.redo[0].digit = 4; }),
         GameFileStatus::OutOfRange},
        {"redo joined 2", patched(v2, redoAt + 4 + 3, byte(2)), GameFileStatus::OutOfRange},
        {"version 2: hints 2^32 - 1", patched(v2, legacyHintsAt, filebytes::u32(0xFFFFFFFFu)),
         GameFileStatus::OutOfRange},
        {"undo joined 2", patched(v2, joinedAt + 1, byte(2)), GameFileStatus::OutOfRange},
        {"undo on a given", legacyEdited([](LegacyHistory& h) { h.undo[7].cell = 0; }),
         GameFileStatus::Contradiction},
        {"undo removes a mark twice", legacyEdited([](LegacyHistory& h) { h.undo[2].marks[1] = 5; }),
         GameFileStatus::Contradiction},
        {"redo on a given", legacyEdited([](LegacyHistory& h) { h.redo[2].cell = 0; }),
         GameFileStatus::Contradiction},
        {"version 2: out of range wins over a contradiction",
         legacyEdited([](LegacyHistory& h) {
             h.redo[2].cell = 0;
             h.undo[9].kind = 5;
         }),
         GameFileStatus::OutOfRange},
        {"version 2: a byte after the end", v2 + byte(0), GameFileStatus::TrailingBytes},
        {"version 1 followed by what version 2 adds",
         v1 + gamebytes::redo(legacy) + gamebytes::hints(board) + gamebytes::joined(legacy),
         GameFileStatus::TrailingBytes},
        {"version 2 ending where version 1 does", v2.substr(0, v1.size()), GameFileStatus::Truncated},
        {"version 1 damaged: undo kind 5", gamebytes::version1Bytes(board, [&] {
             LegacyHistory h = legacy;
             h.undo[9].kind = 5;
             return h;
         }()),
         GameFileStatus::OutOfRange},
    };
    for (const Case& c : cases) {
        SavedGame read;
        EXPECT_EQ(readBytes(c.bytes, read), c.expected) << c.what;
    }
}

TEST(SavedGameFile, AFullGridWithARepeatIsNotSolved) {
    SavedGame g = exampleGame();
    for (int k = 0; k < 81; ++k) {
        Cell& c = g.cells[k];
        c.removeAllMarks();
        if (c.open()) c.digit = static_cast<std::uint8_t>(solution(k / 9, k % 9));
    }
    EXPECT_EQ(checkSavedGame(g), GameProblem::Solved);
    g.cells[1].digit = static_cast<std::uint8_t>(g.cells[0].given);  // repeats its row's given
    EXPECT_EQ(checkSavedGame(g), GameProblem::None);
}

// Moves no file can hold, as a game in memory might.
TEST(SavedGameFile, MovesOfNoCellOrWithAGivenAreRefused) {
    SavedGame g = exampleGame();
    g.history.moves[1].changes[0].after.given = 3;
    EXPECT_EQ(checkSavedGame(g), GameProblem::Contradiction);
    g = exampleGame();
    g.history.moves[4].changes.clear();
    EXPECT_EQ(checkSavedGame(g), GameProblem::OutOfRange);
}

TEST(SavedGameFile, TheGivensMustBeThoseOfTheLibrarysPuzzle) {
    const PuzzleLibrary library(1);
    ASSERT_GT(library.count(), 100u);
    const std::unique_ptr<Puzzle> puzzle(library.read(77));
    SavedGame g;
    g.difficulty = 1;
    g.puzzleIndex = 77;
    for (int k = 0; k < 81; ++k) g.cells[k].given = static_cast<std::uint8_t>(puzzle->cells[k]);
    EXPECT_TRUE(matchesLibrary(g));

    struct Case {
        const char* what;
        std::function<void(SavedGame&)> edit;
    };
    const Case cases[] = {
        {"another index", [](SavedGame& x) { x.puzzleIndex = 78; }},
        {"another library", [](SavedGame& x) { x.difficulty = 2; }},
        {"an index past the library", [&](SavedGame& x) { x.puzzleIndex = static_cast<std::int32_t>(library.count()); }},
        {"a given more", [](SavedGame& x) {
             for (Cell& c : x.cells)
                 if (c.given == 0) {
                     c.given = 1;
                     break;
                 }
         }},
        {"a given less", [](SavedGame& x) {
             for (Cell& c : x.cells)
                 if (c.given > 0) {
                     c.given = 0;
                     break;
                 }
         }},
        {"a given changed", [](SavedGame& x) {
             for (Cell& c : x.cells)
                 if (c.given > 0) {
                     c.given = static_cast<std::uint8_t>(c.given % 9 + 1);
                     break;
                 }
         }},
        {"the puzzle transposed", [&](SavedGame& x) {
             for (int k = 0; k < 81; ++k) x.cells[k].given = static_cast<std::uint8_t>(puzzle->cells[k % 9 * 9 + k / 9]);
         }},
    };
    for (const Case& c : cases) {
        SavedGame edited = g;
        c.edit(edited);
        EXPECT_FALSE(matchesLibrary(edited)) << c.what;
    }
}

}  // namespace
