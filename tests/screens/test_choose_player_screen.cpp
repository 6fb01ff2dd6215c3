// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "playerdata/player_statistics.h"
#include "screens/main_menu_screen.h"
#include "screens/player_menu_test_support.h"
#include "sudoku/player_games.h"
#include "sudoku/player_deals.h"
#include "test_support.h"

using namespace playermenutest;

namespace {

// Players ann in slot 0 (current) and bob in slot 2; rows 1, 3 and 4 free.
class ChoosePlayerScreenTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        // The question belongs to the shared screen, so one left open by an earlier test would
        // swallow this test's clicks.
        screen.deleteDialog.close(false);
        setPlayers({{0, "ann"}, {2, "bob"}}, 0);
        // setPlayers writes straight into the roster, so the rows have to be brought up to date by
        // hand.
        screen.refresh();
        show(screen);
    }

    // Rows are 90 pixels high, so 45 below the top is the middle.
    static int rowMiddle(int i) { return ChoosePlayerScreen::rowY(i) + 45; }
    void clickRow(int i) { sendClick(300, rowMiddle(i)); }
    // The end button is drawn from x = 826 and is 160 wide, so 900 falls inside it; the row click
    // at 300 stays well clear of it.
    void clickEndButton(int i) { sendClick(900, rowMiddle(i)); }
    // The delete question takes no input for its first 500 ms.
    void waitOutDeafTime() { screen.tick(1000, 501); }
    // The two answers stand side by side at the same height, so x alone decides between them.
    void answerDelete(bool yes) { sendClick(yes ? 350 : 670, 510); }

    // The picture drawn at the end of row i in one frame.
    std::string endPicture(int i) {
        sdltest::startFrame();
        screen.draw();
        for (const DisplayCmd& c : sdltest::frameCommands())
            if (c.image && c.x == 826 && c.y == ChoosePlayerScreen::rowY(i)) return c.image->path;
        return "";
    }

    ChoosePlayerScreen& screen = choosePlayerScreen();
    PlayerRoster& roster = playerRoster();
};

TEST_F(ChoosePlayerScreenTest, RowsShowWhoIsCurrentWhoExistsAndWhatIsFree) {
    struct Row {
        ButtonState row;
        const char* end;
        const char* name;
    };
    // The current player cannot be deleted, hence the disabled picture in the first row. A free
    // slot has nobody to pick, so its row is off and its end button offers to create.
    const Row rows[] = {
        {ButtonState::Up, ".i/menu/delete_off.png", "ann"}, {ButtonState::Off, ".i/menu/create_up.png", "empty"},
        {ButtonState::Up, ".i/menu/delete_up.png", "bob"},  {ButtonState::Off, ".i/menu/create_up.png", "empty"},
        {ButtonState::Off, ".i/menu/create_up.png", "empty"},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(screen.rowButton[i].state, rows[i].row);
        EXPECT_EQ(endPicture(i), rows[i].end);
        EXPECT_EQ(screen.nameText[i].text, rows[i].name);
        EXPECT_EQ(screen.nameText[i].getPosition(), Point(129, ChoosePlayerScreen::rowY(i) + 28));
    }
    EXPECT_EQ(screen.currentMark.getPosition(), Point(64, 186));
}

TEST_F(ChoosePlayerScreenTest, ClickingAnotherPlayersRowMakesItCurrent) {
    clickRow(2);
    EXPECT_EQ(roster.currentIndex(), 2);
    // Marks are 101 pixels apart, so row 2 has its mark at 186 + 202 = 388.
    EXPECT_EQ(screen.currentMark.getPosition(), Point(64, 388));
    EXPECT_EQ(screen.rowButton[2].state, ButtonState::Over);  // the pointer is still on it
    // The delete buttons trade roles: ann can now be deleted and bob, being current, cannot.
    EXPECT_EQ(endPicture(0), ".i/menu/delete_up.png");
    EXPECT_EQ(endPicture(2), ".i/menu/delete_off.png");
    EXPECT_EQ(topScreen(), &screen);
}

TEST_F(ChoosePlayerScreenTest, ClicksOnFreeRowsAndTheCurrentRowChangeNothing) {
    // Row 1 has no player to pick, and row 0 is already the current one.
    clickRow(1);
    clickRow(0);
    clickEndButton(0);  // the current player's delete button is disabled
    EXPECT_EQ(roster.currentIndex(), 0);
    EXPECT_FALSE(screen.deleteDialog.isOpen);
    // Reached directly, the buttons check the slot again and still count as handled.
    EXPECT_TRUE(screen.buttonClicked(screen.deleteButton[0]));
    EXPECT_TRUE(screen.buttonClicked(screen.createButton[0]));
    EXPECT_TRUE(screen.buttonClicked(screen.rowButton[1]));
    EXPECT_TRUE(screen.buttonClicked(screen.deleteButton[1]));
    EXPECT_TRUE(screen.buttonClicked(screen.createButton[2]));
    EXPECT_EQ(roster.currentIndex(), 0);
    EXPECT_FALSE(screen.deleteDialog.isOpen);
    EXPECT_FALSE(enterNameDialog().isOpen);
    EXPECT_TRUE(roster.profile(1).isEmpty);
    EXPECT_FALSE(roster.profile(2).isEmpty);
    // This button belongs to the dialog and not to the rows, so the screen reports it as not
    // handled, unlike the refused clicks above.
    EXPECT_FALSE(screen.buttonClicked(screen.deleteDialog.yesButton));
}

