// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/safe_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Exercises the safe-file functions on real files in a fresh temporary folder. Each test starts
// with `path` holding "old contents", may arm a fault in the shared safeFileFaults(), saves, and
// then checks the returned flag, the bytes on disk and sometimes the text on stderr. save() and
// the checks read `path` at the moment of the call, so a test or table row aims them at another
// target simply by assigning it. An armed fault stays armed until the struct is reset, which
// TearDown does before the folder is removed.
class SafeFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::makeTempDir("velmora-safe-file");
        path = dir + "/data.dat";
        ASSERT_TRUE(testsupport::writeFile(path, "old contents"));
    }
    void TearDown() override {
        safeFileFaults() = SafeFileFaults();
        testsupport::removeTree(dir);
    }
    bool save(const std::string& bytes) {
        // The lambda drops fwrite's count, so a short write has to be noticed by writeFileSafely
        // itself. The failure tests depend on that.
        return writeFileSafely(path, [&](std::FILE* f) { std::fwrite(bytes.data(), 1, bytes.size(), f); });
    }
    bool exists(const std::string& p) {
        std::FILE* f = std::fopen(p.c_str(), "rb");
        // A file that exists but cannot be opened for reading counts as absent too.
        if (f) std::fclose(f);
        return f != nullptr;
    }
    void expectOldFileKept() {
        EXPECT_EQ(testsupport::readFile(path), "old contents");
        EXPECT_FALSE(exists(path + ".tmp"));
    }

    std::string dir;
    std::string path;
};

TEST_F(SafeFileTest, ReplacesTheOldFileAndLeavesNoTemporaryFile) {
    // The explicit length keeps the NUL in the middle: 3 + 1 + 5 = 9 bytes. Built from the bare
    // literal, the string would end at "new".
    std::string bytes("new\0bytes", 9);
    EXPECT_TRUE(save(bytes));
    EXPECT_EQ(testsupport::readFile(path), bytes);
    EXPECT_FALSE(exists(path + ".tmp"));
}

TEST_F(SafeFileTest, CreatesAFileThatDidNotExist) {
    path = dir + "/fresh.dat";
    EXPECT_TRUE(save("hello"));
    EXPECT_EQ(testsupport::readFile(path), "hello");
}

TEST_F(SafeFileTest, WriteFailingHalfWayKeepsTheOldFile) {
    // Small saves fail when the buffer is flushed, large ones inside fwrite itself.
    for (std::size_t size : {std::size_t{40}, std::size_t{100000}}) {
        // Budgets count bytes: 0 fails at once, 5 fails part of the way, and 39 is one byte short
        // of the 40-byte save.
        for (long budget : {0L, 5L, 39L}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", budget " << budget);
            safeFileFaults().failWriteAfter = budget;
            EXPECT_FALSE(save(std::string(size, 'x')));
            expectOldFileKept();
        }
    }
}

TEST_F(SafeFileTest, WriteWithinTheBudgetStillSucceeds) {
    // A budget equal to the size must still pass. Together with 39 failing for 40 bytes above,
    // this pins the limit to the exact byte.
    safeFileFaults().failWriteAfter = 5;
    EXPECT_TRUE(save("12345"));
    EXPECT_EQ(testsupport::readFile(path), "12345");
}

TEST_F(SafeFileTest, FailedOpenOrRenameKeepsTheOldFile) {
    safeFileFaults().failOpen = true;
    EXPECT_FALSE(save("new"));
    expectOldFileKept();

    // Without this reset the second save would still stop at the refused open and never get as far
    // as the rename.
    safeFileFaults() = SafeFileFaults();
    safeFileFaults().failRename = true;
    EXPECT_FALSE(save("new"));
    expectOldFileKept();
}

TEST_F(SafeFileTest, MissingFolderFailsWithoutCreatingAnything) {
    path = dir + "/no/such/folder/data.dat";
    EXPECT_FALSE(save("new"));
    EXPECT_FALSE(exists(path));
}

