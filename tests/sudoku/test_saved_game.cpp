// A game taken off the board, through its file and put back on a fresh board
// is the same game: digits, marks in their typed order, cursor, time and an
// undo history that reverts exactly as the original would. And every kind of
// damaged game file is refused.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "saved_game_bytes.h"
#include "sudoku/puzzle_library.h"
#include "sudoku/saved_game.h"
#include "sudoku/saved_game_file.h"

using namespace boardtest;
using gamebytes::byte;
using gamebytes::gameBytes;
using gamebytes::readBytes;

namespace {

// Givens where (row + column) % 3 == 0, from the valid grid `solution`.
std::string sparseRows() {
    std::string rows;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) rows += (r + c) % 3 == 0 ? char('0' + solution(r, c)) : '.';
    return rows;
}

SavedRedo redoStep(SavedRedo::Kind kind, int cell, int digit, bool joined = false) {
    SavedRedo r;
    r.kind = kind;
    r.cell = static_cast<std::uint8_t>(cell);
    r.digit = static_cast<std::uint8_t>(digit);
    r.joined = joined;
    return r;
}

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
        type(4, 1, {solution(1, 2)});          // repeats row 1's given: red
        type(5, 3, {8, 2, 5}, true);           // marks in typed order
        type(7, 4, {6, 1}, true);
        key(Key::Space);
        key('6');                              // a digit over marks 6, 1
        type(1, 3, {4, 9, 3}, true);
        key(Key::Backspace);                   // the last mark goes
        type(2, 5, {7});
        key(Key::Delete);                      // the digit goes
        type(8, 8, {2, 7}, true);              // cursor stays here, pencil mode
    }

    SudokuRules restored{0};
};

TEST_F(SavedGameBoardTest, CaptureHoldsTheBoardInReadingOrder) {
    play();
    const SavedGame g = board.capture();
    EXPECT_EQ(g.difficulty, 0);
    EXPECT_EQ(g.playTime, 0u);
    EXPECT_EQ(g.cells[0].given, solution(0, 0));
    EXPECT_EQ(g.cells[1].given, 0);
    EXPECT_EQ(g.cells[1].digit, solution(0, 1));
    EXPECT_EQ(g.cells[1 * 9 + 4].digit, solution(1, 2));
    const SavedCell& marked = g.cells[3 * 9 + 5];
    ASSERT_EQ(marked.markCount, 3);
    EXPECT_EQ(std::vector<int>(marked.marks.begin(), marked.marks.begin() + 3), std::vector<int>({8, 2, 5}));
    EXPECT_EQ(g.cells[3 * 9 + 1].markCount, 2);
    EXPECT_EQ(g.cells[5 * 9 + 2].digit, 0);
    EXPECT_EQ(g.cursor, 8 * 9 + 8);
    EXPECT_TRUE(g.pencilCursor);
    ASSERT_EQ(g.undo.size(), board.undoCount());
    const SavedUndo& overMarks = g.undo[8];  // the 6 typed over marks 6, 1
    EXPECT_EQ(overMarks.kind, SavedUndo::SetDigit);
    EXPECT_EQ(overMarks.cell, 4 * 9 + 7);
    EXPECT_EQ(overMarks.value, 0);
    ASSERT_EQ(overMarks.markCount, 2);
    EXPECT_EQ(overMarks.marks[0], 6);
    EXPECT_EQ(overMarks.marks[1], 1);
    EXPECT_EQ(g.undo[12].kind, SavedUndo::EraseMark);
    EXPECT_EQ(g.undo[12].value, 3);
    EXPECT_EQ(g.undo[14].kind, SavedUndo::EraseDigit);
    EXPECT_EQ(g.undo[14].value, 7);
    EXPECT_EQ(checkSavedGame(g), GameProblem::None);
}

