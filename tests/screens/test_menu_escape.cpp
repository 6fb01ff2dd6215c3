// SPDX-License-Identifier: GPL-3.0-or-later
// Escape on every screen of the menus, through the real screen objects:
// where it leads, or that it leads nowhere.
#include <gtest/gtest.h>

#include <functional>

#include "screens/menu_test_support.h"
#include "screens/play_screen.h"

using namespace menutest;

namespace {

// Runs a table of cases, each with a screen, a step that prepares it, one input, and the screen
// that must be on top afterwards. The screens are global objects shared by all the rows, so the
// loop resets the stack and the quit question before each one.
class EscapeTest : public MenuScreenTest {};

TEST_F(EscapeTest, EveryScreenGoesWhereEscapeShouldTake) {
    struct Case {
        const char* what;
        TDE* screen;
        std::function<void()> prepare;
        InputEvent input;
        TDE* next;
        // Rows that leave this out expect no question, so the check also catches a screen that
        // opens it by mistake.
        bool asking = false;  // the quit question is open afterwards
    };
    auto none = [] {};
    auto loaded = [] { preloadEverything(); };
    // Press and release are separate rows where it matters: the title screen stays on the press
    // and leaves on the release.
    const Case cases[] = {
        {"splash, key pressed", &splashScreen(), [] { splashScreen().total = 0; }, inputtest::keyDown(Key::Escape),
         &splashScreen()},
        {"splash, key released", &splashScreen(), [] { splashScreen().total = 0; }, keyUp(Key::Escape),
         &splashScreen()},
        {"title, key pressed", &titleScreen(), loaded, inputtest::keyDown(Key::Escape), &titleScreen()},
        {"title, key released", &titleScreen(), loaded, keyUp(Key::Escape), &mainMenuScreen()},
        {"main menu: asks, stays", &mainMenuScreen(), none, inputtest::keyDown(Key::Escape), &mainMenuScreen(), true},
        {"high scores", &highScoresScreen(), none, inputtest::keyDown(Key::Escape), &mainMenuScreen()},
        {"rules from the menu", &howToPlayScreen(), [] { howToPlayScreen().setNextScreen(&mainMenuScreen()); },
         inputtest::keyDown(Key::Escape), &mainMenuScreen()},
        {"rules before a game", &howToPlayScreen(), [] { howToPlayScreen().setNextScreen(&playScreen()); },
         inputtest::keyDown(Key::Escape), &playScreen()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearScreens();
        installPictures();
        // The main menu row leaves the question open; without this, the high scores row after it
        // would find it still open and fail.
        mainMenuScreen().quitDialog.close(false);
        // Runs before the push, so the destination or the loaded pictures are in place when the
        // screen is shown.
        c.prepare();
        pushScreen(c.screen);
        deliver(c.input);
        EXPECT_EQ(topScreen(), c.next);
        EXPECT_EQ(mainMenuScreen().quitDialog.isOpen, c.asking);
    }
}

}  // namespace
