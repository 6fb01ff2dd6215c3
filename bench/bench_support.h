// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks share, made once for the whole run, since they all run
// in one process: the dummy video surface and the compositor's tiles, and a
// user folder of our own.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/os.h"
#include "render/display_list.h"
#include "render/screen_map.h"

namespace benchsupport {

// A 1024x768 dummy video surface with the screen map and the display list's
// tiles over it; false when SDL could not open it.
inline bool openDummyScreen() {
    static const bool ready = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Surface* screen = SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
        if (!screen) return false;
        screenMap().setPhysicalSize(screen->w, screen->h);
        displayList().init(screen->w, screen->h, 8);
        return true;
    }();
    return ready;
}

// HOME and XDG_DATA_HOME in a temporary folder, removed at exit, with the
// game's user folder made in it: what a benchmark saves never reaches the
// user's files. False when the folder could not be made.
inline bool useOwnUserFolder() {
    static const bool ready = [] {
        static char home[] = "/tmp/velmora-bench-XXXXXX";
        if (!mkdtemp(home)) return false;
        std::atexit([] { std::filesystem::remove_all(home); });
        setenv("HOME", home, 1);
        setenv("XDG_DATA_HOME", (std::string(home) + "/.local/share").c_str(), 1);
        std::error_code error;
        std::filesystem::create_directories(E2::os().userDataFolder(E2::kUserDataFolder), error);
        return !error;
    }();
    return ready;
}

}  // namespace benchsupport
