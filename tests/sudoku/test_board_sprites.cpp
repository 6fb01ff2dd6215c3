// What the board looks like: cell geometry, pencil-mark layout and slides,
// digit and cursor fades, flash particles.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "particles/particle_images.h"
#include "render/display_list.h"
#include "sprites/fake_images.h"
#include "sudoku/particle_flash.h"

using namespace boardtest;

namespace {

// The board starts without givens, so typed digits and marks meet only each other. Pictures are
// compared as pointers to their records, not by what they show.
class BoardSpritesTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        load(emptyRows());
    }
};

// Cells repeat every 72 pixels from (29, 60), but a cell takes clicks on 70 of them. So x = 98 is
// the last hit in column 0, 99 and 100 fall in the gap, and 101 starts column 1. The far corner is
// 29 + 72 * 8 + 69 = 674 and 60 + 72 * 8 + 69 = 705.
TEST_F(BoardSpritesTest, ClickGeometry) {
    const struct {
        int x, y;
        int column, row;  // -1: no cell
    } cases[] = {
        {29, 60, 0, 0},   {98, 129, 0, 0},  {99, 60, -1, -1}, {100, 60, -1, -1}, {101, 60, 1, 0},
        {28, 60, -1, -1}, {29, 59, -1, -1}, {29, 130, -1, -1}, {29, 132, 0, 1},  {674, 705, 8, 8},
        {675, 640, -1, -1}, {640, 706, -1, -1}, {0, 0, -1, -1}, {-5, 100, -1, -1}, {500, 400, 6, 4},
    };
    for (const auto& c : cases) {
        // A new board for each case: after a miss the cursor must be null, and one left by an
        // earlier hit would spoil that check.
        SudokuRules fresh(0);
        fresh.loadPuzzle(puzzleFromRows(emptyRows()));
        EXPECT_EQ(fresh.selectCell(c.x, c.y), c.column >= 0) << c.x << "," << c.y;
        if (c.column < 0) {
            EXPECT_EQ(fresh.cursor(), nullptr) << c.x << "," << c.y;
        } else {
            EXPECT_EQ(fresh.cursor(), &fresh.slotAt(c.column, c.row)) << c.x << "," << c.y;
        }
    }
}

TEST_F(BoardSpritesTest, SpritesSitOnTheirCells) {
    type(3, 5, {8});
    const Point cell(29 + 72 * 3, 60 + 72 * 5);
    EXPECT_EQ(at(3, 5).digitSprite->getPosition(), cell);
    EXPECT_EQ(at(3, 5).cursorSprite->getPosition(), cell);
    // The centre is 35 pixels in from the cell's corner both ways, half of the 70 that take
    // clicks: (280, 455) for the corner (245, 420).
    EXPECT_EQ(at(3, 5).centre(), Point(64 + 72 * 3, 95 + 72 * 5));
    board.placeGrid();
    // The grid picture starts 10 pixels left of and above the first cell at (29, 60).
    EXPECT_EQ(board.gridSprite().getPosition(), Point(19, 50));
    EXPECT_EQ(board.gridSprite().image, boardImages().grid);
}

TEST_F(BoardSpritesTest, PencilMarksFillThreeLinesOfThree) {
    // Typed downwards, because marks keep the order of typing and are not sorted: place k holds
    // digit 9 - k, whose picture is pencil[8 - k].
    type(2, 1, {9, 8, 7, 6, 5, 4, 3, 2, 1}, true);
    const Slot& s = at(2, 1);
    ASSERT_EQ(s.pencilMarks.size(), 9u);
    const Point cell(29 + 72 * 2, 60 + 72 * 1);
    for (int k = 0; k < 9; ++k) {
        // Places fill from left to right, then down, 23 pixels apart: k = 5 is at (46, 23) from
        // the cell's corner.
        EXPECT_EQ(s.pencilMarks[k]->getPosition(), cell + Point(23 * (k % 3), 23 * (k / 3))) << k;
        EXPECT_EQ(s.pencilMarks[k]->image, boardImages().pencil[8 - k]) << k;
    }
    EXPECT_EQ(s.pencilMarks[8]->getPosition(), cell + Point(46, 46));
}

