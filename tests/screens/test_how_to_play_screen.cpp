// SPDX-License-Identifier: GPL-3.0-or-later
// The how-to-play screen in both of its uses (help from the main menu, the
// way into a game) and the paged viewer underneath it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "playerdata/player_profile.h"
#include "screens/menu_test_support.h"
#include "screens/play_screen.h"

using namespace menutest;

namespace {

// Drives the global how-to-play screen with simulated keys and clicks, then tests the paged viewer
// class on its own, with pages that only count their loads and unloads. The screen tests go in
// through enter() and afterwards read the screen's public state, the top of the screen stack, the
// current player's profile and slot 0's file. The screen is one shared object, so what an earlier
// entry left on it is still there at the next. The paging tests need no fixture: each builds its
// own viewer and calls or clicks it directly.
class HowToPlayTest : public MenuScreenTest {
protected:
    // The destination is set before the push, so the screen already knows where it leads when it
    // is shown.
    void enter(TDE* next) {
        clearScreens();
        installPictures();
        screen().setNextScreen(next);
        pushScreen(&screen());
    }
    static HowToPlayScreen& screen() { return howToPlayScreen(); }
    static std::vector<std::string> leavePictures() {
        std::vector<std::string> paths;
        // Read in index order, which the expected lists below follow as up, over, down.
        for (int s = 0; s < 3; ++s) paths.push_back(screen().leaveButton.images[s]->path);
        return paths;
    }
    // The showHowToPlay flag in slot 0's file; -1 when there is no file.
    static int savedShowHowToPlay() {
        std::FILE* in = std::fopen(PlayerRoster::filePath(0).c_str(), "rb");
        // -1 stays apart from 0, so a test can tell "never saved" from "saved as off".
        if (!in) return -1;
        PlayerProfile p;
        p.read(in);
        std::fclose(in);
        return p.showHowToPlay ? 1 : 0;
    }
};

TEST_F(HowToPlayTest, TheLeaveButtonNamesWhereItLeadsAndEscapeGoesTheSameWay) {
    const std::vector<std::string> mainMenu = {".i/menu/mainmenu_up.png", ".i/menu/mainmenu_over.png",
                                               ".i/menu/mainmenu_down.png"};
    const std::vector<std::string> toGame = {".i/menu/continue_up.png", ".i/menu/continue_over.png",
                                             ".i/menu/continue_down.png"};
    struct Case {
        TDE* next;
        bool byKey;
        // A reference, so the two lists above must outlive the table of cases.
        const std::vector<std::string>& pictures;
    };
    // The order matters: the last row enters for the menu after two entries for the game, so
    // pictures kept from the earlier entry would fail it.
    const Case cases[] = {
        {&mainMenuScreen(), true, mainMenu},
        {&mainMenuScreen(), false, mainMenu},
        {&playScreen(), true, toGame},
        {&playScreen(), false, toGame},
        {&mainMenuScreen(), true, mainMenu},  // and back again after a game
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.next == &playScreen() ? "to the game" : "to the menu") +
                     (c.byKey ? " by Escape" : " by the button"));
        enter(c.next);
        EXPECT_EQ(leavePictures(), c.pictures);
        EXPECT_EQ(screen().leaveButton.state, ButtonState::Over);  // it opens focused
        EXPECT_TRUE(screen().leaveButton.images[0]->isLoaded());
        if (c.byKey)
            deliver(inputtest::keyDown(Key::Escape));
        else
            clickTop(512, 700);
        EXPECT_EQ(topScreen(), c.next);
    }
}

TEST_F(HowToPlayTest, TheBoxShowsThePlayersChoiceAndLeavingStoresAndSavesIt) {
    // Entering once with each value shows that the box is set from the profile on every entry, not
    // left as it was.
    playerRoster().current().showHowToPlay = false;
    enter(&mainMenuScreen());
    EXPECT_FALSE(screen().showCheckbox.checked);
    playerRoster().current().showHowToPlay = true;
    enter(&mainMenuScreen());
    EXPECT_TRUE(screen().showCheckbox.checked);
    EXPECT_EQ(screen().showCheckbox.image, screen().showCheckbox.checkedImage);

    // The point (263, 732) lies well to the right of the box but still inside the area that
    // toggles.
    clickTop(13 + 250, 692 + 40);  // on the caption beside the box
    EXPECT_FALSE(screen().showCheckbox.checked);
    EXPECT_EQ(screen().showCheckbox.image, nullptr);  // the page shows the empty box
    EXPECT_TRUE(playerRoster().current().showHowToPlay);  // only leaving counts
    EXPECT_EQ(savedShowHowToPlay(), -1);

    // Leaving is what copies the unchecked box into the profile and writes the file: the flag goes
    // from true to false, and the file from missing (-1) to 0.
    deliver(inputtest::keyDown(Key::Escape));
    EXPECT_FALSE(playerRoster().current().showHowToPlay);
    EXPECT_EQ(savedShowHowToPlay(), 0);
    EXPECT_FALSE(screen().page()->image->isLoaded());
}

