// SPDX-License-Identifier: GPL-3.0-or-later
// What the board looks like: cell geometry, each pencil mark in its place,
// digit and cursor fades, flash particles, the draw order; and that a view
// that followed a game move by move draws what a view made from scratch on
// the same game draws.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "boardview/board_fixture.h"
#include "boardview/particle_flash.h"
#include "particles/particle_images.h"
#include "render/display_list.h"
#include "sdl_test_support.h"
#include "sprites/fake_images.h"

using namespace boardtest;

namespace {

class BoardViewTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        load(emptyRows());
    }
};

TEST_F(BoardViewTest, ClickGeometry) {
    const struct {
        int x, y;
        int column, row;  // -1: no cell
    } cases[] = {
        {29, 60, 0, 0},     {98, 129, 0, 0},    {99, 60, -1, -1},   {100, 60, -1, -1},  {101, 60, 1, 0},
        {28, 60, -1, -1},   {29, 59, -1, -1},   {29, 130, -1, -1},  {29, 132, 0, 1},    {674, 705, 8, 8},
        {675, 640, -1, -1}, {640, 706, -1, -1}, {0, 0, -1, -1},     {-5, 100, -1, -1},  {500, 400, 6, 4},
    };
    for (const auto& c : cases) {
        const int cell = view.cellUnder(c.x, c.y);
        EXPECT_EQ(cell, c.column < 0 ? -1 : c.row * 9 + c.column) << c.x << "," << c.y;
        SudokuRules fresh(0);
        fresh.loadPuzzle(puzzleFromRows(emptyRows()));
        EXPECT_EQ(fresh.select(cell, false), c.column >= 0) << c.x << "," << c.y;
        EXPECT_EQ(fresh.cursor(), cell) << c.x << "," << c.y;
    }
}

TEST_F(BoardViewTest, SpritesSitOnTheirCells) {
    type(3, 5, {8});
    const Point cell(29 + 72 * 3, 60 + 72 * 5);
    EXPECT_EQ(pictures(3, 5).origin(), cell);
    EXPECT_EQ(pictures(3, 5).digitSprite()->getPosition(), cell);
    EXPECT_EQ(pictures(3, 5).centre(), Point(64 + 72 * 3, 95 + 72 * 5));
    view.placeGrid();
    EXPECT_EQ(view.gridSprite().getPosition(), Point(19, 50));
    EXPECT_EQ(view.gridSprite().image, boardImages().grid);
}

