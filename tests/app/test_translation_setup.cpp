// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game looks for its catalogues: the launcher's folder, the
// build's beside the program, the installed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/translation_setup.h"

namespace {

using Folders = std::vector<std::string>;

// Gives localeFolders an environment value, a program path and the installed folder, and expects
// the search list in that order. A null or empty environment value adds nothing. The program's own
// folder is its path up to the last slash plus locale, so ../build/velmora-sudoku gives
// ../build/locale, a bare name gives ./locale, and an empty name adds no folder.
TEST(TranslationSetup, LocaleFoldersAreSearchedFromTheLaunchersToTheInstalledOne) {
    const struct {
        const char* what;
        const char* fromEnvironment;
        const char* program;
        Folders folders;
    } cases[] = {
        {"installed by the launcher", "/opt/v/share/locale", "/opt/v/libexec/velmora-sudoku/velmora-sudoku",
         {"/opt/v/share/locale", "/opt/v/libexec/velmora-sudoku/locale", "/usr/share/locale"}},
        {"a build run from resources/", nullptr, "../build/velmora-sudoku",
         {"../build/locale", "/usr/share/locale"}},
        {"an empty variable counts as unset", "", "/b/velmora-sudoku", {"/b/locale", "/usr/share/locale"}},
        {"a program named without a folder", nullptr, "velmora-sudoku", {"./locale", "/usr/share/locale"}},
        {"a program at the root", nullptr, "/velmora-sudoku", {"/locale", "/usr/share/locale"}},
        {"no program name", nullptr, "", {"/usr/share/locale"}},
    };
    // Comparing whole vectors checks the order as well as the folders.
    for (const auto& c : cases)
        EXPECT_EQ(localeFolders(c.fromEnvironment, c.program, "/usr/share/locale"), c.folders) << c.what;
}

}  // namespace
