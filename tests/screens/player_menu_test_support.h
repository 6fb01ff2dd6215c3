// SPDX-License-Identifier: GPL-3.0-or-later
// Common ground for the menu screen tests: stand-in pictures under the real
// paths (so no file is read), the screens loaded once as at start-up, a
// roster filled by hand, and screen switches without fades so the screen a
// step leads to is at once on top of the stack.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/settings.h"
#include "playerdata/player_roster.h"
#include "render/image_cache.h"
#include "screens/choose_game_screen.h"
#include "screens/choose_player_screen.h"
#include "screens/dialog_test_support.h"
#include "screens/enter_name_dialog.h"
#include "screens/new_player_screen.h"
#include "screens/options_screen.h"
#include "screens/screen_stack.h"
#include "sprites/pointer_sprite.h"
#include "input_test_support.h"
#include "sdl_test_support.h"

namespace playermenutest {

using Picture = dialogtest::PictureSize;

// Every picture the screens under test and their dialogs show, at the sizes
// of the installed pictures.
inline const std::initializer_list<Picture>& pictures() {
    static const std::initializer_list<Picture> list = {
        {".i/menu/chooseplayer_bg.jpg", 1024, 768},  {".i/menu/newplayer_bg.jpg", 1024, 768},
        {".i/menu/options_bg.jpg", 1024, 768},       {".i/game/choosedifficulty_bg.jpg", 1024, 768},
        {".i/menu/mainmenu_up.png", 398, 96},        {".i/menu/mainmenu_over.png", 398, 96},
        {".i/menu/mainmenu_down.png", 398, 96},      {".i/menu/continue_up.png", 398, 96},
        {".i/menu/continue_over.png", 398, 96},      {".i/menu/continue_down.png", 398, 96},
        {".i/menu/continue_off.png", 398, 96},       {".i/menu/menu_glow.png", 398, 96},
        {".i/menu/player_up.png", 770, 90},          {".i/menu/player_over.png", 770, 90},
        {".i/menu/create_up.png", 160, 90},          {".i/menu/create_over.png", 160, 90},
        {".i/menu/create_down.png", 160, 90},        {".i/menu/delete_up.png", 160, 90},
        {".i/menu/delete_over.png", 160, 90},        {".i/menu/delete_down.png", 160, 90},
        {".i/menu/delete_off.png", 160, 90},         {".i/menu/createdelete_glow.png", 160, 90},
        {".i/menu/checkbox.png", 40, 40},            {".i/menu/slider.png", 21, 36},
        {".i/menu/cursor.png", 4, 52},               {".i/game/choosegame_glow.png", 160, 145},
        {".i/game/star_rank0.png", 108, 24},         {".i/game/star_rank1.png", 108, 24},
        {".i/game/star_rank2.png", 108, 24},         {".i/game/star_rank3.png", 108, 24},
        {".i/game/star_rank4.png", 108, 24},         {".i/menu/popup_deleteplayer_bg.png", 784, 420},
        {".i/menu/popup_typename_bg.png", 784, 420}, {".i/menu/popup_delete_up.png", 300, 90},
        {".i/menu/popup_delete_over.png", 300, 90},  {".i/menu/popup_delete_down.png", 300, 90},
        {".i/menu/popup_cancel_up.png", 300, 90},    {".i/menu/popup_cancel_over.png", 300, 90},
        {".i/menu/popup_cancel_down.png", 300, 90},  {".i/menu/popup_glow.png", 300, 90},
        {".i/menu/popup_enter_up.png", 300, 90},     {".i/menu/popup_enter_over.png", 300, 90},
        {".i/menu/popup_enter_down.png", 300, 90},   {".i/menu/popup_enter_off.png", 300, 90},
    };
    return list;
}

// Screens free their pictures when they are left, so each test puts them back.
inline void installPictures() { dialogtest::installPictures(pictures()); }
// Leaves the program's cache as other tests expect it: these pictures unloaded.
inline void removePictures() {
    for (const Picture& p : pictures()) imageCache().unload(imageCache().getLazy(p.path));
}

// The start-up loads, once per test program, as in the game.
inline void loadScreensOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    ImageCache& cache = imageCache();
    optionsScreen().load(cache);
    choosePlayerScreen().load(cache);
    enterNameDialog().load(cache);
    chooseGameScreen().load(cache);
    newPlayerScreen().load(cache);
}

// Slots holding the given players (slot, name); every other slot free.
inline void setPlayers(std::initializer_list<std::pair<int, const char*>> players, int current) {
    PlayerRoster& roster = playerRoster();
    for (int i = 0; i < PlayerRoster::kSlotCount; ++i) {
        roster.reset(i);
        roster.profile(i).isCurrent = false;
    }
    for (const auto& p : players) {
        roster.profile(p.first).name = p.second;
        roster.profile(p.first).isEmpty = false;
    }
    roster.select(current);
    // select marks the slot used; a current slot without a player stays free.
    bool named = false;
    for (const auto& p : players) named = named || p.first == current;
    if (!named) roster.profile(current).isEmpty = true;
}

using dialogtest::key;

// Hands every event to the top of the stack, as the main loop does.
inline void send(const InputEvent& e) {
    if (TDE* top = topScreen()) top->handleEvent(e);
}
inline void sendKey(int sym) { send(key(sym)); }
inline void sendClick(int x, int y) {
    send(inputtest::press(x, y));
    send(inputtest::release(x, y));
}
inline void sendText(const std::string& s) {
    for (char c : s) sendKey(c);
}

// An empty stack with `screen` pushed on it, switches without fades, and
// every picture in place. Undone at the end of each test.
class MenuScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        installPictures();
        loadScreensOnce();
        clearScreens();
        enterNameDialog().close();
        newPlayerScreen().nameEntry.text.clear();
        newPlayerScreen().continueButton.disable();
        settings().effectsLevel = 0.0f;
        // Screens settle their buttons at the pointer when shown: keep it off them.
        pointerSprite().setPosition(-100, -100);
    }
    void TearDown() override {
        clearScreens();
        enterNameDialog().close();
        optionsScreen().setEffectsLevel(1.0f);
        removePictures();
    }

    void show(TDE& screen) { pushScreen(&screen); }

    dialogtest::NoMissingPictures guard;
};

}  // namespace playermenutest