TEST_F(HowToPlayTest, OnlyTheBoxAndItsCaptionToggle) {
    enter(&mainMenuScreen());
    // The points sit on the edges of the area: x from 13 to 283 and y from 692 to 745 toggle,
    // while 12, 284, 691 and 746, one pixel outside, do not.
    const struct {
        int x, y;
        bool toggles;
    } clicks[] = {{13, 692, true}, {13 + 270, 692 + 53, true}, {13 + 271, 700, false}, {12, 700, false},
                  {100, 692 + 54, false}, {100, 691, false}};
    for (const auto& c : clicks) {
        // Each click is judged against the state just before it, because the toggles add up: the
        // first two rows flip the box and flip it back.
        const bool before = screen().showCheckbox.checked;
        clickTop(c.x, c.y);
        EXPECT_EQ(screen().showCheckbox.checked != before, c.toggles) << c.x << ", " << c.y;
    }
}

TEST_F(HowToPlayTest, TheKeyboardReachesTheBoxAfterTheLeaveButton) {
    playerRoster().current().showHowToPlay = true;
    enter(&mainMenuScreen());
    EXPECT_EQ(screen().leaveButton.state, ButtonState::Over);  // focused as it opens
    deliver(inputtest::keyDown(Key::Tab));
    EXPECT_TRUE(screen().showCheckbox.focused);
    EXPECT_EQ(screen().leaveButton.state, ButtonState::Up);
    // The box starts checked; Space clears it, Return checks it, the second Space clears it again,
    // and Escape then stores false.
    deliver(inputtest::keyDown(Key::Space));
    EXPECT_FALSE(screen().showCheckbox.checked);
    deliver(inputtest::keyDown(Key::Return));
    EXPECT_TRUE(screen().showCheckbox.checked);
    EXPECT_EQ(topScreen(), &screen());  // Return on the box stays here
    deliver(inputtest::keyDown(Key::Space));
    deliver(inputtest::keyDown(Key::Escape));
    EXPECT_FALSE(playerRoster().current().showHowToPlay);
}

TEST_F(HowToPlayTest, ReturnLeavesAtOnce) {
    // The casts give both elements one type; a braced list of two different pointer types would
    // not compile here.
    for (TDE* next : {static_cast<TDE*>(&mainMenuScreen()), static_cast<TDE*>(&playScreen())}) {
        enter(next);
        deliver(inputtest::keyDown(Key::Return));
        EXPECT_NE(topScreen(), &screen());
    }
}

TEST_F(HowToPlayTest, HasOnePageWhosePictureComesAndGoesWithTheScreen) {
    enter(&mainMenuScreen());
    ASSERT_EQ(screen().pageCount(), 1u);
    EXPECT_EQ(screen().page()->image->path, HowToPlayScreen::kPagePath);
    EXPECT_TRUE(screen().page()->image->isLoaded());
    screen().draw();
    const std::vector<DisplayCmd> cmds = sdltest::frameCommands();
    // page, its words (title, box's caption, rules), leave button and its
    // caption, box: no page buttons
    const std::size_t words = screen().words.lines().size() + screen().rules.lines().size();
    // An assertion that stops the test, since the lines below index the first and last commands.
    // The box has a picture only while checked, so the count relies on the player's choice being
    // on at entry.
    ASSERT_EQ(cmds.size(), 1u + words + 3u);
    EXPECT_EQ(cmds[0].image, screen().page()->image);
    const DisplayCmd& box = cmds.back();
    EXPECT_EQ(box.image, screen().showCheckbox.checkedImage);
    EXPECT_EQ(box.x, 13);
    EXPECT_EQ(box.y, 692);
}

// ---- the paged viewer ----------------------------------------------------------

struct CountingPage : Sprite {
    void loadImage() override { ++loads; }
    void unloadImage() override { ++unloads; }
    int loads = 0;
    int unloads = 0;
};

struct ThreePages : HowToPlayBase {
    ThreePages() {
        // Pages go straight into the vector without being shown, so their counts are still zero
        // when a test begins, with page 0 as the current one.
        for (int i = 0; i < 3; ++i) {
            counted.push_back(new CountingPage);
            pages.push_back(counted.back());
        }
    }
    std::vector<CountingPage*> counted;  // the same pages, owned by the base
};

