// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame screen: a table per difficulty under four tabs, rows as
// the tables hold them (empty rows empty), refreshed on entry and after each
// new score, and the ways on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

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
        screen().onPushed();
    }
    static HighScoresScreen& screen() { return highScoresScreen(); }
    static std::string row(int r) {
        return screen().nameColumn[r].text + " | " + screen().timeColumn[r].text + " | " + screen().dateColumn[r].text;
    }
};

TEST_F(HighScoresTest, AFreshInstallationShowsEmptyRowsAtEveryDifficulty) {
    for (int d = 0; d < kDifficultyCount; ++d) {
        screen().showDifficulty(d);
        for (int r = 0; r < HighScoresScreen::kRows; ++r) EXPECT_EQ(row(r), " |  | ") << d << " " << r;
    }
}

// The rows of an old shared table, made-up rows and all, go to their tables.
TEST_F(HighScoresTest, TheOldSharedTableShowsUnderItsDifficulties) {
    HighScoreTable old;
    old.loadScores();  // the ten made-up rows
    old.addScore("ann", 303000, kExpert);
    old.addScore("bo", 400000, kEasy);
    screen().loadScores();
    screen().showDifficulty(kExpert);
    EXPECT_EQ(row(0), "ann | 5:03 | ");  // no day was kept then
    EXPECT_EQ(row(1), " |  | ");
    screen().showDifficulty(kEasy);
    EXPECT_EQ(row(0), "bo | 6:40 | ");
    EXPECT_EQ(row(1), " |  | ");  // no "Quorvane!"
}

TEST_F(HighScoresTest, RowsStandInThreeColumnsThirtyEightPixelsApart) {
    for (int r : {0, 1, 9}) {
        const int y = HighScoresScreen::kFirstRowY + 5 + 38 * r;
        EXPECT_EQ(screen().nameColumn[r].getPosition(), Point(150, y));
        EXPECT_EQ(screen().timeColumn[r].getPosition(), Point(520, y));
        EXPECT_EQ(screen().dateColumn[r].getPosition(), Point(872, y));
        EXPECT_EQ(screen().dateColumn[r].alignment, TextSprite::kAlignRight);
    }
}

TEST_F(HighScoresTest, ANewScoreShowsItsTableAtOnceWithItsDay) {
    screen().showDifficulty(kEasy);
    EXPECT_TRUE(screen().qualifies(kExpert, 303000));
    EXPECT_EQ(screen().addScore(kExpert, "ann", 303000, 20821), 0);  // 2027-01-03
    EXPECT_EQ(screen().shownDifficulty(), kExpert);
    EXPECT_EQ(row(0), "ann | 5:03 | 2027-01-03");
    EXPECT_EQ(screen().addScore(kExpert, "bo", 303000, 20822), 1);  // an equal time goes below
    EXPECT_EQ(row(1), "bo | 5:03 | 2027-01-04");
    EXPECT_FALSE(screen().qualifies(kExpert, 0));
    EXPECT_FALSE(screen().qualifies(4, 1000));

    // Saved: reading the tables again gives the same rows.
    screen().loadScores();
    EXPECT_EQ(row(0), "ann | 5:03 | 2027-01-03");
    screen().showDifficulty(kMedium);
    EXPECT_EQ(row(0), " |  | ");
}

TEST_F(HighScoresTest, TheTabsTurnByClickAndByKeyAndTheChosenOneIsLit) {
    screen().hall.add(kDifficult, "dee", 61000, 20000);
    clickTop(518 + 95, 120 + 25);  // the third tab
    EXPECT_EQ(screen().shownDifficulty(), kDifficult);
    EXPECT_EQ(row(0), "dee | 1:01 | 2024-10-04");
    const Image* lit = screen().tabs[kDifficult].images[static_cast<int>(ButtonState::Up)];
    EXPECT_NE(lit, screen().tabs[kEasy].images[static_cast<int>(ButtonState::Up)]);
    const struct {
        int key;
        int shown;
    } cases[] = {{Key::Right, kExpert}, {Key::Right, kEasy}, {Key::Left, kExpert}, {Key::PageUp, kDifficult},
                 {Key::PageDown, kExpert}};
    for (const auto& c : cases) {
        deliver(inputtest::keyDown(c.key));
        EXPECT_EQ(screen().shownDifficulty(), c.shown) << c.key;
    }
    EXPECT_EQ(screen().tabs[kExpert].images[static_cast<int>(ButtonState::Up)], lit);
}