// The arrows walk the rows and the end buttons in use; Return picks.
TEST_F(ChoosePlayerScreenTest, TheKeyboardPicksACreatesAndDeletesPlayers) {
    const struct {
        int sym;
        ButtonSprite* focused;
    } steps[] = {
        {Key::Down, &screen.rowButton[0]},     // ann, current: no delete button
        {Key::Down, &screen.createButton[1]},  // a free row: its create button only
        {Key::Down, &screen.rowButton[2]},
        {Key::Down, &screen.deleteButton[2]},
        {Key::Up, &screen.rowButton[2]},
    };
    for (const auto& s : steps) {
        sendKey(s.sym);
        EXPECT_EQ(s.focused->state, ButtonState::Over) << s.focused - &screen.rowButton[0];
    }
    sendKey(Key::Return);
    EXPECT_EQ(roster.currentIndex(), 2);
    EXPECT_EQ(screen.rowButton[2].state, ButtonState::Over);  // still focused
    EXPECT_EQ(screen.currentMark.getPosition(), Point(64, 388));
    // Up to the free row's create button: Return asks for a name.
    sendKey(Key::Up);
    sendKey(Key::Space);
    ASSERT_TRUE(enterNameDialog().isOpen);
    sendText("cy");
    sendKey(Key::Return);
    EXPECT_FALSE(enterNameDialog().isOpen);
    EXPECT_EQ(roster.currentIndex(), 1);
    EXPECT_EQ(roster.profile(1).name, "cy");
    // Shift+Tab from nothing comes to back, at the end.
    send(inputtest::motion(5, 5));
    InputEvent backTab = key(Key::Tab);
    backTab.mods = Mod::Shift;
    send(backTab);
    EXPECT_EQ(screen.back.state, ButtonState::Over);
    sendKey(Key::Return);
    EXPECT_EQ(topScreen(), &mainMenuScreen());
}

TEST_F(ChoosePlayerScreenTest, DeletingAPlayerAsksFirst) {
    // The refusal comes first, because bob must still be there for the second round.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        clickEndButton(2);
        ASSERT_TRUE(screen.deleteDialog.isOpen);
        EXPECT_EQ(screen.deleteIndex, 2);
        EXPECT_EQ(screen.deleteDialog.playerName.text, "bob");  // the question names its player
        // While the question is open the rows get nothing.
        clickRow(2);
        // Had the click got through to the list, bob would be current now.
        EXPECT_EQ(roster.currentIndex(), 0);
        // One tick of 501 ms takes the question just past its 500 ms; without it the answer would
        // be ignored and the dialog would stay open.
        waitOutDeafTime();
        answerDelete(yes);
        EXPECT_FALSE(screen.deleteDialog.isOpen);
        EXPECT_EQ(roster.profile(2).isEmpty, yes);
        EXPECT_EQ(screen.nameText[2].text, yes ? "empty" : "bob");
        if (yes) {
            EXPECT_EQ(endPicture(2), ".i/menu/create_up.png");
        } else {
            EXPECT_TRUE(screen.deleteButton[2].isEnabled());  // still lit: the pointer never left it
        }
        EXPECT_EQ(screen.rowButton[2].state, yes ? ButtonState::Off : ButtonState::Up);
    }
}

TEST_F(ChoosePlayerScreenTest, DeletingAPlayerDeletesTheirGameAndNoOneElses) {
    // Ann's game is kept as well, to show that deleting slot 2 leaves other slots alone.
    playerGames().keep(0, SavedGame());
    playerGames().keep(2, SavedGame());
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        clickEndButton(2);
        waitOutDeafTime();
        answerDelete(yes);
        EXPECT_EQ(playerGames().has(2), !yes);
        // The flag in the profile must agree with the store: still set after the refusal, cleared
        // once the game is gone.
        EXPECT_EQ(roster.profile(2).inProgress, !yes);
        EXPECT_TRUE(playerGames().has(0));
    }
    // The game store outlives the test, so ann's game would otherwise turn up in later ones.
    playerGames().dropAll();
}

