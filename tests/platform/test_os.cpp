// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/os.h"
#include "platform/os_linux.h"
#include "test_support.h"

namespace {

// A path that cannot be examined counts as no folder. A link to a folder counts as one, since
// stat() follows links.
bool isFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

using testsupport::ScopedVariable;

// The Linux services with the password database's answer made up.
struct PasswordOS : E2::OS_Linux {
    explicit PasswordOS(std::string home) : home(std::move(home)) {}
    // Replaces the lookup that appDataFolder() falls back on, so the cases below do not depend on
    // the accounts of the machine.
    std::string passwordHome() override { return home; }
    std::string home;
};

}  // namespace

// The separator itself is dropped with the last part, so "/top" leaves an empty string and not
// "/". A path without any separator has an empty parent as well.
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

// A slash is put in only where the left side does not already end in one, so "folder" and
// "folder/" give the same result.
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
    // True means that the folder was made by this call. A false result therefore does not show
    // that the folder is missing.
    EXPECT_FALSE(os.makeDirectories(deep));
    EXPECT_FALSE(os.makeDirectories(""));
    EXPECT_FALSE(os.makeDirectory(""));
    testsupport::removeTree(base);
}

// Points XDG_DATA_HOME at a temporary folder, so that the call creates its folders there and not
// in the user's own data.
TEST(PlatformFolders, UserDataFolderLiesUnderXdgDataHomeAndExistsAfterTheCall) {
    std::string base = testsupport::makeTempDir("velmora-xdg");
    // The value is copied into a string because the pointer from getenv() may no longer be valid
    // after setenv().
    std::string saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", base.c_str(), 1);
    E2::OS_Linux os;
    std::string folder = os.userDataFolder(E2::kUserDataFolder);
    EXPECT_EQ(folder, base + "/Quorvane/Velmora Sudoku");
    EXPECT_TRUE(isFolder(folder));
    // The second call finds the folder already there, for which makeDirectories() returns false;
    // the path must still be returned.
    EXPECT_EQ(os.userDataFolder(E2::kUserDataFolder), folder);
    // The result is 1 for an existing folder and -1 for a path that does not exist.
    EXPECT_EQ(os.setHidden(folder, true), 1);
    EXPECT_EQ(os.setHidden(base + "/missing", true), -1);
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
    testsupport::removeTree(base);
}

TEST(PlatformFolders, AppDataFallsBackToHomeLocalShare) {
    std::string saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    // HOME is consulted only when XDG_DATA_HOME gives no usable path, so the variable has to go
    // first.
    unsetenv("XDG_DATA_HOME");
    E2::OS_Linux os;
    EXPECT_EQ(os.appDataFolder(), std::string(std::getenv("HOME")) + "/.local/share");
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

// The user folder's base for each environment: XDG_DATA_HOME only when
// absolute, else HOME's .local/share when HOME is absolute, else the password
// database's home, else none ("": nothing is saved).
TEST(PlatformFolders, AppDataFollowsTheXdgRuleThenHomeThenThePasswordDatabase) {
    // Only a leading slash makes a value usable: "data", "./data" and "~/data" are all passed
    // over, and the tilde is not expanded. The same rule holds for HOME and for the password
    // database, so "relative" yields no folder. "/h/" shows that joining adds no second slash.
    const struct {
        const char* xdg;       // null: unset
        const char* home;      // null: unset
        const char* password;  // the password database's home, "" for none
        const char* expected;
    } cases[] = {
        {"/x/data", "/h", "/p", "/x/data"},
        {"/x/data", nullptr, "", "/x/data"},
        {nullptr, "/h", "/p", "/h/.local/share"},
        {"", "/h", "/p", "/h/.local/share"},
        {"data", "/h", "/p", "/h/.local/share"},
        {"./data", "/h", "/p", "/h/.local/share"},
        {"~/data", "/h", "/p", "/h/.local/share"},
        {nullptr, "/h/", "/p", "/h/.local/share"},
        {nullptr, nullptr, "/p", "/p/.local/share"},
        {nullptr, "", "/p", "/p/.local/share"},
        {nullptr, "home", "/p", "/p/.local/share"},
        {nullptr, ".", "/p", "/p/.local/share"},
        {"rel", "rel", "/p", "/p/.local/share"},
        {nullptr, nullptr, "", ""},
        {nullptr, "", "", ""},
        {"rel", "rel", "", ""},
        {nullptr, nullptr, "relative", ""},
    };
    for (const auto& c : cases) {
        // Each pass sets up its own environment before the object is asked; a null value stands
        // for an unset variable.
        ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        ScopedVariable home("HOME", c.home);
        PasswordOS os(c.password);
        // Null has to be replaced by a word here, since a std::string cannot be built from a null
        // pointer.
        const std::string shown = std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                                  " HOME=" + (c.home ? c.home : "(unset)") + " password home=" + c.password;
        EXPECT_EQ(os.appDataFolder(), c.expected) << shown;
        // Without a base the whole user folder must be empty too. Joining the program's folder
        // name to an empty base would give a relative path, and the data would land in the current
        // folder.
        if (!*c.expected) {
            EXPECT_EQ(os.userDataFolder(E2::kUserDataFolder), "") << shown;
        }
    }
}

// Uses the real lookup, unlike the table above. The expected value is worked out from the same
// database entry, so the test also holds on a machine where the user has no entry or no absolute
// home.
TEST(PlatformFolders, WithoutHomeThePasswordDatabaseOfTheUserIsAsked) {
    ScopedVariable xdg("XDG_DATA_HOME", nullptr);
    ScopedVariable home("HOME", nullptr);
    const struct passwd* entry = getpwuid(getuid());
    E2::OS_Linux os;
    if (entry && entry->pw_dir && entry->pw_dir[0] == '/') {
        EXPECT_EQ(os.appDataFolder(), os.joinPath(entry->pw_dir, ".local/share"));
    } else {
        EXPECT_EQ(os.appDataFolder(), "");
    }
}

TEST(PlatformServices, TheDesktopVideoDriverIsX11) { EXPECT_STREQ(E2::OS_Linux().desktopVideoDriver(), "x11"); }

TEST(PlatformServices, ColourDepthIsQueriedOnceAndCached) {
    struct CountingOS : E2::OS_Linux {
        int queries = 0;
        // A second query would answer 8, so a missing cache shows in the returned depth as well as
        // in the count.
        std::uint8_t queryColourDepth() override {
            ++queries;
            return queries == 1 ? 24 : 8;
        }
    } os;
    EXPECT_EQ(os.colourDepth(), 24);
    EXPECT_EQ(os.colourDepth(), 24);
    EXPECT_EQ(os.queries, 1);
}
