// SPDX-License-Identifier: GPL-3.0-or-later
// The question asked before a game with the player's entries is given up for
// a new puzzle: "Start a new puzzle? This game will be lost." Cancel has the
// focus, so Return, like Escape, keeps the game.
#pragma once

#include "screens/confirm_dialog.h"

class NewPuzzleDialog : public ConfirmDialog {
public:
    // Assigns the pictures and loads them at once, so the question can be
    // asked at any moment.
    void load(ImageCache& cache) override;
    // Opens with Cancel focused.
    void open() override;
};
