// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up for the menu screen tests: stand-in pictures of the real
// sizes under the paths the screens ask for, the screens loaded with them,
// a known current player, events handed to the top screen as the main loop
// does, and immediate screen switches (effects level 0).
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/os.h"
#include "playerdata/player_roster.h"
#include "render/display_list.h"
#include "render/image_cache.h"
#include "screens/dialog_test_support.h"
#include "screens/high_scores_screen.h"
#include "screens/statistics_screen.h"
#include "screens/how_to_play_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/screen_stack.h"
#include "screens/splash_screen.h"
#include "screens/title_screen.h"
#include "sprites/pointer_sprite.h"
#include "test_support.h"

namespace menutest {

using dialogtest::PictureSize;

// The up, over and down pictures of each button stem the menus use, with
// their sizes.
struct ButtonStemSize {
    const char* stem;
    int w, h;
};
inline const ButtonStemSize kMenuButtonStems[] = {
    {".i/menu/play", 398, 84},         {".i/menu/options", 398, 84},      {".i/menu/highscores", 398, 84},
    {".i/menu/statistics", 398, 84},   {".i/menu/help", 398, 84},         {".i/menu/quit", 398, 84},
    {".i/menu/mainmenu", 398, 96},     {".i/menu/continue", 398, 96},     {".i/menu/tostatistics", 398, 96},
    {".i/menu/tohalloffame", 398, 96}, {".i/menu/tab", 190, 50},          {".i/menu/popup_quit", 300, 90},
    {".i/menu/popup_cancel", 300, 90}};

// Every picture the menu screens and the quit dialog obtain, at the sizes
// of the shipped pictures.
inline const std::vector<PictureSize>& pictures() {
    static const std::vector<PictureSize>* all = [] {
        auto* list = new std::vector<PictureSize>{
            {".i/menu/splashlogo.png", 400, 400},        {".i/menu/title_bg.jpg", 1024, 768},
            {".i/menu/clicktobegin.png", 398, 96},       {".i/menu/loading.png", 398, 96},
            {".i/menu/mainmenu_bg.jpg", 1024, 768},      {".i/menu/highscores_bg.jpg", 1024, 768},
            {".i/menu/statistics_bg.jpg", 1024, 768},    {".i/menu/howtoplay_bg.jpg", 1024, 768},
            {".i/menu/menu_glow.png", 398, 96},          {".i/menu/menu_glow_short.png", 398, 84},
            {".i/menu/changeplayer_over.png", 1024, 80}, {".i/menu/checkbox.png", 40, 40},
            {".i/menu/tab_on.png", 190, 50},             {".i/menu/tab_glow.png", 190, 50},
            {".i/menu/popup_quit_bg.png", 784, 420},
            {".i/menu/popup_glow.png", 300, 90},
        };
        static std::vector<std::string> paths;  // the button pictures' paths, kept until exit
        paths.reserve(std::size(kMenuButtonStems) * 3);
        for (const ButtonStemSize& b : kMenuButtonStems)
            for (const char* look : {"_up.png", "_over.png", "_down.png"}) {
                paths.push_back(std::string(b.stem) + look);
                list->push_back({paths.back().c_str(), b.w, b.h});
            }
        return list;
    }();
    return *all;
}

// (Re)creates the stand-in of every picture whose surface a screen freed.
inline void installPictures() { dialogtest::installPictures(pictures()); }

using inputtest::keyUp;
using inputtest::motion;

// The event handed to whatever screen is on top, as the main loop does it.
inline void deliver(const InputEvent& event) {
    ASSERT_NE(topScreen(), nullptr);
    topScreen()->handleEvent(event);
}

inline void clickTop(int x, int y) {
    deliver(inputtest::mouseButton(EventKind::ButtonDown, x, y));
    deliver(inputtest::mouseButton(EventKind::ButtonUp, x, y));
}

// Ticks the top screen for `ms` in 10 ms steps.
inline void runTop(std::uint32_t ms, std::uint32_t& now) {
    for (; ms >= 10 && topScreen(); ms -= 10) topScreen()->tick(now += 10, 10);
}

// Drains the image cache's preload set.
inline void preloadEverything() {
    while (imageCache().pendingCount() > 0) imageCache().preloadNext();
}

// The fixture: a (dummy) video mode, so that any real picture that gets
// loaded can be converted; pictures; the five screens loaded once; the
// current player "ann" in slot 0; an empty stack; switches without fades.
class MenuScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        ASSERT_NE(SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE), nullptr);
        installPictures();
        static bool loaded = false;
        if (!loaded) {
            ImageCache& cache = imageCache();
            splashScreen().load(cache);
            highScoresScreen().load(cache);
            statisticsScreen().load(cache);
            titleScreen().load(cache);
            howToPlayScreen().load(cache);
            mainMenuScreen().load(cache);
            loaded = true;
        }
        clearScreens();
        savedEffects = settings().effectsLevel;
        settings().effectsLevel = 0.0f;
        PlayerRoster& roster = playerRoster();
        for (int i = 0; i < PlayerRoster::kSlotCount; ++i) roster.reset(i);
        roster.select(0);
        roster.current().name = "ann";
        roster.current().isEmpty = false;
        pointerSprite().shown = false;
        sdltest::startFrame();
    }
    void TearDown() override {
        clearScreens();
        settings().effectsLevel = savedEffects;
        pointerSprite().shown = false;
        mainMenuScreen().quitDialog.close(false);
        for (int i = 0; i < PlayerRoster::kSlotCount; ++i) playerRoster().reset(i);
        testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder));
        sdltest::startFrame();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    dialogtest::NoMissingPictures guard;
    float savedEffects = 1.0f;
    std::uint32_t now = 10000;
};

}  // namespace menutest
