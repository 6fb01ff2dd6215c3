// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/how_to_play_screen.h"
#include "screens/play_screen.h"
#include "screens/player_menu_test_support.h"

using namespace playermenutest;

namespace {

// A shared chooseGameScreen() is driven with simulated clicks, keys and pointer moves while its
// clock is replaced by this variable, so the time between two clicks is exact. Each test shows the
// screen, sends its input, and then reads the player's profile, the sprites or the screen now on
// top. Because the screen object outlives every test, the fixture clears its remembered click on
// the way in and gives it the real clock back on the way out.
std::uint32_t gNow = 0;
std::uint32_t fakeTicks() { return gNow; }

class ChooseGameScreenTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        setPlayers({{0, "ann"}}, 0);
        screen.ticks = fakeTicks;
        // -1 matches no difficulty, so the first click of a test can never pair with the last
        // click of the one before.
        screen.lastClickIndex = -1;
        screen.lastClickTime = 0;
        for (ButtonSprite& b : screen.difficultyButton) b.setState(ButtonState::Up);
    }
    void TearDown() override {
        // The screen goes on living after the fixture, so it must not keep reading the fake clock.
        screen.ticks = SDL_GetTicks;
        MenuScreenTest::TearDown();
    }

    // A sprite without an image gives an empty string, which lets a missing star be compared like
    // the others.
    static std::string pictureOf(const Sprite& s) { return s.image ? s.image->path : ""; }

    ChooseGameScreen& screen = chooseGameScreen();
    // The current player as it is now (the slot changes in SetUp).
    static PlayerProfile& player() { return playerRoster().current(); }
};

// The mark moves 165 px per difficulty from x 246, so difficulty 2 puts it at 246 + 2 * 165 = 576.
// A star's picture number is one less than the rank: rank 5 shows star_rank4, rank 1 shows
// star_rank0, and rank 0 shows no star.
TEST_F(ChooseGameScreenTest, EnteringShowsTheMarkAndTheStarsOfTheCurrentPlayer) {
    player().difficulty = 2;
    player().bestRank = {5, 3, 0, 1};
    show(screen);
    EXPECT_EQ(screen.selectedMark.getPosition(), Point(576, 334));
    EXPECT_EQ(pictureOf(screen.stars[0]), ".i/game/star_rank4.png");
    EXPECT_EQ(pictureOf(screen.stars[1]), ".i/game/star_rank2.png");
    EXPECT_EQ(pictureOf(screen.stars[2]), "");
    EXPECT_EQ(pictureOf(screen.stars[3]), ".i/game/star_rank0.png");

    // Another player, another visit.
    clearScreens();
    // The new current player has no ranks yet, so the stars left from ann's visit must be taken
    // away, not just left unset.
    setPlayers({{0, "ann"}, {1, "bob"}}, 1);
    show(screen);
    EXPECT_EQ(screen.selectedMark.getPosition(), Point(246, 334));
    for (const Sprite& s : screen.stars) EXPECT_EQ(pictureOf(s), "");
}

TEST_F(ChooseGameScreenTest, ClicksWithinFourHundredMsOnOneDifficultyStartTheGame) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::uint32_t>> clicks;  // difficulty, time
        int selected;
        int starts;  // clicks that started the game
    };
    // The limit is exclusive: 399 ms starts the game, 400 ms does not. A start uses up its pair,
    // so in the triple click the third click begins a new one and gives 1 start, while four quick
    // clicks make two pairs and give 2.
    const Case cases[] = {
        {"one click", {{1, 1000}}, 1, 0},
        {"300 ms apart", {{1, 1000}, {1, 1300}}, 1, 1},
        {"399 ms apart", {{1, 1000}, {1, 1399}}, 1, 1},
        {"400 ms apart", {{1, 1000}, {1, 1400}}, 1, 0},
        {"500 ms apart", {{1, 1000}, {1, 1500}}, 1, 0},
        {"Easy then Medium", {{0, 1000}, {1, 1200}}, 1, 0},
        {"triple click", {{3, 1000}, {3, 1100}, {3, 1200}}, 3, 1},
        {"four quick clicks", {{2, 1000}, {2, 1100}, {2, 1200}, {2, 1300}}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen.lastClickIndex = -1;
        player().difficulty = 0;
        int starts = 0;
        for (const auto& click : c.clicks) {
            // The screen is shown afresh before every click because a start leaves it. Showing it
            // must not forget the last click, or no second click would ever count.
            clearScreens();
            installPictures();  // a start freed the hot spot's picture
            show(screen);
            gNow = click.second;
            // Aims 80 px into the difficulty's hot spot, whose left edge is 185 + 165 * index:
            // difficulty 1 is clicked at x 430.
            sendClick(185 + 165 * click.first + 80, 230);
            if (topScreen() != &screen) ++starts;
        }
        EXPECT_EQ(player().difficulty, c.selected);
        EXPECT_EQ(starts, c.starts);
    }
}

TEST_F(ChooseGameScreenTest, AClickMovesTheMarkAtOnce) {
    show(screen);
    gNow = 5000;
    // x 700 falls in the hot spot from 680 to 845, which is difficulty 3, and the mark goes to 246
    // + 3 * 165 = 741.
    sendClick(700, 200);
    EXPECT_EQ(player().difficulty, 3);
    EXPECT_EQ(screen.selectedMark.getPosition(), Point(741, 334));
}

TEST_F(ChooseGameScreenTest, TheHotSpotShowsOnlyUnderThePointer) {
    show(screen);
    EXPECT_EQ(screen.difficultyButton[1].image, nullptr);
    // x 400 lies in the hot spot that starts at 350, so button 1 gets the glow; the second move,
    // to y 600, is below it.
    send(inputtest::motion(400, 200, false));
    EXPECT_EQ(pictureOf(screen.difficultyButton[1]), ".i/game/choosegame_glow.png");
    EXPECT_EQ(screen.difficultyButton[1].getPosition(), Point(350, 161));
    send(inputtest::motion(400, 600, false));
    EXPECT_EQ(screen.difficultyButton[1].image, nullptr);
}

TEST_F(ChooseGameScreenTest, ContinueGoesThroughTheInstructionsWhileWanted) {
    for (bool wanted : {true, false}) {
        SCOPED_TRACE(wanted);
        clearScreens();
        player().showHowToPlay = wanted;
        show(screen);
        sendClick(500, 700);
        // The two screens have different types, so one pointer is cast to the common base to give
        // the conditional a single type.
        EXPECT_EQ(topScreen(), wanted ? static_cast<TDE*>(&howToPlayScreen()) : &playScreen());
    }
}

TEST_F(ChooseGameScreenTest, LeavingFreesTheBackgroundAndTheHotSpotPicture) {
    show(screen);
    sendKey(Key::Escape);
    EXPECT_NE(topScreen(), &screen);
    // getLazy hands out the cache's entry without loading it, so asking does not disturb what is
    // being checked.
    EXPECT_FALSE(imageCache().getLazy(".i/game/choosedifficulty_bg.jpg")->isLoaded());
    EXPECT_FALSE(imageCache().getLazy(".i/game/choosegame_glow.png")->isLoaded());
    EXPECT_TRUE(imageCache().getLazy(".i/menu/continue_up.png")->isLoaded());
}

}  // namespace