TEST_F(BoardSpritesTest, AMarkTakenByAPeerLetsTheLaterMarksSlideUp) {
    type(0, 0, {1, 4, 7}, true);
    // (0, 4) is in the same column as (0, 0), so its 4 takes the middle mark and the 7 moves from
    // place 2 to place 1.
    type(0, 4, {4});
    const Slot& s = at(0, 0);
    ASSERT_EQ(marks(0, 0), std::vector<int>({1, 7}));
    const PencilDigit* seven = s.pencilMarks[1];
    EXPECT_EQ(seven->getPosition(), s.markPosition(2));  // still where it was
    run(100);
    // Half of the 200 ms slide covers 11.5 of the 23 pixels. From x = 75 that is 63.5, cut to 63,
    // so the expected value is 23 / 2 + 1 = 12 pixels to the left.
    EXPECT_EQ(seven->getPosition(), Point(s.markPosition(2).x - 23 / 2 - 1, s.markPosition(2).y));
    run(100);
    EXPECT_EQ(seven->getPosition(), s.markPosition(1));
    EXPECT_EQ(s.pencilMarks[0]->getPosition(), s.markPosition(0));
    // A little more time is allowed before the finished slide must be gone from the sprite; the
    // check above covers only its arrival.
    run(20);
    EXPECT_TRUE(seven->effectors.empty());
}

TEST_F(BoardSpritesTest, ErasingTheLastMarkMovesNothing) {
    type(0, 0, {1, 4, 7}, true);
    key(Key::Backspace);
    // Backspace takes the 7, which has no mark behind it, so no slide may start on the marks that
    // remain.
    for (const PencilDigit* mark : at(0, 0).pencilMarks) EXPECT_TRUE(mark->effectors.empty());
}

TEST_F(BoardSpritesTest, GivensFadeInOverASecondOtherDigitsShowAtOnce) {
    // Six dots, the 7 and two dots make row 0, and 72 more complete the 81 characters that are
    // read. The given is at (6, 0).
    load("......7.." + std::string(72, '.'));
    EXPECT_EQ(at(6, 0).digitSprite->currentAlpha(), 0);
    run(500);
    // Half of the fade gives 255 / 2 = 127.5, cut to 127.
    EXPECT_EQ(at(6, 0).digitSprite->currentAlpha(), 127);
    type(1, 1, {3});
    EXPECT_EQ(at(1, 1).digitSprite->currentAlpha(), 255);
    // A given turning red during its fade is shown opaque at once.
    type(0, 0, {7});
    // The two 7s share row 0, which turns the given red; red[6] is the picture of digit 7, as the
    // arrays start at digit 1.
    EXPECT_EQ(digitImage(6, 0), boardImages().red[6]);
    EXPECT_EQ(at(6, 0).digitSprite->currentAlpha(), 255);
    board.undo();
    // Undo removes the clash but does not take up the broken-off fade again.
    EXPECT_EQ(at(6, 0).digitSprite->currentAlpha(), 255);
}

TEST_F(BoardSpritesTest, CursorShowsForTwoSecondsFadesOverOneAndRestartsOnInput) {
    click(4, 4);
    const Slot& s = at(4, 4);
    run(2000);
    EXPECT_EQ(s.cursorSprite->currentAlpha(), 255);
    run(500);
    // run() starts its clock at 0 on each call, so these figures rely on the steps adding up: 2500
    // ms is halfway through the fade.
    EXPECT_EQ(s.cursorSprite->currentAlpha(), 127);
    key('6');
    EXPECT_EQ(s.cursorSprite->currentAlpha(), 255);
    run(3000);
    EXPECT_EQ(s.cursorSprite->currentAlpha(), 0);
    // A faded cursor still takes keys.
    EXPECT_TRUE(key('7'));
    EXPECT_EQ(s.digit, 7);
    EXPECT_EQ(s.cursorSprite->currentAlpha(), 255);
    run(3000);
    key(Key::Space);  // a mode switch makes a fresh cursor
    EXPECT_EQ(s.cursorSprite->currentAlpha(), 255);
}

TEST_F(BoardSpritesTest, FlashParticlesLeaveTheCellCentreAdditively) {
    // A fixed seed makes the sequence of rand() repeat from run to run, so a failure in the loop
    // can be reproduced.
    std::srand(3);
    const Point centre(64 + 72 * 2, 95 + 72 * 6);
    for (int i = 0; i < 200; ++i) {
        ParticleFlash flash(centre);
        EXPECT_GE(flash.lifetime, 200u);
        // Lifetimes run from 200 to 799 ms; FlashesDieWithinTheirLifetime builds its two waits on
        // these bounds.
        EXPECT_LT(flash.lifetime, 800u);
        EXPECT_TRUE(flash.imageIndex == 1 || flash.imageIndex == 3);
        EXPECT_EQ(flash.blendMode, kAdditive);
        EXPECT_EQ(flash.alphaStart, 255);
        EXPECT_EQ(flash.alphaEnd, 0);
        EXPECT_LE(std::abs(flash.velocity.x), 400);
        EXPECT_LE(std::abs(flash.velocity.y), 300);
        EXPECT_LE(std::abs(flash.origin.x - centre.x), 30);
        EXPECT_LE(std::abs(flash.origin.y - centre.y), 30);
        EXPECT_EQ(flash.acceleration, Point(0, 0));
    }
}