// Digit d stands at place d of a 3 x 3 grid in its cell, 1 top left, 3 top
// right, 9 bottom right, in whatever order the marks were typed.
TEST_F(BoardViewTest, EachMarkStandsAtItsDigitsPlace) {
    const std::vector<int> orders[] = {{9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {5, 1, 9, 3, 7}, {6}};
    const Point places[] = {{0, 0}, {23, 0}, {46, 0}, {0, 23}, {23, 23}, {46, 23}, {0, 46}, {23, 46}, {46, 46}};
    int column = 0;
    for (const std::vector<int>& order : orders) {
        type(column, 1, order, true);
        const CellView& c = pictures(column, 1);
        const Point cell(29 + 72 * column, 60 + 72 * 1);
        for (int d = 1; d <= 9; ++d) EXPECT_EQ(c.markPosition(d), cell + places[d - 1]) << d;
        ASSERT_EQ(c.marks().size(), order.size());
        for (const PencilDigit* mark : c.marks()) {
            EXPECT_EQ(mark->getPosition(), cell + places[mark->value - 1]) << mark->value;
            EXPECT_EQ(mark->image, boardImages().pencil[mark->value - 1]) << mark->value;
        }
        ++column;
    }
    // 9 then 1 and 1 then 9 make the same cell, in the game and on the board.
    type(5, 5, {9, 1}, true);
    type(6, 5, {1, 9}, true);
    EXPECT_EQ(marks(5, 5), marks(6, 5));
    EXPECT_EQ(pictures(5, 5).markValues(), std::vector<int>({1, 9}));
    EXPECT_EQ(pictures(6, 5).markValues(), std::vector<int>({1, 9}));
}

// A mark taken by a peer's digit goes; the others keep their sprites and
// their places, now and later.
TEST_F(BoardViewTest, AMarkThatGoesLeavesTheOthersWhereTheyStand) {
    type(0, 0, {7, 4, 1}, true);
    const CellView& c = pictures(0, 0);
    const std::vector<PencilDigit*> before = c.marks();
    type(0, 4, {4});
    ASSERT_EQ(c.markValues(), std::vector<int>({1, 7}));
    EXPECT_EQ(c.marks()[0], before[0]);
    EXPECT_EQ(c.marks()[1], before[2]);
    run(300);
    for (const PencilDigit* mark : c.marks()) {
        EXPECT_EQ(mark->getPosition(), c.markPosition(mark->value)) << mark->value;
        EXPECT_TRUE(mark->effectors.empty()) << mark->value;
    }
}

// The digit's undo brings the mark back: the marks stand in their places at once.
TEST_F(BoardViewTest, MarksThatComeBackStandInTheirPlacesAtOnce) {
    type(0, 0, {1, 4, 7}, true);
    type(0, 4, {4});
    run(300);
    undo();
    const CellView& c = pictures(0, 0);
    ASSERT_EQ(c.markValues(), std::vector<int>({1, 4, 7}));
    for (const PencilDigit* mark : c.marks()) {
        EXPECT_EQ(mark->getPosition(), c.markPosition(mark->value)) << mark->value;
        EXPECT_TRUE(mark->effectors.empty()) << mark->value;
    }
}

TEST_F(BoardViewTest, AMarkTypedAgainGoesAndTheOthersKeepTheirSprites) {
    type(0, 0, {1, 4, 7}, true);
    const std::vector<PencilDigit*> before = pictures(0, 0).marks();
    key('4');
    ASSERT_EQ(pictures(0, 0).markValues(), std::vector<int>({1, 7}));
    EXPECT_EQ(pictures(0, 0).marks(), (std::vector<PencilDigit*>{before[0], before[2]}));
    key(Key::Backspace);
    EXPECT_TRUE(pictures(0, 0).marks().empty());
}

TEST_F(BoardViewTest, GivensFadeInOverASecondOtherDigitsShowAtOnce) {
    load("......7.." + std::string(72, '.'));
    EXPECT_EQ(pictures(6, 0).digitSprite()->currentAlpha(), 0);
    run(500);
    EXPECT_EQ(pictures(6, 0).digitSprite()->currentAlpha(), 127);
    type(1, 1, {3});
    EXPECT_EQ(pictures(1, 1).digitSprite()->currentAlpha(), 255);
    EXPECT_EQ(pictures(6, 0).digitSprite()->currentAlpha(), 127);  // still fading
    // A given turning red during its fade is shown opaque at once.
    type(0, 0, {7});
    EXPECT_EQ(digitImage(6, 0), boardImages().red[6]);
    EXPECT_EQ(pictures(6, 0).digitSprite()->currentAlpha(), 255);
    undo();
    EXPECT_EQ(digitImage(6, 0), boardImages().blue[6]);
    EXPECT_EQ(pictures(6, 0).digitSprite()->currentAlpha(), 255);
    // A kept game played on the board shows its givens at once.
    SudokuRules kept(0);
    kept.play(std::make_shared<SavedGame>(board.game()));
    BoardView keptView;
    keptView.follow(kept);
    EXPECT_EQ(keptView.cellView(6, 0).digitSprite()->currentAlpha(), 255);
}

// A damaged library's puzzle may repeat a given: the red ones show at once.
TEST_F(BoardViewTest, RepeatedGivensShowAtOnceTheOthersFadeIn) {
    load("4...4...." "......3.." + std::string(63, '.'));
    EXPECT_EQ(digitImage(0, 0), boardImages().red[3]);
    EXPECT_EQ(pictures(0, 0).digitSprite()->currentAlpha(), 255);
    EXPECT_EQ(pictures(4, 0).digitSprite()->currentAlpha(), 255);
    EXPECT_EQ(digitImage(6, 1), boardImages().blue[2]);
    EXPECT_EQ(pictures(6, 1).digitSprite()->currentAlpha(), 0);
}

TEST_F(BoardViewTest, FlashParticlesLeaveTheCellCentreAdditively) {
    std::srand(3);
    const Point centre(64 + 72 * 2, 95 + 72 * 6);
    for (int i = 0; i < 200; ++i) {
        ParticleFlash flash(centre);
        EXPECT_GE(flash.lifetime, 200u);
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

TEST_F(BoardViewTest, FlashesDieWithinTheirLifetimeAndANewGameTakesThem) {
    type(0, 0, {1});
    EXPECT_EQ(view.flashCount(), 8);
    run(200);
    EXPECT_EQ(view.flashCount(), 8);
    run(600);
    EXPECT_EQ(view.flashCount(), 0);
    type(1, 1, {2});
    load(emptyRows());
    EXPECT_EQ(view.flashCount(), 0);
}

}  // namespace

namespace {

// The board drawn with fake pictures, so every sprite submits a command.
class BoardDrawTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        BoardImages& images = boardImages();
        for (int i = 0; i < 9; ++i) {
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
        images.sameMarkLight = fakeimages::make("samemark", 20, 20);
        fakeimages::makeParticleImages(8);
        sdltest::startFrame();
    }
    void TearDown() override {
        sdltest::startFrame();
        fakeimages::freeAll();
        boardImages().lookUp(imageCache());
        BoardFixture::TearDown();
    }

    static std::vector<DisplayCmd> frame(BoardView& v) {
        sdltest::startFrame();
        v.draw();
        return sdltest::frameCommands();
    }
    // The cursor's command in the frame: its opacity, or -1 when none is drawn.
    int cursorOpacity() {
        for (const DisplayCmd& c : frame(view))
            if (c.image == boardImages().cursor || c.image == boardImages().pencilCursor) return c.opacity;
        return -1;
    }
};

TEST_F(BoardDrawTest, GridThenEachCellsLightCursorDigitAndMarksColumnByColumnThenFlashes) {
    load("......7.." + std::string(72, '.'));
    view.placeGrid();
    type(0, 0, {4, 2}, true);  // cell 0: marks 4, 2, drawn as 2, 4
    type(6, 1, {5});           // digit and flashes; the cursor stays here
    type(0, 1, {8});           // a cell of column 0, drawn before column 6
    click(6, 1);
    std::vector<Image*> drawn;
    for (const DisplayCmd& c : frame(view)) drawn.push_back(c.image);
    const BoardImages& im = boardImages();
    ASSERT_EQ(drawn.size(), 1u + 2u + 1u + 1u + 3u + 16u);
    // The cursor's digit is lit under the cursor.
    const std::vector<Image*> expected{im.grid,     im.pencil[1], im.pencil[3], im.white[7],
                                       im.blue[6],  im.sameLight, im.cursor,    im.white[4]};
    EXPECT_EQ(std::vector<Image*>(drawn.begin(), drawn.begin() + 8), expected);
    for (std::size_t i = 8; i < drawn.size(); ++i) {
        EXPECT_TRUE(drawn[i] == E2::particleImage(1) || drawn[i] == E2::particleImage(3)) << i;
    }
}

TEST_F(BoardDrawTest, CursorAndDigitsDrawWithTheirFades) {
    load("7" + std::string(80, '.'));
    click(1, 0);
    view.update(0, 500);
    const auto all = frame(view);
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
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].image, boardImages().blue[6]);
    EXPECT_EQ(cmds[0].opacity, 127);  // the given half faded in
    EXPECT_EQ(cmds[1].image, boardImages().cursor);
    EXPECT_EQ(cmds[1].opacity, 255);
}