TEST_F(ChoosePlayerScreenTest, DeletingAPlayerDeletesTheirDealAndStatisticsOnly) {
    playerDeals().next(0, 1, 50);
    playerDeals().next(2, 1, 50);
    statisticsFiles().noteStarted(0, 1);
    statisticsFiles().noteStarted(2, 1);
    clickEndButton(2);
    waitOutDeafTime();
    answerDelete(true);
    EXPECT_TRUE(testsupport::readFile(PlayerDeals::filePath(2)).empty());
    EXPECT_FALSE(testsupport::readFile(PlayerDeals::filePath(0)).empty());
    EXPECT_TRUE(testsupport::readFile(StatisticsFiles::filePath(2)).empty());
    EXPECT_EQ(statisticsFiles().load(0).byDifficulty[1].started, 1u);
}

// A free slot's leftovers (its profile set aside as damaged, say) are not
// the new player's.
TEST_F(ChoosePlayerScreenTest, ANewPlayerStartsWithoutTheSlotsOldDealAndStatistics) {
    playerDeals().next(3, 1, 50);
    statisticsFiles().noteStarted(3, 1);
    clickEndButton(3);
    ASSERT_TRUE(enterNameDialog().isOpen);
    sendText("dee");
    sendKey(Key::Return);
    ASSERT_EQ(roster.currentIndex(), 3);
    EXPECT_TRUE(testsupport::readFile(PlayerDeals::filePath(3)).empty());
    EXPECT_EQ(statisticsFiles().load(3).byDifficulty[1].started, 0u);
}

TEST_F(ChoosePlayerScreenTest, CreatingAPlayerAsksForTheNameAndTheNameMakesThePlayer) {
    enterNameDialog().text.text = "old text";
    clickEndButton(3);
    ASSERT_TRUE(enterNameDialog().isOpen);
    EXPECT_EQ(enterNameDialog().text.text, "");
    EXPECT_EQ(roster.currentIndex(), 0);  // nobody new until the name is given

    clickRow(2);  // the dialog is modal
    EXPECT_EQ(roster.currentIndex(), 0);
    sendText("cid  ");
    sendKey(Key::Return);
    EXPECT_FALSE(enterNameDialog().isOpen);
    EXPECT_EQ(roster.currentIndex(), 3);
    EXPECT_FALSE(roster.profile(3).isEmpty);
    EXPECT_EQ(roster.profile(3).name, "cid");  // the spaces it ended in dropped
    EXPECT_EQ(screen.nameText[3].text, "cid");
    EXPECT_EQ(screen.currentMark.getPosition(), Point(64, 186 + 3 * 101));
    EXPECT_EQ(mainMenuScreen().welcome.text, "Welcome, cid! If this is not you, click here.");
    EXPECT_EQ(topScreen(), &screen);
}

TEST_F(ChoosePlayerScreenTest, EscapeInTheNameDialogCancelsTheCreation) {
    for (const char* typed : {"", "dee"}) {
        SCOPED_TRACE(typed);
        clickEndButton(4);
        sendText(typed);
        sendKey(Key::Escape);
        EXPECT_FALSE(enterNameDialog().isOpen);
        EXPECT_EQ(topScreen(), &screen);  // the Escape went to the dialog only
        EXPECT_EQ(roster.currentIndex(), 0);
        EXPECT_TRUE(roster.profile(4).isEmpty);
        EXPECT_EQ(roster.profile(4).name, "empty");
        EXPECT_EQ(screen.nameText[4].text, "empty");
        EXPECT_EQ(endPicture(4), ".i/menu/create_up.png");  // the slot is free to create again
        EXPECT_EQ(mainMenuScreen().welcome.text, "Welcome, ann! If this is not you, click here.");
    }
}

TEST_F(ChoosePlayerScreenTest, TheNameDialogIsDrawnOverTheRows) {
    clickEndButton(1);
    sdltest::startFrame();
    screen.draw();
    const auto cmds = sdltest::frameCommands();
    // The dialog's Enter button and its caption come last.
    ASSERT_GE(cmds.size(), 2u);
    ASSERT_NE(cmds[cmds.size() - 2].image, nullptr);
    EXPECT_EQ(cmds[cmds.size() - 2].image->path, ".i/menu/popup_enter_off.png");
}

TEST_F(ChoosePlayerScreenTest, LeavingFreesTheRowPicturesButNotBack) {
    sendKey(Key::Escape);
    EXPECT_EQ(topScreen(), &mainMenuScreen());
    EXPECT_FALSE(imageCache().getLazy(".i/menu/player_up.png")->isLoaded());
    EXPECT_FALSE(imageCache().getLazy(".i/menu/chooseplayer_bg.jpg")->isLoaded());
    EXPECT_TRUE(imageCache().getLazy(".i/menu/mainmenu_up.png")->isLoaded());
}

}  // namespace
