#include "playerdata/safe_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "test_support.h"

namespace {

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
        return writeFileSafely(path, [&](std::FILE* f) { std::fwrite(bytes.data(), 1, bytes.size(), f); });
    }
    bool exists(const std::string& p) {
        std::FILE* f = std::fopen(p.c_str(), "rb");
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
        for (long budget : {0L, 5L, 39L}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", budget " << budget);
            safeFileFaults().failWriteAfter = budget;
            EXPECT_FALSE(save(std::string(size, 'x')));
            expectOldFileKept();
        }
    }
}

TEST_F(SafeFileTest, WriteWithinTheBudgetStillSucceeds) {
    safeFileFaults().failWriteAfter = 5;
    EXPECT_TRUE(save("12345"));
    EXPECT_EQ(testsupport::readFile(path), "12345");
}

TEST_F(SafeFileTest, FailedOpenOrRenameKeepsTheOldFile) {
    safeFileFaults().failOpen = true;
    EXPECT_FALSE(save("new"));
    expectOldFileKept();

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
        SafeFile out(path);
        ASSERT_NE(out.stream(), nullptr);
        std::fputs("half a file", out.stream());
        std::fflush(out.stream());
        EXPECT_TRUE(exists(out.tempPath()));
    }
    expectOldFileKept();
}

}  // namespace
