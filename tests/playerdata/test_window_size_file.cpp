// SPDX-License-Identifier: GPL-3.0-or-later
// "window.dat": the kept window size read from a table of texts, written and read back, and missing.
#include <gtest/gtest.h>

#include <string>

#include "platform/os.h"
#include "playerdata/window_size_file.h"
#include "test_support.h"

namespace {

// Checks how a window size is turned into text and back, first on strings alone and then through
// the file in the per-user folder. A text that is no size gives 0, while a well-formed one has
// each side clamped separately to 200..16384. The disk tests empty the whole folder before and
// after themselves, so none sees a size saved by another.
struct SizeCase {
    const char* text;
    int width, height;
};

// Zero and "too small" differ: "1x768" is clamped to 200x768, but "0x768" is no size. The row of
// twenty nines is too large for a 64-bit integer and must still end at the upper limit instead of
// wrapping.
const SizeCase kCases[] = {
    // Sizes the game writes.
    {"1024x768\n", 1024, 768},
    {"1536x1152\n", 1536, 1152},
    {"922x691", 922, 691},          // the line's end may be missing
    {"3840x2160\n", 3840, 2160},
    {"200x16384\n", 200, 16384},    // the ends of the range
    // Out of range: clamped to it.
    {"150x100\n", 200, 200},
    {"1x768\n", 200, 768},
    {"20000x768\n", 16384, 768},
    {"1024x99999999999999999999\n", 1024, 16384},
    // Anything else: no size.
    {"", 0, 0},
    {"\n", 0, 0},
    {"1024\n", 0, 0},
    {"1024x\n", 0, 0},
    {"x768\n", 0, 0},
    {"0x768\n", 0, 0},
    {"1024x0\n", 0, 0},
    {"-1024x768\n", 0, 0},
    {" 1024x768\n", 0, 0},
    {"1024 x 768\n", 0, 0},
    {"1024X768\n", 0, 0},
    {"1024x768\n\n", 0, 0},
    {"1024x768\nextra", 0, 0},
    {"1024x768 \n", 0, 0},
    {"1024x768x2\n", 0, 0},
    {"\xB1\x76\x90\xAE", 0, 0},     // another file's bytes
};

TEST(WindowSizeFile, ParsesATableOfTexts) {
    for (const SizeCase& c : kCases) {
        const WindowSize size = parseWindowSize(c.text);
        EXPECT_EQ(size.width, c.width) << "text \"" << c.text << "\"";
        EXPECT_EQ(size.height, c.height) << "text \"" << c.text << "\"";
    }
}

TEST(WindowSizeFile, ANulInsideIsNoSize) {
    // The table holds C strings and cannot carry a NUL, hence these explicit lengths: 8
    // characters, the NUL and the newline make 10. Cut at the NUL, the first text would pass as a
    // valid 1024x768.
    EXPECT_EQ(parseWindowSize(std::string("1024x768\0\n", 10)).width, 0);
    EXPECT_EQ(parseWindowSize(std::string("1024\0x768\n", 10)).width, 0);
}

class WindowSizeFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override { clearUserFolder(); }
    void TearDown() override { clearUserFolder(); }
    static void clearUserFolder() { testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder)); }
};

TEST_F(WindowSizeFileOnDisk, AMissingFileIsNoSize) {
    const WindowSize size = loadWindowSize();
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);
}

TEST_F(WindowSizeFileOnDisk, ASavedSizeIsOneLineAndReadsBack) {
    saveWindowSize(WindowSize{1440, 1080});
    EXPECT_EQ(testsupport::readFile(windowSizeFilePath()), "1440x1080\n");
    const WindowSize size = loadWindowSize();
    EXPECT_EQ(size.width, 1440);
    EXPECT_EQ(size.height, 1080);
}

TEST_F(WindowSizeFileOnDisk, AFileOfGarbageIsNoSize) {
    // Creates the file that SetUp cleared away, so the garbage replaces a valid size.
    saveWindowSize(WindowSize{1024, 768});
    ASSERT_TRUE(testsupport::writeFile(windowSizeFilePath(), std::string(4096, 'x')));
    EXPECT_EQ(loadWindowSize().width, 0);
}

TEST_F(WindowSizeFileOnDisk, AFileOutOfRangeIsClamped) {
    saveWindowSize(WindowSize{1024, 768});
    // One side lies below the range and the other above it, so a single file covers both limits.
    ASSERT_TRUE(testsupport::writeFile(windowSizeFilePath(), "64x50000\n"));
    const WindowSize size = loadWindowSize();
    EXPECT_EQ(size.width, WindowSize::kMin);
    EXPECT_EQ(size.height, WindowSize::kMax);
}

}  // namespace