TEST_F(SavedGameBoardTest, ThroughTheFileAndBackOntoAFreshBoard) {
    play();
    SavedGame g = board.capture();
    g.playTime = 754321;
    SavedGame read;
    ASSERT_EQ(readBytes(gamebytes::writtenBytes(g), read), GameFileStatus::Ok);
    EXPECT_EQ(read, g);
    restored.restore(read);

    SavedGame again = restored.capture();
    again.playTime = g.playTime;
    EXPECT_EQ(again, g);
    for (int s = 0; s < 81; ++s) {
        const Slot& was = board.slot(s);
        const Slot& now = restored.slot(s);
        SCOPED_TRACE(testing::Message() << "slot " << s);
        EXPECT_EQ(now.digit, was.digit);
        EXPECT_EQ(now.flags, was.flags);
        EXPECT_EQ(now.markValues(), was.markValues());
        for (std::size_t k = 0; k < now.pencilMarks.size(); ++k)
            EXPECT_EQ(now.pencilMarks[k]->getPosition(), now.markPosition(static_cast<int>(k)));
        ASSERT_EQ(now.digitSprite != nullptr, was.digitSprite != nullptr);
        if (now.digitSprite) {
            EXPECT_EQ(now.digitSprite->image, was.digitSprite->image);  // blue, white or red
        }
    }
    EXPECT_EQ(restored.slotAt(4, 1).digitSprite->image, boardImages().red[solution(1, 2) - 1]);
    ASSERT_NE(restored.cursor(), nullptr);
    EXPECT_EQ(restored.cursor(), &restored.slotAt(8, 8));
    EXPECT_EQ(restored.cursor()->cursorSprite->image, boardImages().pencilCursor);
}

TEST_F(SavedGameBoardTest, TheRestoredHistoryRevertsStepByStepLikeTheOriginal) {
    play();
    restored.restore(board.capture());
    ASSERT_EQ(restored.undoCount(), board.undoCount());
    while (board.hasUndo()) {
        SCOPED_TRACE(testing::Message() << board.undoCount() << " entries left");
        board.undo();
        restored.undo();
        EXPECT_EQ(restored.capture(), board.capture());
        for (int s = 0; s < 81; ++s) EXPECT_EQ(restored.slot(s).has(Slot::Conflict), board.slot(s).has(Slot::Conflict));
    }
    EXPECT_FALSE(restored.hasUndo());
    // Both boards go on alike after the restore as well.
    type(3, 4, {solution(4, 3)});
    restored.selectCell(29 + 72 * 3 + 10, 60 + 72 * 4 + 10);
    InputEvent digit = keyDown('0' + solution(4, 3));
    restored.handleKey(digit);
    EXPECT_EQ(restored.capture(), board.capture());
}

// What was undone before the game was kept is redone after it comes back,
// step by step as on the board it came from.
TEST_F(SavedGameBoardTest, TheRestoredBoardRedoesWhatWasUndoneBeforeTheRestore) {
    play();
    for (int i = 0; i < 9; ++i) board.undo();
    SavedGame g = board.capture();
    ASSERT_EQ(g.redo.size(), 9u);
    // The next to redo: the 6 typed over marks, the oldest change undone.
    EXPECT_EQ(g.redo.back(), redoStep(SavedRedo::SetDigit, 4 * 9 + 7, 6));
    // Redone last: the last mark typed, the first change undone.
    EXPECT_EQ(g.redo.front(), redoStep(SavedRedo::AddMark, 8 * 9 + 8, 7));
    SavedGame read;
    ASSERT_EQ(readBytes(gamebytes::writtenBytes(g), read), GameFileStatus::Ok);
    restored.restore(read);
    EXPECT_EQ(restored.capture(), g);
    ASSERT_TRUE(restored.hasRedo());
    while (board.hasRedo()) {
        SCOPED_TRACE(testing::Message() << board.undoCount() << " entries");
        board.redo();
        restored.redo();
        EXPECT_EQ(restored.capture(), board.capture());
        for (int s = 0; s < 81; ++s) EXPECT_EQ(restored.slot(s).has(Slot::Conflict), board.slot(s).has(Slot::Conflict));
    }
    EXPECT_FALSE(restored.hasRedo());
    EXPECT_EQ(restored.undoCount(), board.undoCount());
    // And undone again, it is redoable again.
    restored.undo();
    board.undo();
    EXPECT_EQ(restored.capture(), board.capture());
}

TEST_F(SavedGameBoardTest, AChangeAfterTheRestoreForgetsWhatCouldBeRedone) {
    play();
    board.undo();
    restored.restore(board.capture());
    restored.selectCell(29 + 72 * 3 + 10, 60 + 72 * 4 + 10);
    InputEvent digit = keyDown('0' + solution(4, 3));
    restored.handleKey(digit);
    EXPECT_FALSE(restored.hasRedo());
    EXPECT_TRUE(restored.capture().redo.empty());
}