TEST_F(BoardDrawTest, CursorShowsForTwoSecondsFadesOverOneAndRestartsOnInput) {
    load(emptyRows());
    click(4, 4);
    run(2000);
    EXPECT_EQ(cursorOpacity(), 255);
    run(500);
    EXPECT_EQ(cursorOpacity(), 127);
    key('6');
    EXPECT_EQ(cursorOpacity(), 255);
    run(3000);
    EXPECT_EQ(cursorOpacity(), 0);
    // A faded cursor still takes keys.
    EXPECT_TRUE(key('7'));
    EXPECT_EQ(digit(4, 4), 7);
    EXPECT_EQ(cursorOpacity(), 255);
    run(3000);
    key(Key::Space);  // a mode switch makes a fresh cursor
    EXPECT_EQ(cursorOpacity(), 255);
    run(3000);
    key(Key::Up);  // so does a move
    EXPECT_EQ(cursorOpacity(), 255);
    run(3000);
    click(4, 3);  // and a click on the cell it is on
    EXPECT_EQ(cursorOpacity(), 255);
    run(3000);
    undo();  // undo and redo show it again too, wherever they change the board
    EXPECT_EQ(cursorOpacity(), 255);
    run(3000);
    redo();
    EXPECT_EQ(cursorOpacity(), 255);
    while (board.hasUndo()) undo();
    run(3000);
    undo();  // nothing left to undo: the cursor stays faded
    EXPECT_EQ(cursorOpacity(), 0);
}

