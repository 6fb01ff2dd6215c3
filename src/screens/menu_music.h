// SPDX-License-Identifier: GPL-3.0-or-later
// How the menu music reacts when the window loses or regains focus on a menu
// screen: fade out, and on return fade out again and restart the menu track.
#pragma once

#include "core/child_list.h"

void menuMusicFocusLost();
void menuMusicFocusGained();

// Base of the menu-like screens: the menu music follows the window's focus,
// and ticks, drawing and events go to the screen's children.
class MenuTDE : public ParentTDE {
public:
    void focusLost(AppState* state) override;
    void focusGained(AppState* state) override;
};