// Filled-in marks are one step: after the restore one redo brings them all.
TEST_F(SavedGameBoardTest, MarksFilledInAreRedoneInOneAfterTheRestore) {
    type(1, 0, {solution(0, 1)});
    board.fillMarks();
    const SavedGame filled = board.capture();
    board.undo();
    const SavedGame g = board.capture();
    EXPECT_EQ(checkSavedGame(g), GameProblem::None);
    restored.restore(g);
    restored.redo();
    EXPECT_EQ(restored.capture().cells, filled.cells);
    EXPECT_FALSE(restored.hasRedo());
    restored.redo();
    EXPECT_EQ(restored.capture().cells, filled.cells);
}

// And undone in one after the restore, as on the board they were filled on.
TEST_F(SavedGameBoardTest, MarksFilledInAreUndoneInOneAfterTheRestore) {
    type(1, 0, {solution(0, 1)});
    const SavedGame before = board.capture();
    board.fillMarks();
    SavedGame read;
    ASSERT_EQ(readBytes(gamebytes::writtenBytes(board.capture()), read), GameFileStatus::Ok);
    restored.restore(read);
    EXPECT_EQ(restored.capture(), board.capture());
    restored.undo();
    EXPECT_EQ(restored.capture().cells, before.cells);
    EXPECT_EQ(restored.undoCount(), 1u);
    restored.redo();
    EXPECT_EQ(restored.capture().cells, read.cells);
}

// Undoing a mark whose cell lost its marks to a peer's digit leaves a step
// redo skips: the kept game leaves it out and is still a game that loads.
TEST_F(SavedGameBoardTest, AStepRedoWouldSkipIsNotKept) {
    type(2, 0, {3, 5}, true);
    type(6, 0, {5});  // takes the 5 from its peer's marks
    while (board.hasUndo()) board.undo();
    const SavedGame g = board.capture();
    EXPECT_EQ(checkSavedGame(g), GameProblem::None);
    EXPECT_EQ(g.redo.size(), 2u);
    restored.restore(g);
    while (board.hasRedo()) board.redo();
    while (restored.hasRedo()) restored.redo();
    EXPECT_EQ(restored.capture(), board.capture());
}

TEST_F(SavedGameBoardTest, RestoreReplacesWhateverTheBoardHeld) {
    play();
    const SavedGame g = board.capture();
    restored.loadPuzzle(puzzleFromRows("123456789" + std::string(72, '.')));
    restored.selectCell(29 + 10, 60 + 72 * 5 + 10);
    InputEvent five = keyDown('5');
    restored.handleKey(five);
    restored.restore(g);
    EXPECT_EQ(restored.capture(), g);
    EXPECT_EQ(restored.currentPuzzle()->cells[0], solution(0, 0));
}

TEST_F(SavedGameBoardTest, ABoardWithoutCursorOrHistory) {
    const SavedGame g = board.capture();
    EXPECT_EQ(g.cursor, SavedGame::kNoCursor);
    EXPECT_TRUE(g.undo.empty());
    restored.restore(g);
    EXPECT_EQ(restored.cursor(), nullptr);
    EXPECT_FALSE(restored.hasUndo());
}

TEST_F(SavedGameBoardTest, AHistoryLongerThanTheBoundKeepsItsNewestEntries) {
    SavedGame g = board.capture();
    for (std::uint32_t i = 0; i < SavedGame::kMaxUndo + 2; ++i) {
        SavedUndo u;
        u.kind = SavedUndo::EraseDigit;
        u.cell = 1;
        u.value = static_cast<std::uint8_t>(1 + i % 9);
        g.undo.push_back(u);
    }
    SavedGame read;
    ASSERT_EQ(readBytes(gamebytes::writtenBytes(g), read), GameFileStatus::Ok);
    ASSERT_EQ(read.undo.size(), SavedGame::kMaxUndo);
    EXPECT_EQ(read.undo.front(), g.undo[2]);
    EXPECT_EQ(read.undo.back(), g.undo.back());
}

// ---------------------------------------------------------------- the file

