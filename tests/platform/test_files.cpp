// SPDX-License-Identifier: GPL-3.0-or-later
// The file calls of the platform layer that the player data relies on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "test_support.h"

namespace {

class PlatformFiles : public testing::Test {
protected:
    void SetUp() override { dir = testsupport::makeTempDir("velmora-files"); }
    void TearDown() override { testsupport::removeTree(dir); }
    std::string dir;
};

// Opening a FIFO for reading normally waits for a writer. None exists here, so an implementation
// that waits would hang this test instead of failing it.
TEST_F(PlatformFiles, OnlyRegularFilesOpenForReadingAndNothingWaits) {
    ASSERT_TRUE(testsupport::writeFile(dir + "/plain", "bytes"));
    ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0644), 0);
    ASSERT_EQ(mkdir((dir + "/folder").c_str(), 0755), 0);
    // Link targets are relative to the folder holding the link. Links are followed and judged by
    // what they lead to, so this one opens and the one to the FIFO does not.
    ASSERT_EQ(symlink("plain", (dir + "/link").c_str()), 0);
    ASSERT_EQ(symlink("fifo", (dir + "/link-to-fifo").c_str()), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string sockPath = dir + "/socket";
    // sun_path is a fixed array; being strictly shorter leaves room for the terminating zero that
    // strcpy writes.
    ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
    std::strcpy(addr.sun_path, sockPath.c_str());
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

    struct Case {
        std::string path;
        bool opens;
    } cases[] = {
        {dir + "/plain", true},         {dir + "/link", true},    {dir + "/fifo", false},
        {dir + "/link-to-fifo", false}, {dir + "/folder", false}, {sockPath, false},
        {"/dev/null", false},           {"/dev/zero", false},     {dir + "/missing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::FILE* f = E2::openRegularFile(c.path);
        EXPECT_EQ(f != nullptr, c.opens);
        if (!f) continue;
        // Larger than the file's five bytes and zeroed, so the read ends at the end of the file
        // and the text stays terminated.
        char buf[8] = {};
        EXPECT_EQ(std::fread(buf, 1, sizeof buf, f), 5u);  // reads block again: a whole file arrives
        EXPECT_STREQ(buf, "bytes");
        std::fclose(f);
    }
    close(sock);
}

// Creation is exclusive: an existing file or folder is refused with EEXIST, and a refused file
// keeps its contents.
TEST_F(PlatformFiles, CreateNewFileRefusesAnyExistingEntry) {
    const std::string fresh = dir + "/fresh";
    const int fd = E2::createNewFile(fresh);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(write(fd, "x", 1), 1);
    close(fd);
    EXPECT_TRUE(E2::entryExists(fresh));
    ASSERT_EQ(mkdir((dir + "/folder").c_str(), 0755), 0);
    for (const std::string& taken : {fresh, dir + "/folder"}) {
        SCOPED_TRACE(taken);
        // Cleared so that the EEXIST checked below can only come from this call.
        errno = 0;
        EXPECT_EQ(E2::createNewFile(taken), -1);
        EXPECT_EQ(errno, EEXIST);
    }
    EXPECT_EQ(testsupport::readFile(fresh), "x");
    // Missing parent folders are not created along the way.
    EXPECT_EQ(E2::createNewFile(dir + "/no/such/folder/file"), -1);
    EXPECT_FALSE(E2::entryExists(dir + "/missing"));
    ASSERT_EQ(symlink("nowhere", (dir + "/dangling").c_str()), 0);
    // The link itself counts as an entry although its target does not exist.
    EXPECT_TRUE(E2::entryExists(dir + "/dangling"));
}

}  // namespace

namespace {

// One holder at a time; a holder that ends (here: a child killed at once)
// leaves nothing behind that blocks the next.
TEST(FileLock, ASecondHolderIsRefusedAndAKilledHoldersLockIsTakenOver) {
    const std::string dir = testsupport::makeTempDir("velmora-lock");
    const std::string path = dir + "/lock";
    // The child reports through this pipe once it has tried the lock, so the parent cannot try it
    // too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const char taken = E2::lockFile(path) == E2::LockResult::Taken ? 'y' : 'n';
        // The child leaves through _exit() on every path, so it never returns into the test runner
        // it was forked from.
        if (write(ready[1], &taken, 1) != 1) _exit(1);
        // Keeps the child alive, and with it the lock, until the parent kills it.
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    EXPECT_EQ(E2::lockFile(path), E2::LockResult::HeldElsewhere);
    kill(child, SIGKILL);
    // Waits until the child is really gone; kill() only sends the signal, and the lock could still
    // be held when it returns.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(E2::lockFile(path), E2::LockResult::Taken);
    // A lock file that cannot be created is told apart from one held by another process.
    EXPECT_EQ(E2::lockFile(dir + "/no/such/lock"), E2::LockResult::Failed);
    close(ready[0]);
    close(ready[1]);
    testsupport::removeTree(dir);
}

}  // namespace