TEST_F(SafeFileTest, AbandonedWriteKeepsTheOldFile) {
    {
        // The inner block ends the object's life before the check, so its destructor has to clear
        // away the temporary file of a write that was never completed.
        SafeFile out(path);
        ASSERT_NE(out.stream(), nullptr);
        std::fputs("half a file", out.stream());
        // Flushing pushes the text out of the stdio buffer, so the abandoned file really holds
        // half its contents.
        std::fflush(out.stream());
        EXPECT_TRUE(exists(out.tempPath()));
    }
    expectOldFileKept();
}

// The lines a piece of code printed on stderr.
std::vector<std::string> stderrLines(const std::function<void()>& run) {
    testing::internal::CaptureStderr();
    run();
    const std::string text = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each round cuts at one newline and moves past it. "a\nb" yields "a" here and leaves start at
    // 2, so "b" is added below; "a\n" leaves start at the end and adds no empty last line.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

TEST_F(SafeFileTest, EveryFailedSaveSaysWhichFileAndWhyInOneLine) {
    struct Case {
        const char* what;
        // Runs after the path and the faults have been reset, so a row states only what differs
        // from a normal save. It may change `path`, and the expected message then names the new
        // one.
        std::function<void()> arrange;
        const char* reason;
    } cases[] = {
        {"temporary file refused", [] { safeFileFaults().failOpen = true; }, "Permission denied"},
        {"disk full", [] { safeFileFaults().failWriteAfter = 1; }, "No space left on device"},
        {"rename refused", [] { safeFileFaults().failRename = true; }, "Permission denied"},
        {"folder missing", [this] { path = dir + "/gone/data.dat"; }, "No such file or directory"},
        {"file in place of the folder",
         [this] {
             // A failing ASSERT here leaves only this lambda; the loop below carries on with the
             // row.
             ASSERT_TRUE(testsupport::writeFile(dir + "/plain", "x"));
             path = dir + "/plain/data.dat";
         },
         "Not a directory"},
        {"folder in place of the file",
         [this] {
             path = dir + "/taken";
             ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
         },
         "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the previous row arranged. Otherwise its fault or changed path would decide
        // this row's message.
        path = dir + "/data.dat";
        safeFileFaults() = SafeFileFaults();
        c.arrange();
        // Starts as true, so the check below fails if save() never reports a failure.
        bool saved = true;
        const std::vector<std::string> lines = stderrLines([&] { saved = save("new"); });
        EXPECT_FALSE(saved);
        // Has to be an ASSERT, since the next check reads lines[0].
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "velmora-sudoku: could not save " + path + ": " + c.reason);
        EXPECT_FALSE(exists(path + ".tmp"));
    }
    safeFileFaults() = SafeFileFaults();
    path = dir + "/data.dat";
    // A save that works must print nothing. The path was put back first because the last row left
    // it on a folder.
    EXPECT_TRUE(stderrLines([&] { EXPECT_TRUE(save("fine")); }).empty());
}

TEST_F(SafeFileTest, StaleEntriesAtTheTemporaryNamesDoNotBlockSaves) {
    // A folder where the first temporary file would go, and the files a
    // killed save left at all the others.
    ASSERT_EQ(mkdir((path + ".tmp").c_str(), 0755), 0);
    // The file inside keeps the folder from being removed as an empty one, and its contents show
    // later that nobody touched it.
    ASSERT_TRUE(testsupport::writeFile(path + ".tmp/inside", "keep"));
    // With the folder at ".tmp", the names ".tmp1" to ".tmp15" make sixteen occupied entries.
    for (int i = 1; i < 16; ++i) ASSERT_TRUE(testsupport::writeFile(path + ".tmp" + std::to_string(i), "crashed"));
    // The second round shows that the first save did not use up the only way past the old entries.
    for (const char* bytes : {"first", "second"}) {
        EXPECT_TRUE(save(bytes));
        EXPECT_EQ(testsupport::readFile(path), bytes);
    }
    EXPECT_EQ(testsupport::readFile(path + ".tmp/inside"), "keep");
    EXPECT_FALSE(exists(path + ".tmp1"));
    // Removed at start-up: regular files of the game's own names only.
    ASSERT_TRUE(testsupport::writeFile(path + ".tmp1", "crashed"));
    ASSERT_TRUE(testsupport::writeFile(dir + "/other.dat.tmp1", "not ours"));
    // Only `path` is handed in, so the leftover belonging to other.dat must survive although its
    // name has the same form.
    removeStaleTemporaryFiles({path});
    EXPECT_FALSE(exists(path + ".tmp1"));
    EXPECT_TRUE(exists(path + ".tmp/inside"));
    EXPECT_TRUE(exists(dir + "/other.dat.tmp1"));
}

TEST_F(SafeFileTest, AFailedSyncIsAFailedSaveThatKeepsTheOldFile) {
    safeFileFaults().failSync = true;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save("new"));
    // Comparing the whole captured text also proves that nothing else was printed.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "velmora-sudoku: could not save " + path + ": Input/output error\n");
    expectOldFileKept();
}