// A game as the player would leave it, built by hand.
SavedGame exampleGame() {
    SavedGame g;
    g.difficulty = 2;
    g.puzzleIndex = 4321;
    g.playTime = 0x00ABCDEF;
    g.cursor = 40;
    g.pencilCursor = true;
    for (int k = 0; k < 81; ++k)
        if ((k / 9 + k % 9) % 3 == 0) g.cells[k].given = static_cast<std::uint8_t>(solution(k / 9, k % 9));
    g.cells[1].digit = 7;
    g.cells[2].markCount = 3;
    g.cells[2].marks = {9, 1, 4};
    SavedUndo set;
    set.kind = SavedUndo::SetDigit;
    set.cell = 1;
    set.value = 0;
    set.markCount = 2;
    set.marks = {5, 3};
    SavedUndo mark;
    mark.kind = SavedUndo::AddMark;
    mark.cell = 2;
    mark.value = 6;
    SavedUndo erase;
    erase.kind = SavedUndo::EraseDigit;
    erase.cell = 80;
    erase.value = 9;
    SavedUndo eraseMark;
    eraseMark.kind = SavedUndo::EraseMark;
    eraseMark.cell = 78;
    eraseMark.value = 1;
    g.undo = {set, mark, erase, eraseMark};
    return g;
}

// The example with what version 2 adds: steps to redo of every kind (two of
// them one group), hints used, candidates ruled out and undo entries joined.
SavedGame exampleGameWithRedo() {
    SavedGame g = exampleGame();
    g.undo[2].joined = true;
    g.redo = {redoStep(SavedRedo::EraseMark, 78, 0), redoStep(SavedRedo::AddMark, 5, 3, true),
              redoStep(SavedRedo::AddMark, 4, 8), redoStep(SavedRedo::EraseDigit, 80, 0),
              redoStep(SavedRedo::SetDigit, 1, 6)};
    g.hintsUsed = 3;
    g.ruledOut[2] = 0x0101;   // 1 and 9
    g.ruledOut[80] = SavedGame::kAllCandidates;
    return g;
}

TEST(SavedGameFile, TheWriterFollowsTheLayoutAndTheReaderTakesItBack) {
    const SavedGame g = exampleGameWithRedo();
    const std::string bytes = gameBytes(g);
    EXPECT_EQ(gamebytes::writtenBytes(g), bytes);
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x56\xD5\xA7\xE3\x02\x02", 6));
    EXPECT_EQ(bytes.size(), 433u + 3 + (4 + 2) + 3 + 3 + 3 + 5 * 4 + 4);
    // The tail: hints used, then cell 2's ruled-out 1 and 9 ... cell 80's all
    // nine, then the third undo entry joined to the second.
    const std::size_t hintsAt = bytes.size() - 4 - 162 - 4;
    EXPECT_EQ(bytes.substr(hintsAt, 4), filebytes::u32(3));
    EXPECT_EQ(bytes.substr(hintsAt + 4 + 2 * 2, 2), std::string("\x01\x01", 2));
    EXPECT_EQ(bytes.substr(hintsAt + 4 + 160, 2), std::string("\x01\xFF", 2));
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\x00\x00\x01\x00", 4));
    SavedGame read;
    ASSERT_EQ(readBytes(bytes, read), GameFileStatus::Ok);
    EXPECT_EQ(read, g);
}

TEST(SavedGameFile, AnEmptyGameIs433Bytes) {
    SavedGame g;
    g.cells[0].given = 5;
    EXPECT_EQ(gamebytes::writtenBytes(g).size(), 433u);
    EXPECT_EQ(gamebytes::version1Bytes(g).size(), 263u);
}

