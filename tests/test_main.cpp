// Test entry: every test runs headless and against a throw-away user folder,
// never the real user's files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "test_support.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string home = testsupport::makeTempDir("velmora-test-home");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int rc = RUN_ALL_TESTS();
    testsupport::removeTree(home);
    return rc;
}
