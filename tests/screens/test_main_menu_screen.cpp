// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: where each button leads, the welcome line, the change-player
// hot spot and the quit question with its two answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "playerdata/player_profile.h"
#include "screens/choose_game_screen.h"
#include "screens/choose_player_screen.h"
#include "screens/menu_test_support.h"
#include "screens/options_screen.h"
#include "screens/play_screen.h"
#include "sprites/pointer_sprite.h"

using namespace menutest;

namespace {

class MainMenuTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        preloadEverything();
        // The menu is one global object: a button lit by an earlier test stays lit.
        for (ParticleButton* const* b = mainMenuScreen().buttons(); b != mainMenuScreen().buttons() + MainMenuScreen::kButtonCount; ++b)
            (*b)->setState(ButtonState::Up);
        refreshWelcome();
        pushScreen(&mainMenuScreen());
    }
    // Opens the quit question by Escape and lets `ms` pass on the menu.
    void askToQuit(std::uint32_t ms) {
        deliver(inputtest::keyDown(Key::Escape));
        ASSERT_TRUE(mainMenuScreen().quitDialog.isOpen);
        runTop(ms, now);
    }
    std::vector<const Image*> drawnImages() {
        sdltest::startFrame();
        mainMenuScreen().draw();
        std::vector<const Image*> images;
        for (const DisplayCmd& c : sdltest::frameCommands()) images.push_back(c.image);
        return images;
    }
    static bool contains(const std::vector<const Image*>& images, const Image* image) {
        for (const Image* i : images)
            if (i == image) return true;
        return false;
    }
    // The name in the slot's file; "" when there is no file.
    static std::string savedName(int slot) {
        std::FILE* in = std::fopen(PlayerRoster::filePath(slot).c_str(), "rb");
        if (!in) return "";
        PlayerProfile p;
        p.read(in);
        std::fclose(in);
        return p.name;
    }
};

// A click in the middle of each button.
TEST_F(MainMenuTest, EachButtonLeadsToItsScreen) {
    struct Case {
        const char* what;
        int x, y;
        bool inProgress;
        TDE* next;
    };
    const Case cases[] = {
        {"play, no game", 512, 190, false, &chooseGameScreen()},
        {"play, game in progress", 512, 190, true, &playScreen()},
        {"options", 512, 274, false, &optionsScreen()},
        {"high scores", 512, 358, false, &highScoresScreen()},
        {"statistics", 512, 442, false, &statisticsScreen()},
        {"help", 512, 526, false, &howToPlayScreen()},
        {"change player", 512, 720, false, &choosePlayerScreen()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearScreens();
        installPictures();
        pushScreen(&mainMenuScreen());
        playerRoster().current().inProgress = c.inProgress;
        clickTop(c.x, c.y);
        EXPECT_EQ(topScreen(), c.next);
    }
}

// The button clicked to leave was lit when the menu went away; coming back
// with the pointer elsewhere, it is plain, and the one under the pointer lit.
TEST_F(MainMenuTest, ButtonsComeBackAsThePointerFindsThem) {
    ParticleButton& options = *mainMenuScreen().buttons()[1];
    ParticleButton& play = *mainMenuScreen().buttons()[0];
    deliver(motion(512, 313));
    clickTop(512, 313);
    ASSERT_EQ(topScreen(), &optionsScreen());
    EXPECT_EQ(options.state, ButtonState::Over);
    pointerSprite().setPosition(512, 190);  // the pointer is on Play when the menu returns
    deliver(inputtest::keyDown(Key::Escape));
    ASSERT_EQ(topScreen(), &mainMenuScreen());
    EXPECT_EQ(options.state, ButtonState::Up);
    EXPECT_EQ(options.glowOpacity(), 0);
    EXPECT_EQ(play.state, ButtonState::Over);
    pointerSprite().setPosition(-100, -100);
}

TEST_F(MainMenuTest, HelpOpensTheRulesOnTheirFirstPageReturningHere) {
    // Clears any target left by an earlier test, so that the match below can only come from this
    // click.
    howToPlayScreen().setNextScreen(nullptr);
    clickTop(512, 517);
    ASSERT_EQ(topScreen(), &howToPlayScreen());
    EXPECT_EQ(howToPlayScreen().nextScreen(), &mainMenuScreen());
    EXPECT_EQ(howToPlayScreen().currentPage(), 0);
}

TEST_F(MainMenuTest, WelcomesTheCurrentPlayerByName) {
    EXPECT_EQ(mainMenuScreen().welcome.text, "Welcome, ann! If this is not you, click here.");
    EXPECT_EQ(mainMenuScreen().welcome.x, 512);
    EXPECT_EQ(mainMenuScreen().welcome.y, 713);
    EXPECT_EQ(mainMenuScreen().welcome.alignment, TextSprite::kAlignCentre);
    // Changing the profile alone leaves the old greeting standing until refreshWelcome is called.
    playerRoster().current().name = "bo";
    EXPECT_EQ(mainMenuScreen().welcome.text, "Welcome, ann! If this is not you, click here.");
    refreshWelcome();
    EXPECT_EQ(mainMenuScreen().welcome.text, "Welcome, bo! If this is not you, click here.");
}

TEST_F(MainMenuTest, TheChangePlayerHotSpotShowsOnlyUnderThePointer) {
    // The strip's top edge is at y 688, so the pointer at 700 is inside it and at 680 is 8 pixels
    // above.
    const Image* picture = mainMenuScreen().changePlayer.images[1];
    EXPECT_FALSE(contains(drawnImages(), picture));
    deliver(motion(600, 700));
    EXPECT_TRUE(contains(drawnImages(), picture));
    deliver(motion(600, 680));  // just above the strip
    EXPECT_FALSE(contains(drawnImages(), picture));
}

TEST_F(MainMenuTest, EscapeAsksAndEscapeAgainReturnsToAUsableMenu) {
    askToQuit(600);
    deliver(inputtest::keyDown(Key::Escape));
    EXPECT_FALSE(mainMenuScreen().quitDialog.isOpen);
    EXPECT_EQ(topScreen(), &mainMenuScreen());
    EXPECT_EQ(savedName(0), "");  // nothing saved
    clickTop(512, 313);
    EXPECT_EQ(topScreen(), &optionsScreen());
}

TEST_F(MainMenuTest, AYesSavesEveryPlayerAndEmptiesTheStack) {
    const struct {
        const char* what;
        InputEvent answer;
    } answers[] = {{"Return", inputtest::keyDown(Key::Return)}, {"Space", inputtest::keyDown(Key::Space)}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.what);
        testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder));
        clearScreens();
        pushScreen(&mainMenuScreen());
        askToQuit(600);
        deliver(a.answer);
        EXPECT_TRUE(screensEmpty());
        EXPECT_EQ(savedName(0), "ann");
    }
}

