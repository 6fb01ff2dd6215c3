// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry: every test runs headless and against a throw-away user folder,
// never the real user's files, from the installation data folder whatever
// folder it was started from (the game finds its pictures relative to it),
// with the buttons lettered from the captions' table as in the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "screens/button_captions.h"
#include "test_support.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (chdir(VELMORA_RESOURCES_DIR) != 0) {
        std::perror(VELMORA_RESOURCES_DIR);
        return 1;
    }
    std::string home = testsupport::makeTempDir("velmora-test-home");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    letterButtonsFromCaptions();
    int rc = RUN_ALL_TESTS();
    testsupport::removeTree(home);
    return rc;
}