TEST(HowToPlayBasePaging, PagesStepAndWrapAsAllowed) {
    // With wrapping, forward from 2 gives 0 and back from 0 gives 2; without it, both ends stay
    // where they are.
    const struct {
        bool wrap;
        int from;
        bool forward;
        int to;
    } cases[] = {{true, 0, true, 1},  {true, 2, true, 0},  {true, 0, false, 2},  {true, 1, false, 0},
                 {false, 2, true, 2}, {false, 0, false, 0}, {false, 1, true, 2}, {false, 1, false, 0}};
    for (const auto& c : cases) {
        ThreePages viewer;
        viewer.setWrapAround(c.wrap);
        viewer.showPage(c.from);
        if (c.forward)
            viewer.nextPage();
        else
            viewer.previousPage();
        EXPECT_EQ(viewer.currentPage(), c.to) << c.from << (c.forward ? " forward" : " back") << " wrap " << c.wrap;
    }
}

TEST(HowToPlayBasePaging, ShowingAPageFreesTheOldPictureAndLoadsTheNew) {
    ThreePages viewer;
    viewer.showPage(0);  // already shown: nothing happens
    EXPECT_EQ(viewer.counted[0]->unloads, 0);
    EXPECT_EQ(viewer.counted[0]->loads, 0);
    viewer.showPage(2);
    EXPECT_EQ(viewer.counted[0]->unloads, 1);
    EXPECT_EQ(viewer.counted[2]->loads, 1);
    // Neither count ever goes down, so a sum of 0 means page 1, skipped on the way from 0 to 2,
    // was not touched at all.
    EXPECT_EQ(viewer.counted[1]->loads + viewer.counted[1]->unloads, 0);
}

TEST(HowToPlayBasePaging, PageButtonsAreEnabledWherePagingCanGo) {
    ThreePages viewer;
    const struct {
        bool wrap;
        int page;
        bool prev, next;
    } cases[] = {{false, 0, false, true}, {false, 1, true, true}, {false, 2, true, false}, {true, 0, true, true},
                 {true, 2, true, true}};
    for (const auto& c : cases) {
        // One viewer serves all the rows, so the wrap setting and page are both set again before
        // the buttons are refreshed and read.
        viewer.setWrapAround(c.wrap);
        viewer.showPage(c.page);
        viewer.refreshControls();
        EXPECT_EQ(viewer.prevButton.isEnabled(), c.prev) << c.page << " wrap " << c.wrap;
        EXPECT_EQ(viewer.nextButton.isEnabled(), c.next) << c.page << " wrap " << c.wrap;
    }
}

TEST(HowToPlayBasePaging, ThePageButtonsTakePartFromTwoPagesOn) {
    Image* picture = dialogtest::fakePicture("test/page_button.png", 50, 50);
    ThreePages viewer;
    for (ButtonSprite* b : {&viewer.prevButton, &viewer.nextButton}) {
        // Every state gets the same 50 by 50 picture. With the buttons at x 0 and 100, a click at
        // 10 falls on the previous button and one at 110 on the next.
        for (Image*& i : b->images) i = picture;
        b->setState(ButtonState::Up);
    }
    viewer.prevButton.setPosition(0, 0);
    viewer.nextButton.setPosition(100, 0);
    EXPECT_TRUE(dialogtest::click(viewer, 110, 10));
    EXPECT_EQ(viewer.currentPage(), 1);
    EXPECT_TRUE(dialogtest::click(viewer, 10, 10));
    EXPECT_EQ(viewer.currentPage(), 0);

    // Removes pages 2 and 1 and leaves page 0, the current one. The viewer owns its pages through
    // plain pointers, so each is deleted before it is popped; counted still holds the old pointers
    // and must not be used after this.
    for (int i = 0; i < 2; ++i) {
        delete viewer.pages.back();
        viewer.pages.pop_back();
    }
    EXPECT_FALSE(dialogtest::click(viewer, 110, 10));  // one page: the button is not asked
    EXPECT_EQ(viewer.currentPage(), 0);
}

TEST(HowToPlayBasePaging, LeavingWithoutADestinationStaysPut) {
    clearScreens();
    ThreePages viewer;
    pushScreen(&viewer);
    viewer.leave();
    EXPECT_EQ(topScreen(), &viewer);
    // The viewer is a local object, so it must be off the stack before it is destroyed at the end
    // of the test.
    clearScreens();
}

}  // namespace
