// SPDX-License-Identifier: GPL-3.0-or-later
// The question asked before a player is erased on the player selection screen.
#pragma once

#include <string>

#include "screens/confirm_dialog.h"
#include "sprites/text_sprite.h"

class DeleteDialog : public ConfirmDialog {
public:
    DeleteDialog();
    // Assigns the delete pictures (loaded later by the preloader).
    void load(ImageCache& cache) override;
    // Opens the question about the player of that name, shown under the heading.
    void openFor(const std::string& name);
    // The panel, then the player's name on it.
    void drawPanel() override;

    TextSprite playerName;
};
