// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/menu_music.h"

#include "audio/music_ctl.h"

namespace {

constexpr int kMenuFadeOut = 200;

}  // namespace

void menuMusicFocusLost() {
    MusicCtl& music = MusicCtl::instance();
    music.clearJobs();
    music.fadeOut(kMenuFadeOut);
}

// Even when the menu track is still playing it fades out and starts again
// from the beginning.
void menuMusicFocusGained() {
    MusicCtl& music = MusicCtl::instance();
    music.clearJobs();
    music.fadeOut(kMenuFadeOut);
    music.playMenuMusic();
}

void MenuTDE::focusLost(AppState*) { menuMusicFocusLost(); }
void MenuTDE::focusGained(AppState*) { menuMusicFocusGained(); }