// The screen opens with Main menu focused, so Return leaves at once; a focus
// on a tab goes along as the arrows turn them, and shows on the chosen tab.
TEST_F(HighScoresTest, TheFocusOpensOnMainMenuAndFollowsTheTabs) {
    screen().settleAt(Point(0, 0));
    const auto lit = [] {
        std::vector<const ButtonSprite*> on;
        for (const ButtonSprite& tab : screen().tabs)
            if (tab.state == ButtonState::Over) on.push_back(&tab);
        for (const ButtonSprite* b : {&screen().back, &screen().toStatistics})
            if (b->state == ButtonState::Over) on.push_back(b);
        return on;
    };
    EXPECT_EQ(lit(), std::vector<const ButtonSprite*>{&screen().back});
    deliver(inputtest::keyDown(Key::Tab));
    deliver(inputtest::keyDown(Key::Tab));  // past Statistics to the first tab
    EXPECT_EQ(lit(), std::vector<const ButtonSprite*>{&screen().tabs[kEasy]});
    deliver(inputtest::keyDown(Key::Right));
    EXPECT_EQ(screen().shownDifficulty(), kMedium);
    EXPECT_EQ(lit(), std::vector<const ButtonSprite*>{&screen().tabs[kMedium]});
    EXPECT_NE(screen().tabs[kMedium].glow, nullptr);  // the focus shows on the lit plate
    deliver(inputtest::keyDown(Key::Return));
    EXPECT_EQ(screen().shownDifficulty(), kMedium);
    EXPECT_EQ(topScreen(), &screen());
    // With the focus on a button at the foot, the arrows turn the tabs alone.
    deliver(inputtest::keyDown(Key::Tab, Mod::Shift));
    deliver(inputtest::keyDown(Key::Tab, Mod::Shift));  // back past the first tab to Statistics
    deliver(inputtest::keyDown(Key::Left));
    EXPECT_EQ(screen().shownDifficulty(), kEasy);
    EXPECT_EQ(lit(), std::vector<const ButtonSprite*>{&screen().toStatistics});
    deliver(inputtest::keyDown(Key::Return));
    EXPECT_EQ(topScreen(), &statisticsScreen());
}

TEST_F(HighScoresTest, EnteringTheScreenShowsTheCurrentPlayersDifficultyAndScoresMadeMeanwhile) {
    screen().hall.add(kDifficult, "dee", 61000, 20000);  // the table alone: rows not refreshed
    playerRoster().current().difficulty = kDifficult;
    screen().onPushed();
    EXPECT_EQ(screen().shownDifficulty(), kDifficult);
    EXPECT_EQ(row(0), "dee | 1:01 | 2024-10-04");
    EXPECT_TRUE(screen().background.image->isLoaded());
}

TEST_F(HighScoresTest, EscapeOrBackReturnsToTheMainMenuFreeingTheBackgroundAndStatisticsLeadsOn) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        clearScreens();
        installPictures();
        pushScreen(&screen());
        screen().onPushed();
        if (way == 0)
            deliver(inputtest::keyDown(Key::Escape));
        else if (way == 1)
            clickTop(300, 710);
        else
            clickTop(720, 710);
        EXPECT_EQ(topScreen(), way == 2 ? static_cast<TDE*>(&statisticsScreen()) : &mainMenuScreen());
        EXPECT_FALSE(screen().background.image->isLoaded());
    }
}

TEST_F(HighScoresTest, DrawsBackgroundTabsAndButtonsThenTheRows) {
    preloadEverything();
    screen().onPushed();
    screen().draw();
    const std::vector<DisplayCmd> cmds = sdltest::frameCommands();
    const std::size_t words = screen().words.lines().size();  // the title and the columns' heads
    ASSERT_GE(cmds.size(), 2u + words);
    EXPECT_EQ(cmds[0].image, screen().background.image);
    EXPECT_EQ(cmds[1 + words].image, screen().tabs[0].image);
}

}  // namespace