// Saving the same bytes again leaves the file itself alone: not even a sync.
TEST_F(SafeFileTest, ASaveOfTheSameBytesLeavesTheFileAlone) {
    safeFileFaults().failSync = true;  // a write that reached the disk would fail
    EXPECT_TRUE(save("old contents"));
    EXPECT_EQ(testsupport::readFile(path), "old contents");
    // One more byte makes the contents differ, so the save reaches the sync and fails. This shows
    // the fault was armed during the save above.
    EXPECT_FALSE(save("old contents!"));
}

TEST_F(SafeFileTest, AFileThatWasNotTheGamesOwnIsKeptAsideOnceWhenReplaced) {
    const std::string kept = damagedPath(path);
    EXPECT_EQ(kept, path + ".damaged");
    // Passing true as the last argument asks for the existing contents to be kept aside before
    // they are replaced.
    std::vector<std::string> lines = stderrLines(
        [&] { EXPECT_TRUE(writeFileSafely(path, [](std::FILE* f) { std::fputs("one", f); }, true)); });
    EXPECT_EQ(testsupport::readFile(path), "one");
    EXPECT_EQ(testsupport::readFile(kept), "old contents");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "velmora-sudoku: " + path + " is not a file of this game; its old contents are kept in " + kept);
    // A second damaged version is kept too, under the next name.
    ASSERT_TRUE(testsupport::writeFile(path, "other damage"));
    lines = stderrLines([&] { EXPECT_TRUE(writeFileSafely(path, [](std::FILE* f) { std::fputs("two", f); }, true)); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(testsupport::readFile(path), "two");
    EXPECT_EQ(testsupport::readFile(kept), "old contents");
    EXPECT_EQ(testsupport::readFile(damagedPath(path, 1)), "other damage");
    // Both kept copies are removed so that the first name is free again. The failing save below
    // could then take it, and its absence afterwards shows that nothing was moved.
    std::remove(damagedPath(path, 1).c_str());
    // A save that fails before the rename keeps the file where it was.
    std::remove(kept.c_str());
    safeFileFaults().failWriteAfter = 0;
    // The capture only keeps the expected message out of the test output; the lines are not
    // checked.
    stderrLines([&] { EXPECT_FALSE(writeFileSafely(path, [](std::FILE* f) { std::fputs("three", f); }, true)); });
    EXPECT_EQ(testsupport::readFile(path), "two");
    EXPECT_FALSE(exists(kept));
    // Nothing to keep: a missing file.
    safeFileFaults() = SafeFileFaults();
    path = dir + "/new.dat";
    EXPECT_FALSE(keepAsideOnce(path));
    EXPECT_FALSE(exists(damagedPath(path)));
}

}  // namespace
