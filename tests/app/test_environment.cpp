// SPDX-License-Identifier: GPL-3.0-or-later
// What start-up takes from the environment: the video driver pinned to the
// desktop's unless one is chosen, the display's failure told in one line, and
// a user folder taken, or, without a home folder, no file written at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/environment.h"
#include "platform/os_linux.h"
#include "playerdata/safe_file.h"
#include "test_support.h"

namespace {

using testsupport::ScopedVariable;

// The Linux services with the password database's answer made up.
struct PasswordOS : E2::OS_Linux {
    explicit PasswordOS(const std::string& home) : home(home) {}
    // Replaces the lookup of the real account, so the result does not depend on who runs the
    // tests.
    std::string passwordHome() override { return home; }
    std::string home;
};

bool exists(const std::string& path) {
    struct stat st;
    // lstat does not follow links, so even a symbolic link that points nowhere counts as existing.
    return lstat(path.c_str(), &st) == 0;
}

TEST(Environment, TheVideoDriverIsPinnedUnlessOneIsChosen) {
    const struct {
        const char* set;  // null: unset
        const char* expected;
    } cases[] = {
        {nullptr, "x11"},
        {"", "x11"},
        {"dummy", "dummy"},
        {"aalib", "aalib"},
        {"x11", "x11"},
    };
    for (const auto& c : cases) {
        ScopedVariable driver("SDL_VIDEODRIVER", c.set);
        E2::OS_Linux os;
        pinVideoDriver(os);
        // Read back from the process environment, because that is where SDL looks for its driver.
        // An empty value has to end up as x11 just like an unset one, while a chosen driver stays
        // as it was.
        const char* now = std::getenv("SDL_VIDEODRIVER");
        ASSERT_NE(now, nullptr) << (c.set ? c.set : "(unset)");
        EXPECT_STREQ(now, c.expected) << (c.set ? c.set : "(unset)");
    }
}

TEST(Environment, AFailedDisplayIsOneLineNamingIt) {
    const struct {
        const char* display;
        const char* why;
        const char* line;
    } cases[] = {
        {nullptr, "No available video device", "cannot open display: No available video device"},
        {"", "", "cannot open display"},
        {":7", "Couldn't open X11 display", "cannot open display ':7': Couldn't open X11 display"},
        {"\x1b[2J:0", nullptr, "cannot open display '\\x1b[2J:0'"},
    };
    // A null or empty display drops the quoted name, and a null or empty reason drops the colon
    // with it. The escape byte in the last row must come out as the four visible characters \x1b.
    for (const auto& c : cases) EXPECT_EQ(displayFailure(c.display, c.why), c.line);
}

class UserFolderTest : public testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::makeTempDir("user-folder");
        // These paths lie in a folder that exists, so a refused write cannot be put down to a
        // missing directory.
        files = {dir + "/options.dat", dir + "/player0.dat", dir + "/game0.dat"};
    }
    void TearDown() override {
        // The protection is shared by the whole process and would otherwise outlast the test that
        // caused it.
        clearProtectedFiles();
        testsupport::removeTree(dir);
    }
    std::string dir;
    std::vector<std::string> files;
};

// No HOME the game can use and none in the password database: one line, the
// game runs, and no save writes anything.
TEST_F(UserFolderTest, WithoutAHomeFolderNothingIsSaved) {
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // let it be deduced.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        // Unset, since this variable can name the data folder without any help from HOME.
        ScopedVariable xdg("XDG_DATA_HOME", nullptr);
        ScopedVariable homeVariable("HOME", home);
        PasswordOS os("");
        testing::internal::CaptureStderr();
        EXPECT_EQ(takeUserFolder(os, files), UserFolder::Missing);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("no home folder"), std::string::npos) << said;
        // The first newline must also be the last character. Empty output would slip through, as
        // npos equals size() - 1 for size 0, but the check above catches that.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
        testing::internal::CaptureStderr();
        for (const std::string& f : files) {
            EXPECT_FALSE(writeFileSafely(f, [](std::FILE* out) { std::fputs("data", out); })) << f;
            EXPECT_FALSE(exists(f)) << f;
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the refusal was said once already";
        // Each round starts unprotected, so the refusals in the next one come from its own call.
        clearProtectedFiles();
    }
}

TEST_F(UserFolderTest, TheFolderFromThePasswordDatabaseIsTakenAndCleared) {
    ScopedVariable xdg("XDG_DATA_HOME", nullptr);
    ScopedVariable home("HOME", nullptr);
    PasswordOS os(dir);
    const std::string folder = dir + "/.local/share/" + E2::kUserDataFolder;
    files = {folder + "/options.dat"};
    ASSERT_TRUE(os.makeDirectories(folder));
    // Stands for an interrupted save: the folder has to exist first, and taking it must remove
    // this file.
    ASSERT_TRUE(testsupport::writeFile(files[0] + ".tmp", "left by a killed save"));
    EXPECT_EQ(takeUserFolder(os, files), UserFolder::Taken);
    EXPECT_TRUE(exists(folder + "/lock"));
    EXPECT_FALSE(exists(files[0] + ".tmp"));
    // A folder that was taken leaves its files writable, unlike the Missing case above.
    EXPECT_TRUE(writeFileSafely(files[0], [](std::FILE* out) { std::fputs("data", out); }));
    EXPECT_EQ(testsupport::readFile(files[0]), "data");
}

}  // namespace