TEST_F(BoardSpritesTest, FlashesDieWithinTheirLifetime) {
    type(0, 0, {1});
    EXPECT_EQ(board.flashCount(), 8);
    // 200 ms is the shortest lifetime, so all eight must still be there; the 600 ms after it make
    // 800, more than the longest.
    run(200);
    EXPECT_EQ(board.flashCount(), 8);
    run(600);
    EXPECT_EQ(board.flashCount(), 0);
}

}  // namespace

namespace {

// The board drawn with fake pictures, so every sprite submits a command.
class BoardDrawOrderTest : public BoardFixture {
protected:
    void SetUp() override {
        // This looks up the usual pictures, so it has to come before the fakes are put in their
        // place.
        BoardFixture::SetUp();
        BoardImages& images = boardImages();
        for (int i = 0; i < 9; ++i) {
            // Every fake is a separate picture, so a pointer in the command list tells both the
            // colour and the digit.
            images.white[i] = fakeimages::make("white" + std::to_string(i), 40, 40);
            images.blue[i] = fakeimages::make("blue" + std::to_string(i), 40, 40);
            images.red[i] = fakeimages::make("red" + std::to_string(i), 40, 40);
            images.pencil[i] = fakeimages::make("pencil" + std::to_string(i), 20, 20);
        }
        images.cursor = fakeimages::make("cursor", 70, 70);
        images.pencilCursor = fakeimages::make("pencilcursor", 70, 70);
        images.grid = fakeimages::make("grid", 660, 660);
        images.areaLight = fakeimages::make("area", 70, 70);
        images.sameLight = fakeimages::make("same", 70, 70);
        fakeimages::makeParticleImages(8);
        sdltest::startFrame();
    }
    void TearDown() override {
        // Order matters: a new frame drops the commands that point at the fakes, then the fakes
        // are freed, and the lookup replaces the pointers to them in boardImages(), which outlives
        // this test.
        sdltest::startFrame();
        fakeimages::freeAll();
        boardImages().lookUp(imageCache());
        BoardFixture::TearDown();
    }
};

TEST_F(BoardDrawOrderTest, GridThenEachSlotsCursorDigitAndMarksThenFlashes) {
    load("......7.." + std::string(72, '.'));
    board.placeGrid();
    type(0, 0, {4, 2}, true);  // slot 0: marks 4, 2
    type(6, 1, {5});           // slot 55: digit and flashes; the cursor stays here
    sdltest::startFrame();
    board.draw();
    std::vector<Image*> drawn;
    for (const DisplayCmd& c : sdltest::frameCommands()) drawn.push_back(c.image);
    const BoardImages& im = boardImages();
    // 1 grid, 2 marks, 1 given, then light, cursor and digit of slot 55, and 8 flashes. This must
    // stop the test on failure, because the next check takes the first seven entries.
    ASSERT_EQ(drawn.size(), 1u + 2u + 1u + 3u + 8u);
    // The cursor's digit is lit under the cursor.
    const std::vector<Image*> expected{im.grid,      im.pencil[3], im.pencil[1], im.blue[6],
                                       im.sameLight, im.cursor,    im.white[4]};
    // Slots are drawn in index order, so the given at (6, 0), slot 54, comes just before slot 55.
    // No time has passed since loading, yet the given is submitted although its fade is still at
    // 0.
    EXPECT_EQ(std::vector<Image*>(drawn.begin(), drawn.begin() + 7), expected);
    for (std::size_t i = 7; i < drawn.size(); ++i) {
        // The picture of a flash is drawn by chance from two, so either is accepted.
        EXPECT_TRUE(drawn[i] == E2::particleImage(1) || drawn[i] == E2::particleImage(3)) << i;
    }
}

TEST_F(BoardDrawOrderTest, CursorAndDigitsDrawWithTheirFades) {
    load("7" + std::string(80, '.'));
    click(1, 0);
    // One step of 500 ms puts the given halfway through its fade, while the cursor is still within
    // its two full seconds.
    board.update(0, 500);
    sdltest::startFrame();
    board.draw();
    const auto all = sdltest::frameCommands();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0].image, boardImages().areaLight);  // the given's cell is lit under its digit
    std::vector<DisplayCmd> cmds;
    int lights = 0;
    for (const DisplayCmd& c : all) {
        if (c.image == boardImages().areaLight) {
            ++lights;
        } else {
            cmds.push_back(c);
        }
    }
    // The cursor's row, column and box: 9 + 8 + 4 cells.
    EXPECT_EQ(lights, 21);
    // Only the given of slot 0 and the cursor of slot 9 are left. There is no grid command, as
    // placeGrid() was not called here.
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].image, boardImages().blue[6]);
    EXPECT_EQ(cmds[0].opacity, 127);  // the given half faded in
    EXPECT_EQ(cmds[1].image, boardImages().cursor);
    EXPECT_EQ(cmds[1].opacity, 255);
}

}  // namespace
