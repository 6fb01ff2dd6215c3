// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics screen: the current player's figures from their file, the
// run of days, and the ways on.
#include <gtest/gtest.h>

#include <string>

#include "playerdata/player_statistics.h"
#include "screens/menu_test_support.h"

using namespace menutest;

namespace {

// Each test starts with the user data folder removed, so no figures left by an earlier run can
// show. Figures reach the table in two ways: show() with a statistics object and a day number, or
// onPushed(), which reads the current player's file.
class StatisticsTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder));
        pushScreen(&screen());
    }
    static StatisticsScreen& screen() { return statisticsScreen(); }
    // Joins one difficulty's cells from top to bottom with single spaces, so a whole column
    // compares as one string.
    static std::string column(int d) {
        std::string out;
        for (int r = 0; r < StatisticsScreen::kRowCount; ++r) out += (r ? " " : "") + screen().figures[r][d].text;
        return out;
    }
};

// Easy has two starts noted but three solves and one abandon, and the table shows 4 started;
// Expert shows 1 from an abandon alone. Of 300, 200 and 250 seconds the best is 3:20 and the
// median 4:10. Days 20800 and 20801 make a run of 2, the second solve on 20801 adding nothing.
TEST_F(StatisticsTest, TheTableShowsEachDifficultysFiguresAndDashesForTimesNotMade) {
    PlayerStatistics stats;
    stats.start(kEasy);
    stats.start(kEasy);
    stats.abandon(kEasy, 2);
    stats.solve(kEasy, 300000, 1, 20800);
    stats.solve(kEasy, 200000, 0, 20801);
    stats.solve(kEasy, 250000, 0, 20801);
    stats.abandon(kExpert, 0);
    screen().show(stats, 20801);
    // started, solved, abandoned, hints, best, median, last
    EXPECT_EQ(column(kEasy), "4 3 1 3 3:20 4:10 4:10");
    EXPECT_EQ(column(kMedium), "0 0 0 0 – – –");
    EXPECT_EQ(column(kExpert), "1 0 1 0 – – –");
    EXPECT_EQ(screen().streakLine.text, "Days in a row with a solve: 2    Longest run: 2");
    // Two days later the run is over; the longest stays.
    screen().show(stats, 20803);
    EXPECT_EQ(screen().streakLine.text, "Days in a row with a solve: 0    Longest run: 2");
    screen().show(PlayerStatistics(), 20803);
    EXPECT_EQ(screen().streakLine.text, "Solve a puzzle to start a run of days.");
}

TEST_F(StatisticsTest, EnteringTheScreenReadsTheCurrentPlayersFile) {
    statisticsFiles().noteStarted(0, kDifficult);
    statisticsFiles().noteSolved(0, kDifficult, 61000, 0, today());
    statisticsFiles().noteStarted(1, kEasy);  // another player's
    // SetUp pushed the screen before these games were noted, so entering is repeated by hand to
    // read them.
    screen().onPushed();
    EXPECT_EQ(column(kDifficult), "1 1 0 0 1:01 1:01 1:01");
    EXPECT_EQ(column(kEasy), "0 0 0 0 – – –");
    EXPECT_EQ(screen().streakLine.text, "Days in a row with a solve: 1    Longest run: 1");
    EXPECT_TRUE(screen().background.image->isLoaded());
}

// Way 0 is Escape, 1 and 2 are clicks at x 300 and 720. Each way must also free the background
// picture.
TEST_F(StatisticsTest, EscapeAndTheButtonsLeadOn) {
    const struct {
        int way;
        TDE* next;
    } cases[] = {{0, &mainMenuScreen()}, {1, &mainMenuScreen()}, {2, &highScoresScreen()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        clearScreens();
        installPictures();
        pushScreen(&screen());
        screen().onPushed();
        if (c.way == 0)
            deliver(inputtest::keyDown(Key::Escape));
        else
            clickTop(c.way == 1 ? 300 : 720, 710);
        EXPECT_EQ(topScreen(), c.next);
        EXPECT_FALSE(screen().background.image->isLoaded());
    }
}

}  // namespace
