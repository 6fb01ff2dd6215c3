// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/quit_dialog.h"

#include "render/image_cache.h"
#include "screens/dialog_support.h"

// Loaded now rather than left to the preloader, so the question can be
// asked at any moment.
void QuitDialog::load(ImageCache& cache) {
    loadQuestion(cache, ".i/menu/popup_quit_bg.png", {".i/menu/popup_quit", false, kPopupGlow});
}
