// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/os.h"
#include "platform/os_linux.h"
#include "test_support.h"

namespace {

bool isFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

TEST(PlatformPaths, ParentPathCutsAtTheLastSeparatorOfEitherKind) {
    E2::OS_Linux os;
    struct Case {
        const char* path;
        const char* parent;
    } cases[] = {
        {"", ""},
        {"file.dat", ""},
        {"a/b/c", "a/b"},
        {"a/b\\c", "a/b"},
        {"a\\b/c", "a\\b"},
        {"/top", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(os.parentPath(c.path), c.parent) << c.path;
}

TEST(PlatformPaths, JoinPathKeepsEitherSideWhenTheOtherIsEmpty) {
    E2::OS_Linux os;
    EXPECT_EQ(os.joinPath("", "name"), "name");
    EXPECT_EQ(os.joinPath("folder", ""), "folder");
    EXPECT_EQ(os.joinPath("folder", "name"), "folder/name");
    EXPECT_EQ(os.joinPath("folder/", "name"), "folder/name");
    EXPECT_EQ(os.joinPath("/home/u/.local/share", "Quorvane/Velmora Sudoku"),
              "/home/u/.local/share/Quorvane/Velmora Sudoku");
}

TEST(PlatformFolders, MakeDirectoriesCreatesMissingLevelsAndFailsOnAnExistingFolder) {
    E2::OS_Linux os;
    std::string base = testsupport::makeTempDir("velmora-os");
    std::string deep = base + "/Quorvane/Velmora Sudoku";
    EXPECT_TRUE(os.makeDirectories(deep));
    EXPECT_TRUE(isFolder(base + "/Quorvane"));
    EXPECT_TRUE(isFolder(deep));
    EXPECT_FALSE(os.makeDirectories(deep));
    EXPECT_FALSE(os.makeDirectories(""));
    EXPECT_FALSE(os.makeDirectory(""));
    testsupport::removeTree(base);
}

TEST(PlatformFolders, UserDataFolderLiesUnderXdgDataHomeAndExistsAfterTheCall) {
    std::string base = testsupport::makeTempDir("velmora-xdg");
    std::string saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", base.c_str(), 1);
    E2::OS_Linux os;
    std::string folder = os.userDataFolder(E2::kUserDataFolder);
    EXPECT_EQ(folder, base + "/Quorvane/Velmora Sudoku");
    EXPECT_TRUE(isFolder(folder));
    EXPECT_EQ(os.userDataFolder(E2::kUserDataFolder), folder);
    EXPECT_EQ(os.setHidden(folder, true), 1);
    EXPECT_EQ(os.setHidden(base + "/missing", true), -1);
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
    testsupport::removeTree(base);
}

TEST(PlatformFolders, AppDataFallsBackToHomeLocalShare) {
    std::string saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    unsetenv("XDG_DATA_HOME");
    E2::OS_Linux os;
    EXPECT_EQ(os.appDataFolder(), std::string(std::getenv("HOME")) + "/.local/share");
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(PlatformServices, ColourDepthIsQueriedOnceAndCached) {
    struct CountingOS : E2::OS_Linux {
        int queries = 0;
        std::uint8_t queryColourDepth() override {
            ++queries;
            return queries == 1 ? 24 : 8;
        }
    } os;
    EXPECT_EQ(os.colourDepth(), 24);
    EXPECT_EQ(os.colourDepth(), 24);
    EXPECT_EQ(os.queries, 1);
}