TEST_F(MainMenuTest, TheQuestionIgnoresItsFirstHalfSecond) {
    askToQuit(400);
    deliver(inputtest::keyDown(Key::Return));
    EXPECT_TRUE(mainMenuScreen().quitDialog.isOpen);
    EXPECT_EQ(topScreen(), &mainMenuScreen());
}

// Tab and Shift+Tab walk the buttons as the screen shows them, top to
// bottom (the welcome line's hot spot last); the menu opens on Play, so
// Return plays at once.
TEST_F(MainMenuTest, TheFocusFollowsTheScreenTopToBottomAndStartsOnPlay) {
    MainMenuScreen& m = mainMenuScreen();
    const ButtonSprite* order[] = {&m.play, &m.options, &m.highScores, &m.statistics, &m.help, &m.quit, &m.changePlayer};
    const int n = MainMenuScreen::kButtonCount;
    auto lit = [&]() -> std::vector<const ButtonSprite*> {
        std::vector<const ButtonSprite*> on;
        for (const ButtonSprite* b : order)
            if (b->state == ButtonState::Over) on.push_back(b);
        return on;
    };
    EXPECT_EQ(lit(), std::vector<const ButtonSprite*>{&m.play});
    runTop(2000, now);
    EXPECT_EQ(m.restTime(), kRestForever);  // lit by the focus, Play sprays nothing: the menu rests
    for (int k = 1; k <= n; ++k) {
        deliver(inputtest::keyDown(Key::Tab));
        EXPECT_EQ(lit(), std::vector<const ButtonSprite*>{order[k % n]}) << k;
    }
    deliver(inputtest::keyDown(Key::Tab, Mod::Shift));
    EXPECT_EQ(lit(), std::vector<const ButtonSprite*>{order[n - 1]});
    pushScreen(&mainMenuScreen());  // shown afresh
    EXPECT_EQ(lit(), std::vector<const ButtonSprite*>{&m.play});
    deliver(inputtest::keyDown(Key::Return));
    EXPECT_NE(topScreen(), &mainMenuScreen());
}

TEST_F(MainMenuTest, WhileAskingTheButtonsAreNeitherDrawnNorClickable) {
    const std::vector<const Image*> before = drawnImages();
    EXPECT_TRUE(contains(before, mainMenuScreen().play.image));
    askToQuit(600);
    const std::vector<const Image*> asking = drawnImages();
    EXPECT_EQ(asking.front(), mainMenuScreen().background.image);
    for (ParticleButton* const* b = mainMenuScreen().buttons(); b != mainMenuScreen().buttons() + MainMenuScreen::kButtonCount; ++b)
        for (const Image* picture : (*b)->images) {
            if (!picture) continue;
            EXPECT_FALSE(contains(asking, picture)) << picture->path;
        }
    EXPECT_TRUE(contains(asking, mainMenuScreen().quitDialog.panel.image));

    clickTop(512, 120);  // above the dialog: the play button's old place is at 148
    clickTop(512, 190);  // the play button, under the darkening
    EXPECT_EQ(topScreen(), &mainMenuScreen());
    EXPECT_TRUE(mainMenuScreen().quitDialog.isOpen);
}

TEST_F(MainMenuTest, ButtonsAreOfferedEventsInTheirOrder) {
    const ParticleButton* const* b = mainMenuScreen().buttons();
    MainMenuScreen& menu = mainMenuScreen();
    const std::vector<const ParticleButton*> order(b, b + MainMenuScreen::kButtonCount);
    EXPECT_EQ(order, (std::vector<const ParticleButton*>{&menu.play, &menu.options, &menu.help, &menu.highScores,
                                                         &menu.statistics, &menu.quit, &menu.changePlayer}));
    const Point places[] = {{313, 148}, {313, 232}, {313, 484}, {313, 316}, {313, 400}, {313, 568}, {0, 688}};
    for (int i = 0; i < MainMenuScreen::kButtonCount; ++i) EXPECT_EQ(order[i]->getPosition(), places[i]) << i;
}

TEST_F(MainMenuTest, OtherButtonsAreNotOurs) {
    ButtonSprite stranger;
    // The menu answers false for a button outside its own six and leaves the stack alone.
    EXPECT_FALSE(mainMenuScreen().buttonClicked(stranger));
    EXPECT_EQ(topScreen(), &mainMenuScreen());
}

}  // namespace
