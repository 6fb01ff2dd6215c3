// SPDX-License-Identifier: GPL-3.0-or-later
// The how-to-play screen: one page with the rules, the "show before each
// game" box and a button that returns to the main menu or goes on to the game.
#pragma once

#include "screens/how_to_play_base.h"
#include "screens/how_to_play_page.h"
#include "screens/picture_words.h"

class HowToPlayScreen : public HowToPlayBase {
public:
    static constexpr const char* kPagePath = ".i/menu/howtoplay_bg.jpg";

    // The page, the leave button and the box; the page buttons stay unused.
    void load(ImageCache& cache) override;
    // The leave button reads "continue" on the way to the game, else "main menu".
    void onPushed() override;
    // The page with its words, then the controls.
    void draw() override;

    PictureWords words{kPagePath};  // the title and the box's caption
    HowToPlayText rules;
};

// The one screen, built on first use and kept until exit.
HowToPlayScreen& howToPlayScreen();
