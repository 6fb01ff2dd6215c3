// Escape on every screen of the menus, through the real screen objects:
// where it leads, or that it leads nowhere.
#include <gtest/gtest.h>

#include <functional>

#include "screens/menu_test_support.h"
#include "screens/play_screen.h"

using namespace menutest;

namespace {

// Runs a table of cases, each giving one screen a single Escape event, and checks which screen
// ends on top and whether the quit question is open. Every case prepares the global screen
// objects, goes alone onto an emptied stack and gets its event by the usual delivery. Since the
// cases share those globals, the loop resets the stack and the question before each one.
class EscapeTest : public MenuScreenTest {};

TEST_F(EscapeTest, EveryScreenGoesWhereEscapeShouldTake) {
    struct Case {
        const char* what;
        TDE* screen;
        // Called before the screen is pushed, so the screen already finds this state when it
        // appears.
        std::function<void()> prepare;
        SDL_Event input;
        TDE* next;
        bool asking = false;  // the quit question is open afterwards
    };
    auto none = [] {};
    auto loaded = [] { preloadEverything(); };
    const Case cases[] = {
        {"splash, key pressed", &splashScreen(), [] { splashScreen().total = 0; }, sdltest::keyDown(SDLK_ESCAPE),
         &splashScreen()},
        {"splash, key released", &splashScreen(), [] { splashScreen().total = 0; }, keyUp(SDLK_ESCAPE),
         &splashScreen()},
        {"title, key pressed", &titleScreen(), loaded, sdltest::keyDown(SDLK_ESCAPE), &titleScreen()},
        {"title, key released", &titleScreen(), loaded, keyUp(SDLK_ESCAPE), &mainMenuScreen()},
        {"main menu: asks, stays", &mainMenuScreen(), none, sdltest::keyDown(SDLK_ESCAPE), &mainMenuScreen(), true},
        {"high scores", &highScoresScreen(), none, sdltest::keyDown(SDLK_ESCAPE), &mainMenuScreen()},
        {"rules from the menu", &howToPlayScreen(), [] { howToPlayScreen().setNextScreen(&mainMenuScreen()); },
         sdltest::keyDown(SDLK_ESCAPE), &mainMenuScreen()},
        {"rules before a game", &howToPlayScreen(), [] { howToPlayScreen().setNextScreen(&playScreen()); },
         sdltest::keyDown(SDLK_ESCAPE), &playScreen()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearScreens();
        installPictures();
        // The main menu case leaves the question open, and the cases after it expect it closed.
        mainMenuScreen().quitDialog.close(false);
        c.prepare();
        pushScreen(c.screen);
        deliver(c.input);
        EXPECT_EQ(topScreen(), c.next);
        EXPECT_EQ(mainMenuScreen().quitDialog.isOpen, c.asking);
    }
}

}  // namespace
