// SPDX-License-Identifier: GPL-3.0-or-later
// The soft highlights of the board: the cursor's digit or area, and a
// hint's marks; and what a hint does to the board when it is made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boardview/board_fixture.h"
#include "sdl_test_support.h"
#include "sprites/fake_images.h"

using namespace boardtest;

namespace {

int cellOf(int column, int row) { return row * 9 + column; }

// Givens: a 5 at (column 0, row 0) and at (4, 4), a 9 at (8, 0).
std::string rows() {
    std::string r = emptyRows();
    r[0] = '5';
    r[8] = '9';
    r[4 * 9 + 4] = '5';
    return r;
}

class BoardHighlightTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        load(rows());
        type(2, 6, {5, 3}, true);  // marks 5 and 3
        type(7, 1, {3}, true);     // mark 3
        type(8, 8, {5});           // the player's 5; the cursor stays on it
    }
    // The cells whose light is not None, in reading order, and their kind.
    std::vector<std::pair<int, CellView::Light>> lit() const {
        std::vector<std::pair<int, CellView::Light>> out;
        for (int k = 0; k < 81; ++k)
            if (view.cell(k).light() != CellView::Light::None) out.push_back({k, view.cell(k).light()});
        return out;
    }
    void showHint(const sudoku::HintMarks& m) { view.showHint(board, m); }
    // Whether the board draws the picture, once (a stand-in with pixels).
    bool drawnOnce(const Image* image) {
        sdltest::startFrame();
        view.draw();
        int count = 0;
        for (const DisplayCmd& c : sdltest::frameCommands()) count += c.image == image;
        sdltest::startFrame();
        return count == 1;
    }
};

}  // namespace

// Information, not decoration: the effects level changes nothing.
TEST_F(BoardHighlightTest, ADigitUnderTheCursorLightsEveryCellAndMarkOfIt) {
    for (float effects : {1.0f, 0.0f}) {
        SCOPED_TRACE(effects);
        settings().effectsLevel = effects;
        click(8, 8);
        const std::vector<std::pair<int, CellView::Light>> expected{
            {cellOf(0, 0), CellView::Light::SameDigit}, {cellOf(4, 4), CellView::Light::SameDigit},
            {cellOf(8, 8), CellView::Light::SameDigit}};
        EXPECT_EQ(lit(), expected);
        EXPECT_EQ(pictures(2, 6).markLight(5), boardImages().sameMarkLight);
        EXPECT_EQ(pictures(2, 6).markLight(3), nullptr);
        EXPECT_EQ(pictures(7, 1).markLight(3), nullptr);
    }
}

TEST_F(BoardHighlightTest, AnEmptyCellUnderTheCursorLightsItsRowColumnAndBox) {
    for (float effects : {1.0f, 0.0f}) {
        SCOPED_TRACE(effects);
        settings().effectsLevel = effects;
        click(4, 1);
        std::vector<std::pair<int, CellView::Light>> expected;
        for (int k = 0; k < 81; ++k) {
            const int column = k % 9, row = k / 9;
            if (column == 4 || row == 1 || (column / 3 == 1 && row / 3 == 0)) expected.push_back({k, CellView::Light::Area});
        }
        EXPECT_EQ(expected.size(), 21u);
        EXPECT_EQ(lit(), expected);
        EXPECT_EQ(pictures(2, 6).markLight(5), nullptr);
        EXPECT_EQ(pictures(7, 1).markLight(3), nullptr);
    }
}

TEST_F(BoardHighlightTest, TheLightsFollowTheCursorAndTheDigitsUnderIt) {
    // An arrow onto a given lights the given's digit.
    click(8, 1);
    key(Key::Up);
    EXPECT_EQ(lit(), (std::vector<std::pair<int, CellView::Light>>{{cellOf(8, 0), CellView::Light::SameDigit}}));
    // Typing into the lit area lights the new digit's cells instead.
    click(2, 6);
    key('3');
    EXPECT_EQ(lit(), (std::vector<std::pair<int, CellView::Light>>{{cellOf(2, 6), CellView::Light::SameDigit}}));
    EXPECT_EQ(pictures(7, 1).markLight(3), boardImages().sameMarkLight);
    // Undone, the cell is empty again and its area is lit.
    undo();
    EXPECT_EQ(pictures(2, 6).light(), CellView::Light::Area);
    EXPECT_EQ(pictures(8, 8).light(), CellView::Light::None);
    // And the digit redone lights its cells again.
    redo();
    EXPECT_EQ(pictures(2, 6).light(), CellView::Light::SameDigit);
    EXPECT_EQ(pictures(7, 1).markLight(3), boardImages().sameMarkLight);
}

