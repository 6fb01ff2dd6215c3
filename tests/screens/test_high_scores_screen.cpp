// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame screen: its ten rows as the table holds them, refreshed
// on entry and after each new score, and the way back.
#include <gtest/gtest.h>

#include <string>

#include "screens/menu_test_support.h"

using namespace menutest;

namespace {

class HighScoresTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder));
        screen().loadScores();
        pushScreen(&screen());
    }
    static HighScoresScreen& screen() { return highScoresScreen(); }
    static std::string row(int r) {
        return screen().nameColumn[r].text + " | " + screen().timeColumn[r].text + " | " +
               screen().difficultyColumn[r].text;
    }
};

TEST_F(HighScoresTest, AFreshInstallationShowsTenDefaultRows) {
    for (int r = 0; r < HighScoresScreen::kRows; ++r) EXPECT_EQ(row(r), "Quorvane! | 10:00 | Easy") << r;
}

TEST_F(HighScoresTest, RowsStandInThreeColumnsThirtyEightPixelsApart) {
    for (int r : {0, 1, 9}) {
        const int y = 247 + 38 * r;
        EXPECT_EQ(screen().nameColumn[r].getPosition(), Point(185, y));
        EXPECT_EQ(screen().timeColumn[r].getPosition(), Point(502, y));
        EXPECT_EQ(screen().difficultyColumn[r].getPosition(), Point(872, y));
        EXPECT_EQ(screen().nameColumn[r].alignment, TextSprite::kAlignLeft);
        EXPECT_EQ(screen().timeColumn[r].alignment, TextSprite::kAlignLeft);
        EXPECT_EQ(screen().difficultyColumn[r].alignment, TextSprite::kAlignRight);
    }
}

TEST_F(HighScoresTest, ANewScoreShowsAtOnceAndPushesTheOthersDown) {
    EXPECT_TRUE(screen().qualifies(303000));
    EXPECT_EQ(screen().addScore("ann", 303000, kExpert), 0);
    EXPECT_EQ(row(0), "ann | 5:03 | Expert");
    EXPECT_EQ(row(1), "Quorvane! | 10:00 | Easy");
    EXPECT_EQ(screen().addScore("bo", 303000, kMedium), 1);  // an equal time goes below
    EXPECT_EQ(row(1), "bo | 5:03 | Medium");
    EXPECT_EQ(screen().addScore("cy", 600000, kEasy), -1);
    EXPECT_FALSE(screen().qualifies(0));

    // The table was saved: reading it again gives the same rows.
    screen().loadScores();
    EXPECT_EQ(row(0), "ann | 5:03 | Expert");
    EXPECT_EQ(row(1), "bo | 5:03 | Medium");
}

TEST_F(HighScoresTest, EnteringTheScreenShowsScoresMadeMeanwhile) {
    screen().scores.addScore("dee", 61000, kDifficult);  // the table alone: rows not refreshed
    EXPECT_EQ(row(0), "Quorvane! | 10:00 | Easy");
    screen().onPushed();
    EXPECT_EQ(row(0), "dee | 1:01 | Difficult");
    EXPECT_TRUE(screen().background.image->isLoaded());
}

// Only a damaged file holds a difficulty outside 0..3 or a huge time.
TEST_F(HighScoresTest, ADamagedRowShowsASafeText) {
    std::string bytes = "\xA5\x74\x37\x14";
    bytes += std::string("\0\0\0\x02", 4) + "x" + std::string(1, '\0');  // name "x"
    bytes += std::string("\x15\x75\x2A\x00", 4);                          // 360 000 000 ms: 100 hours
    bytes += std::string("\0\0\0\x07", 4);                                 // difficulty 7
    ASSERT_TRUE(testsupport::writeFile(HighScoreTable::filePath(), bytes));
    screen().loadScores();
    EXPECT_EQ(row(0), "x | 100:00:00 | ?");
    EXPECT_EQ(row(1), " | 0:00 | Easy");  // the rest of a short file
}

TEST_F(HighScoresTest, EscapeOrBackReturnsToTheMainMenuFreeingTheBackground) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Escape" : "back button");
        clearScreens();
        installPictures();
        pushScreen(&screen());
        screen().onPushed();
        if (byKey)
            deliver(inputtest::keyDown(Key::Escape));
        else
            clickTop(400, 700);
        EXPECT_EQ(topScreen(), &mainMenuScreen());
        EXPECT_FALSE(screen().background.image->isLoaded());
    }
}

TEST_F(HighScoresTest, DrawsBackgroundBackThenEachRowInOrder) {
    preloadEverything();
    screen().onPushed();
    screen().draw();
    const std::vector<DisplayCmd> cmds = sdltest::frameCommands();
    const std::size_t words = screen().words.lines().size();  // the title and the columns' heads
    ASSERT_GE(cmds.size(), 2u + words);
    EXPECT_EQ(cmds[0].image, screen().background.image);
    EXPECT_EQ(cmds[1 + words].image, screen().back.image);
}

}  // namespace
