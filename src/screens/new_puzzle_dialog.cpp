// SPDX-License-Identifier: GPL-3.0-or-later
// NewPuzzleDialog: the question before a game is given up.
#include "screens/new_puzzle_dialog.h"

#include "render/image_cache.h"
#include "screens/dialog_support.h"

void NewPuzzleDialog::load(ImageCache& cache) {
    loadQuestion(cache, ".i/menu/popup_newpuzzle_bg.png", {".i/menu/popup_newpuzzle", false, kPopupGlow});
}

void NewPuzzleDialog::open() {
    ConfirmDialog::open();
    focus.focusAt(1);  // Cancel: losing the game takes a deliberate choice
}
