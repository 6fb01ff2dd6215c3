// SPDX-License-Identifier: GPL-3.0-or-later
// Small pieces the menu screens and their dialogs share: the darkening
// behind a dialog and the button pictures that recur.
#pragma once

#include <cstdint>
#include <string>

#include "sprites/button_pictures.h"

// Opacity of the black rectangle that darkens the screen behind a dialog:
// enough that nothing beside the dialog (the player rows' end buttons, the
// board's digits) competes with it.
constexpr std::uint8_t kDimmerOpacity = 160;

// The glow of the menu screens' wide buttons, and two of those buttons.
constexpr const char* kMenuGlow = ".i/menu/menu_glow.png";
// The glow of the main menu's shorter buttons.
constexpr const char* kMenuGlowShort = ".i/menu/menu_glow_short.png";
constexpr ButtonPictures kMainMenuPictures = {".i/menu/mainmenu", false, kMenuGlow};
constexpr ButtonPictures kContinuePictures = {".i/menu/continue", false, kMenuGlow};

// The glow of every dialog button that has one.
constexpr const char* kPopupGlow = ".i/menu/popup_glow.png";
// The cancel button of the yes-or-no questions.
constexpr ButtonPictures kCancelPictures = {".i/menu/popup_cancel", false, kPopupGlow};

// A black rectangle at kDimmerOpacity, alpha blended over the whole screen.
void drawDialogDimmer();

// A typed name as a player's name: the spaces it ends in dropped; "" when
// nothing but spaces was typed, which no player may be called.
std::string playerNameFrom(const std::string& typed);