// Files of both versions read back as the game they hold; a first-version
// file is a game with nothing to redo, no hint and nothing ruled out, and is
// written again in the new version.
TEST(SavedGameFile, RoundTripsOfBothVersions) {
    SavedGame fresh;
    fresh.cells[40].given = 5;
    SavedGame atTheBounds = exampleGameWithRedo();
    atTheBounds.hintsUsed = SavedGame::kMaxHints;
    atTheBounds.ruledOut.fill(0);
    for (int k = 0; k < 81; ++k)
        if (atTheBounds.cells[k].given == 0) atTheBounds.ruledOut[k] = static_cast<std::uint16_t>(1u << (k % 9));
    SavedGame onlyRedo = exampleGame();
    onlyRedo.redo = {redoStep(SavedRedo::SetDigit, 80, 9)};
    struct Case {
        const char* what;
        std::string bytes;
        SavedGame expected;
    };
    const std::vector<Case> cases = {
        {"version 1, an empty board", gamebytes::version1Bytes(fresh), fresh},
        {"version 1 with digits, marks and undo", gamebytes::version1Bytes(exampleGame()), exampleGame()},
        {"version 1 of a game with more: none of it read", gamebytes::version1Bytes(exampleGameWithRedo()),
         exampleGame()},
        {"version 2, an empty board", gameBytes(fresh), fresh},
        {"version 2 without redo or hints", gameBytes(exampleGame()), exampleGame()},
        {"version 2 with redo, hints and ruled out", gameBytes(exampleGameWithRedo()), exampleGameWithRedo()},
        {"version 2 at the bounds", gameBytes(atTheBounds), atTheBounds},
        {"version 2, only one step to redo", gameBytes(onlyRedo), onlyRedo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGame read;
        read.hintsUsed = 99;  // the reader starts from nothing
        read.redo = {redoStep(SavedRedo::SetDigit, 1, 1)};
        ASSERT_EQ(readBytes(c.bytes, read), GameFileStatus::Ok);
        EXPECT_EQ(read, c.expected);
        EXPECT_EQ(gamebytes::writtenBytes(read), gameBytes(c.expected));
    }
}

TEST(SavedGameFile, TheNextStepsToRedoAreKeptOfTooManyToWrite) {
    SavedGame g = exampleGame();
    for (std::uint32_t i = 0; i < SavedGame::kMaxUndo + 2; ++i)
        g.redo.push_back(redoStep(SavedRedo::SetDigit, 1, 1 + static_cast<int>(i % 9)));
    SavedGame read;
    ASSERT_EQ(readBytes(gamebytes::writtenBytes(g), read), GameFileStatus::Ok);
    ASSERT_EQ(read.redo.size(), SavedGame::kMaxUndo);
    EXPECT_EQ(read.redo.front(), g.redo[2]);
    EXPECT_EQ(read.redo.back(), g.redo.back());
}

TEST(SavedGameFile, EveryShorterFileIsTruncated) {
    SavedGame read;
    EXPECT_EQ(readBytes("", read), GameFileStatus::Empty);
    for (const std::string& bytes : {gameBytes(exampleGameWithRedo()), gamebytes::version1Bytes(exampleGame())}) {
        for (std::size_t n = 1; n < bytes.size(); ++n)
            EXPECT_EQ(readBytes(bytes.substr(0, n), read), GameFileStatus::Truncated)
                << "version " << int(bytes[4]) << ", length " << n;
    }
}

TEST(SavedGameFile, DamagedFiles) {
    const SavedGame good = exampleGameWithRedo();
    const std::string goodBytes = gameBytes(good);
    const std::size_t joinedAt = goodBytes.size() - gamebytes::joined(good).size();
    const std::size_t hintsAt = joinedAt - gamebytes::hints(good).size();
    const std::size_t redoAt = hintsAt - gamebytes::redo(good).size();
    const std::size_t undoAt = redoAt - gamebytes::undo(good).size();
    const std::string version1 = gamebytes::version1Bytes(good);
    auto edited = [&](const std::function<void(SavedGame&)>& edit) {
        SavedGame g = good;
        edit(g);
        return gameBytes(g);
    };
    auto patched = [&](std::size_t at, const std::string& with) {
        std::string b = goodBytes;
        b.replace(at, with.size(), with);
        return b;
    };
    // Cell 2 holds three marks; its count byte sits after cell 0 (2 bytes), cell 1 (2) and its digit.
    const std::size_t cell2Count = gamebytes::kCellsOffset + 5;
    struct Case {
        const char* what;
        std::string bytes;
        GameFileStatus expected;
    };
    const std::vector<Case> cases = {
        {"profile magic", filebytes::u32(0x5070B6F4) + goodBytes.substr(4), GameFileStatus::Foreign},
        {"magic byte-swapped", std::string("\xE3\xA7\xD5\x56", 4) + goodBytes.substr(4), GameFileStatus::Foreign},
        {"text", std::string(300, 'x'), GameFileStatus::Foreign},
        {"version 0", patched(4, byte(0)), GameFileStatus::WrongVersion},
        {"version 3", patched(4, byte(3)), GameFileStatus::WrongVersion},
        {"version 255", patched(4, byte(255)), GameFileStatus::WrongVersion},
        {"difficulty 4", patched(5, byte(4)), GameFileStatus::OutOfRange},
        {"negative puzzle index", patched(6, filebytes::u32(0x80000000u)), GameFileStatus::OutOfRange},
        {"time past 2^31 - 1", patched(10, filebytes::u32(0x80000000u)), GameFileStatus::OutOfRange},
        {"cursor cell 81", patched(14, byte(81)), GameFileStatus::OutOfRange},
        {"cursor mode 2", patched(15, byte(2)), GameFileStatus::OutOfRange},
        {"pencil mode without a cursor", patched(14, byte(255)), GameFileStatus::OutOfRange},
        {"given 10", edited([](SavedGame& g) { g.cells[3].given = 10; }), GameFileStatus::OutOfRange},
        {"digit 10", edited([](SavedGame& g) { g.cells[1].digit = 10; }), GameFileStatus::OutOfRange},
        {"digit 255", edited([](SavedGame& g) { g.cells[4].digit = 255; }), GameFileStatus::OutOfRange},
        {"mark 0", edited([](SavedGame& g) { g.cells[2].marks[1] = 0; }), GameFileStatus::OutOfRange},
        {"mark 10", edited([](SavedGame& g) { g.cells[2].marks[0] = 10; }), GameFileStatus::OutOfRange},
        {"ten marks", patched(cell2Count, byte(10)), GameFileStatus::OutOfRange},
        {"undo count past the bound", patched(undoAt, filebytes::u32(SavedGame::kMaxUndo + 1)),
         GameFileStatus::OutOfRange},
        {"undo count 2^32 - 1", patched(undoAt, filebytes::u32(0xFFFFFFFFu)), GameFileStatus::OutOfRange},
        {"undo kind 0", edited([](SavedGame& g) { g.undo[1].kind = 0; }), GameFileStatus::OutOfRange},
        {"undo kind 5", edited([](SavedGame& g) { g.undo[3].kind = 5; }), GameFileStatus::OutOfRange},
        {"undo cell 81", edited([](SavedGame& g) { g.undo[2].cell = 81; }), GameFileStatus::OutOfRange},
        {"undo previous digit 10", edited([](SavedGame& g) { g.undo[1].value = 10; }), GameFileStatus::OutOfRange},
        {"undo erased digit 0", edited([](SavedGame& g) { g.undo[2].value = 0; }), GameFileStatus::OutOfRange},
        {"undo erased mark 0", edited([](SavedGame& g) { g.undo[3].value = 0; }), GameFileStatus::OutOfRange},
        {"undo removed mark 10", edited([](SavedGame& g) { g.undo[0].marks[1] = 10; }), GameFileStatus::OutOfRange},
        {"undo removes ten marks", patched(undoAt + 4 + 3, byte(10)), GameFileStatus::OutOfRange},
        {"redo count past the bound", patched(redoAt, filebytes::u32(SavedGame::kMaxUndo + 1)),
         GameFileStatus::OutOfRange},
        {"redo count 2^32 - 1", patched(redoAt, filebytes::u32(0xFFFFFFFFu)), GameFileStatus::OutOfRange},
        {"redo kind 0", edited([](SavedGame& g) { g.redo[0].kind = 0; }), GameFileStatus::OutOfRange},
        {"redo kind 5", edited([](SavedGame& g) { g.redo[2].kind = 5; }), GameFileStatus::OutOfRange},
        {"redo cell 81", edited([](SavedGame& g) { g.redo[3].cell = 81; }), GameFileStatus::OutOfRange},
        {"redo digit 0 to set", edited([](SavedGame& g) { g.redo[4].digit = 0; }), GameFileStatus::OutOfRange},
        {"redo digit 10 to set", edited([](SavedGame& g) { g.redo[4].digit = 10; }), GameFileStatus::OutOfRange},
        {"redo mark 0 to add", edited([](SavedGame& g) { g.redo[1].digit = 0; }), GameFileStatus::OutOfRange},
        {"redo erasure with a digit", edited([](SavedGame& g) { g.redo[3].digit = 4; }),
         GameFileStatus::OutOfRange},
        {"redo joined 2", patched(redoAt + 4 + 3, byte(2)), GameFileStatus::OutOfRange},
        {"hints past the cap", edited([](SavedGame& g) { g.hintsUsed = SavedGame::kMaxHints + 1; }),
         GameFileStatus::OutOfRange},
        {"hints 2^32 - 1", patched(hintsAt, filebytes::u32(0xFFFFFFFFu)), GameFileStatus::OutOfRange},
        {"ruled out digit 10", edited([](SavedGame& g) { g.ruledOut[2] = 0x200; }), GameFileStatus::OutOfRange},
        {"ruled out every bit", edited([](SavedGame& g) { g.ruledOut[4] = 0xFFFF; }), GameFileStatus::OutOfRange},
        {"undo joined 2", patched(joinedAt + 1, byte(2)), GameFileStatus::OutOfRange},
        {"digit on a given", edited([](SavedGame& g) { g.cells[0].digit = g.cells[0].given; }),
         GameFileStatus::Contradiction},
        {"other digit on a given", edited([](SavedGame& g) { g.cells[0].digit = 1 + g.cells[0].given % 9; }),
         GameFileStatus::Contradiction},
        {"marks on a given",
         edited([](SavedGame& g) {
             g.cells[3].markCount = 1;
             g.cells[3].marks[0] = 2;
         }),
         GameFileStatus::Contradiction},
        {"digit and marks in one cell", edited([](SavedGame& g) { g.cells[2].digit = 4; }),
         GameFileStatus::Contradiction},
        {"a mark twice", edited([](SavedGame& g) { g.cells[2].marks[2] = 9; }), GameFileStatus::Contradiction},
        {"undo on a given", edited([](SavedGame& g) { g.undo[2].cell = 0; }), GameFileStatus::Contradiction},
        {"undo removes a mark twice", edited([](SavedGame& g) { g.undo[0].marks[1] = 5; }),
         GameFileStatus::Contradiction},
        {"redo on a given", edited([](SavedGame& g) { g.redo[2].cell = 0; }), GameFileStatus::Contradiction},
        {"ruled out on a given", edited([](SavedGame& g) { g.ruledOut[0] = 1; }), GameFileStatus::Contradiction},
        {"out of range wins over a contradiction",
         edited([](SavedGame& g) {
             g.redo[2].cell = 0;
             g.ruledOut[80] = 0x400;
         }),
         GameFileStatus::OutOfRange},
        {"solved",
         edited([](SavedGame& g) {
             for (int k = 0; k < 81; ++k) {
                 SavedCell& c = g.cells[k];
                 c.markCount = 0;
                 if (c.given == 0) c.digit = static_cast<std::uint8_t>(solution(k / 9, k % 9));
             }
         }),
         GameFileStatus::Solved},
        {"a byte after the end", goodBytes + byte(0), GameFileStatus::TrailingBytes},
        {"version 1 followed by what version 2 adds",
         version1 + gamebytes::redo(good) + gamebytes::hints(good) + gamebytes::joined(good),
         GameFileStatus::TrailingBytes},
        {"version 2 ending where version 1 does", goodBytes.substr(0, version1.size()),
         GameFileStatus::Truncated},
        {"version 1 damaged: undo kind 5", gamebytes::version1Bytes([&] {
             SavedGame g = good;
             g.undo[3].kind = 5;
             return g;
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
        SavedCell& c = g.cells[k];
        c.markCount = 0;
        if (c.given == 0) c.digit = static_cast<std::uint8_t>(solution(k / 9, k % 9));
    }
    g.cells[1].digit = static_cast<std::uint8_t>(g.cells[0].given);  // repeats its row's given
    EXPECT_EQ(checkSavedGame(g), GameProblem::None);
}

TEST(SavedGameFile, TheGivensMustBeThoseOfTheLibrarysPuzzle) {
    const PuzzleLibrary library(1);
    ASSERT_GT(library.count(), 100u);
    const std::unique_ptr<Puzzle> puzzle(library.read(77));
    SavedGame g;
    g.difficulty = 1;
    g.puzzleIndex = 77;
    for (int k = 0; k < 81; ++k) g.cells[k].given = static_cast<std::uint8_t>(puzzle->cells[slotOfFileCell(k)]);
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
             for (SavedCell& c : x.cells)
                 if (c.given == 0) {
                     c.given = 1;
                     break;
                 }
         }},
        {"a given less", [](SavedGame& x) {
             for (SavedCell& c : x.cells)
                 if (c.given > 0) {
                     c.given = 0;
                     break;
                 }
         }},
        {"a given changed", [](SavedGame& x) {
             for (SavedCell& c : x.cells)
                 if (c.given > 0) {
                     c.given = static_cast<std::uint8_t>(c.given % 9 + 1);
                     break;
                 }
         }},
    };
    for (const Case& c : cases) {
        SavedGame edited = g;
        c.edit(edited);
        EXPECT_FALSE(matchesLibrary(edited)) << c.what;
    }
}

}  // namespace