std::string describe(const std::vector<DisplayCmd>& cmds) {
    std::ostringstream out;
    for (const DisplayCmd& c : cmds)
        out << (c.image ? c.image->path : "-") << " kind " << c.kind << " at " << c.x << "," << c.y << " " << c.w
            << "x" << c.h << " value " << c.value << " opacity " << int(c.opacity) << "\n";
    return out.str();
}

// The view follows the game by changing only what differs; once its fades,
// slides and flashes have run out it must show what a view made from
// scratch for the same game shows, whatever the moves were.
TEST_F(BoardDrawTest, AViewThatFollowedTheMovesDrawsWhatAFreshViewOfTheGameDraws) {
    board.dealPuzzle(12);
    view.placeGrid();
    view.follow(board);
    std::mt19937 rng(2024);
    auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto settle = [](BoardView& v) {
        for (std::uint32_t t = 0; t < 4000; t += 50) v.update(t, 50);
    };
    std::string log;
    for (int step = 0; step < 400; ++step) {
        const int column = below(9), row = below(9);
        switch (below(12)) {
            case 0: log += "click "; click(column, row); break;
            case 1: log += "pencil click "; pencilClick(column, row); break;
            case 2:
            case 3:
            case 4: log += "digit "; key('1' + below(9)); break;
            case 5: log += "erase "; key(below(2) ? Key::Backspace : Key::Delete); break;
            case 6: log += "space "; key(Key::Space); break;
            case 7: log += "arrow "; key(Key::Up + below(4)); break;
            case 8:
            case 9: log += "undo "; undo(); break;
            case 10: log += "redo "; redo(); break;
            default:
                if (below(6) == 0) {
                    log += "fill marks ";
                    fillMarks();
                } else {
                    log += "mark ";
                    pencilClick(column, row);
                    key('1' + below(9));
                }
                break;
        }
        // Some changes land in the middle of the last one's slides and fades.
        run(static_cast<std::uint32_t>(below(4) * 60));
        if (step % 4 != 3) continue;
        SudokuRules copy(0);
        copy.play(std::make_shared<SavedGame>(board.game()));
        BoardView fresh;
        fresh.placeGrid();
        fresh.follow(copy);
        settle(view);
        settle(fresh);
        const std::string followed = describe(frame(view)), made = describe(frame(fresh));
        ASSERT_EQ(followed, made) << "after " << log;
    }
}

}  // namespace
