// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/os.h"

// Start-up sets the icon before the video mode; when SDL's video could not
// start (no display) that must be a quiet no-op, not a crash.
TEST(WindowIcon, WithoutVideoSetsNothingAndDoesNotCrash) {
    const bool videoWasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (videoWasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    E2::os().setWindowIcon("IDI_ICON1", 102);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    if (videoWasUp) SDL_InitSubSystem(SDL_INIT_VIDEO);
}