TEST_F(BoardHighlightTest, AHintsMarksTakeThePlaceOfTheCursorsLights) {
    sudoku::HintMarks m;
    m.proof = {0, 40};          // reading order: (0, 0) and (4, 4)
    m.target = 9 * 6 + 7;       // (7, 6)
    m.digit = 5;
    m.removed = {{6 * 9 + 2, 0x04}};  // the 3 of (2, 6)
    m.wrong = 80;               // (8, 8)
    Image* faint5 = boardImages().hint[4] = fakeimages::make("hint5", 70, 70);
    showHint(m);
    const std::vector<std::pair<int, CellView::Light>> expected{{cellOf(0, 0), CellView::Light::Proof},
                                                            {cellOf(4, 4), CellView::Light::Proof},
                                                            {cellOf(7, 6), CellView::Light::Target},
                                                            {cellOf(8, 8), CellView::Light::Wrong}};
    EXPECT_EQ(lit(), expected);
    EXPECT_TRUE(drawnOnce(faint5));
    EXPECT_EQ(pictures(2, 6).markLight(3), boardImages().removedMarkLight);
    EXPECT_EQ(pictures(2, 6).markLight(5), nullptr);
    // Without marks the cursor's lights come back.
    showHint(sudoku::HintMarks());
    EXPECT_EQ(lit().size(), 3u);
    EXPECT_FALSE(drawnOnce(faint5));
    EXPECT_EQ(pictures(2, 6).markLight(5), boardImages().sameMarkLight);
    fakeimages::freeAll();
    boardImages().lookUp(imageCache());
}

TEST_F(BoardHighlightTest, ANewGameTakesAHintsMarksAway) {
    sudoku::HintMarks m;
    m.proof = {0, 40};
    showHint(m);
    load(rows());
    EXPECT_TRUE(lit().empty());  // no cursor on a new game: nothing lit
    click(4, 1);
    EXPECT_EQ(lit().size(), 21u);
}

TEST_F(BoardHighlightTest, AMadePlacementIsAPlayersMoveThatUndoTakesBack) {
    const std::size_t before = board.undoCount();
    const std::uint32_t revision = board.revision();
    run(1000);  // the 5's flashes are gone
    sudoku::Step step;
    step.cell = 9 * 3 + 1;  // (1, 3)
    step.placed = 7;
    board.makeStep(step);
    view.follow(board);
    EXPECT_EQ(at(1, 3), digitCell(7));
    EXPECT_EQ(digitImage(1, 3), boardImages().white[6]);
    EXPECT_EQ(board.cursor(), 3 * 9 + 1);
    EXPECT_FALSE(board.pencilCursor());
    EXPECT_EQ(view.flashCount(), 8);
    EXPECT_EQ(board.undoCount(), before + 1);
    EXPECT_NE(board.revision(), revision);
    undo();
    EXPECT_EQ(at(1, 3), Cell());
    // A hint's erasure is a move too.
    redo();
    board.eraseDigitAt(3 * 9 + 1);
    EXPECT_EQ(at(1, 3), Cell());
    EXPECT_EQ(board.undoCount(), before + 2);
    board.eraseDigitAt(0);  // a given: nothing
    EXPECT_EQ(board.undoCount(), before + 2);
}

TEST_F(BoardHighlightTest, MadeEliminationsLeaveTheMarksAndStayRuledOutThroughASave) {
    sudoku::Step step;
    step.eliminations = {{6 * 9 + 2, 0x14}, {1 * 9 + 7, 0x01}};  // 3 and 5 of (2, 6); 1 of (7, 1)
    const std::size_t before = board.undoCount();
    board.makeStep(step);
    EXPECT_TRUE(marks(2, 6).empty());
    EXPECT_EQ(marks(7, 1), std::vector<int>{3});
    // For good: the two moves that only added those marks to (2, 6) go, and
    // undoing the rest brings none of them back.
    EXPECT_EQ(board.undoCount(), before - 2);
    EXPECT_EQ(board.ruledOut()[6 * 9 + 2], 0x14);
    EXPECT_EQ(board.ruledOut()[1 * 9 + 7], 0x01);
    board.countHint();
    board.countHint();
    const SavedGame game = board.capture();
    EXPECT_EQ(game.hintsUsed, 2u);
    EXPECT_EQ(game.ruledOut[6 * 9 + 2], 0x14);
    SudokuRules other(0);
    other.play(std::make_shared<SavedGame>(game));
    EXPECT_EQ(other.hintsUsed(), 2u);
    EXPECT_EQ(other.ruledOut(), board.ruledOut());
    while (board.hasUndo()) {
        undo();
        EXPECT_TRUE(marks(2, 6).empty());
        EXPECT_FALSE(at(7, 1).hasMark(1));
    }
}

TEST_F(BoardHighlightTest, OnlyChangesToDigitsAndMarksMakeANewRevision) {
    std::uint32_t r = board.revision();
    click(3, 3);
    key(Key::Right);
    key(Key::Space);
    EXPECT_EQ(board.revision(), r);
    for (auto change : {+[](SudokuRules& b) { b.fillMarks(); }, +[](SudokuRules& b) { b.undo(); },
                        +[](SudokuRules& b) { b.redo(); }, +[](SudokuRules& b) { b.clear(); }}) {
        change(board);
        EXPECT_NE(board.revision(), r);
        r = board.revision();
    }
    click(3, 3);
    key('4');
    EXPECT_NE(board.revision(), r);
}

TEST_F(BoardHighlightTest, TheSolutionIsThatOfTheGivens) {
    SudokuRules solved(0);
    std::string full;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) full += r == 0 && c == 0 ? '.' : char('0' + solution(r, c));
    solved.loadPuzzle(puzzleFromRows(full));
    EXPECT_EQ(solved.solution()[0], solution(0, 0));
    EXPECT_EQ(solved.solution()[80], solution(8, 8));
}
