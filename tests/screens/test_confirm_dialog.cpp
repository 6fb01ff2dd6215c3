// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "render/image_cache.h"
#include "screens/delete_dialog.h"
#include "screens/dialog_support.h"
#include "screens/dialog_test_support.h"
#include "screens/quit_dialog.h"

using namespace dialogtest;

namespace {

// Quit pictures: a 600x400 panel at (120, 162) and two 180x60 buttons at
// (202, 466) and (523, 466), so (150, 200) is panel outside both buttons.
class QuitDialogTest : public ::testing::Test {
protected:
    // The fakes are made before load, so the dialog picks them up from the cache under the paths
    // it asks for. The frame is restarted last, leaving each test an empty command list.
    void SetUp() override {
        for (const char* p : {".i/menu/popup_quit_up.png", ".i/menu/popup_quit_over.png", ".i/menu/popup_quit_down.png",
                              ".i/menu/popup_cancel_up.png", ".i/menu/popup_cancel_over.png",
                              ".i/menu/popup_cancel_down.png", ".i/menu/popup_glow.png"})
            fakePicture(p, 180, 60);
        fakePicture(".i/menu/popup_quit_bg.png", 600, 400);
        dialog.load(imageCache());
        startFrame();
    }
    void TearDown() override { startFrame(); }

    // Opens the dialog and lets `ms` pass in 10 ms ticks (plus a remainder).
    void openFor(std::uint32_t ms) {
        // Time counts from this call. 501 ms becomes fifty ticks of 10 and one of 1, so the total
        // is exact; 0 ms gives no tick at all.
        dialog.open();
        std::uint32_t now = 1000;
        for (; ms >= 10; ms -= 10) dialog.tick(now += 10, 10);
        if (ms > 0) dialog.tick(now += ms, ms);
    }

    // Declared before the dialog, so it is built first and destroyed last.
    NoMissingPictures guard;
    QuitDialog dialog;
};

TEST_F(QuitDialogTest, KeysAnswerOnlyAfterTheFirstHalfSecond) {
    struct Case {
        int sym;
        std::uint32_t after;
        bool used;
        bool answer;
    };
    // The limit is exclusive here too: Return is ignored at 500 ms and answers at 501. Escape
    // counts as used but answers no, and a key with no meaning here is left unused however late it
    // comes.
    const Case cases[] = {
        {Key::Return, 400, false, false},  {Key::Return, 500, false, false}, {Key::Return, 501, true, true},
        {Key::Return, 600, true, true},    {Key::Space, 600, true, true},    {Key::KeypadEnter, 600, true, true},
        {Key::Escape, 600, true, false},   {Key::Escape, 0, false, false},   {'a', 600, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.sym) + " after " + std::to_string(c.after) + " ms");
        openFor(c.after);
        InputEvent e = key(c.sym);
        EXPECT_EQ(dialog.handleEvent(e), c.used);
        // A used key is an answer, and an answer closes the dialog, so the two flags are
        // opposites.
        EXPECT_EQ(dialog.isOpen, !c.used);
        EXPECT_EQ(dialog.result, c.answer);
        // Closes the dialog where the key was ignored, so that the next case opens it anew.
        dialog.close(false);
    }
}

TEST_F(QuitDialogTest, ButtonsAnswerAndThePanelAloneDoesNothing) {
    openFor(600);
    // The click misses both buttons and is reported as not handled, although the dialog is open.
    EXPECT_FALSE(click(dialog, 150, 200));
    EXPECT_TRUE(dialog.isOpen);

    // (210, 480) lies in the yes button, which covers 202 to 382 across and 466 to 526 down; (530,
    // 480) below lies in the cancel button from 523.
    click(dialog, 210, 480);
    EXPECT_FALSE(dialog.isOpen);
    EXPECT_TRUE(dialog.result);

    openFor(600);
    click(dialog, 530, 480);
    EXPECT_FALSE(dialog.isOpen);
    EXPECT_FALSE(dialog.result);
}

TEST_F(QuitDialogTest, ClickDuringTheDeafTimeIsDropped) {
    openFor(300);
    EXPECT_FALSE(click(dialog, 210, 480));
    EXPECT_TRUE(dialog.isOpen);
    // The button still looks untouched: the press was stopped before reaching it, so no
    // half-finished click is left for when the deaf time ends.
    EXPECT_EQ(dialog.yesButton.state, ButtonState::Up);
}

// If the time carried over, 800 + 200 ms would be past the limit and Return would answer. The
// earlier yes must be gone as well, or an unanswered dialog would report it.
TEST_F(QuitDialogTest, ReopeningRestartsTheDeafTime) {
    openFor(800);
    dialog.close(true);
    openFor(200);
    InputEvent e = key(Key::Return);
    EXPECT_FALSE(dialog.handleEvent(e));
    EXPECT_TRUE(dialog.isOpen);
    EXPECT_FALSE(dialog.result);
}

TEST_F(QuitDialogTest, ClosedDialogNeitherCountsNorDrawsNorListens) {
    // A whole second passes while closed and must not count, or the next opening could start with
    // its deaf time already spent.
    dialog.tick(10, 1000);
    EXPECT_EQ(dialog.elapsed, 0u);
    dialog.draw();
    EXPECT_TRUE(frameCommands().empty());
    InputEvent e = key(Key::Return);
    EXPECT_FALSE(dialog.handleEvent(e));
    EXPECT_FALSE(dialog.buttonClicked(dialog.yesButton));
}

TEST_F(QuitDialogTest, DrawsTheDimmerFirstThenPanelAndButtons) {
    dialog.open();
    dialog.draw();
    const std::vector<DisplayCmd> cmds = frameCommands();
    // dimmer, panel, its heading and line, each button with its caption over it
    ASSERT_EQ(cmds.size(), 8u);
    EXPECT_EQ(cmds[0].kind, kRect | kAlpha);
    EXPECT_EQ(Rect(cmds[0].x, cmds[0].y, cmds[0].w, cmds[0].h), Rect(0, 0, 1024, 768));
    // The colour itself is opaque black; how far it darkens is carried by the command's separate
    // opacity.
    EXPECT_EQ(cmds[0].value, 0x000000FFu);
    EXPECT_EQ(cmds[0].opacity, kDimmerOpacity);
    EXPECT_EQ(cmds[1].image, dialog.panel.image);
    // Commands 2 and 3 are the panel's two lines of text and 5 is the yes button's caption, so the
    // button plates stand at 4 and 6.
    EXPECT_EQ(cmds[4].image, dialog.yesButton.images[0]);
    EXPECT_EQ(cmds[6].image, dialog.noButton.images[0]);
}

TEST_F(QuitDialogTest, LoadAssignsTheQuitPicturesAndPlaces) {
    EXPECT_EQ(dialog.panel.image->path, ".i/menu/popup_quit_bg.png");
    EXPECT_EQ(dialog.yesButton.images[2]->path, ".i/menu/popup_quit_down.png");
    EXPECT_EQ(dialog.noButton.images[1]->path, ".i/menu/popup_cancel_over.png");
    // Neither answer is ever disabled here, so there is no picture for the off state.
    EXPECT_EQ(dialog.yesButton.images[3], nullptr);
    EXPECT_EQ(dialog.noButton.glow->path, ".i/menu/popup_glow.png");
    EXPECT_EQ(dialog.panel.getPosition(), Point(120, 162));
    EXPECT_EQ(dialog.yesButton.getPosition(), Point(202, 466));
    EXPECT_EQ(dialog.noButton.getPosition(), Point(523, 466));
    EXPECT_EQ(imageCache().pendingPaths().count(".i/menu/popup_quit_bg.png"), 1u);
    // Loading twice must not make the dialog hear a click twice.
    dialog.load(imageCache());
    // Load adds the dialog as a listener of its button, and a second one would deliver each click
    // twice.
    EXPECT_EQ(dialog.yesButton.listeners.size(), 1u);
}

// No fakes are made for these paths, so the pictures have only their names: load assigns them and
// leaves their paths pending in the cache.
TEST(DeleteDialog, AssignsItsPicturesWithoutLoadingThem) {
    DeleteDialog dialog;
    dialog.load(imageCache());
    ASSERT_NE(dialog.panel.image, nullptr);
    EXPECT_EQ(dialog.panel.image->path, ".i/menu/popup_deleteplayer_bg.png");
    EXPECT_FALSE(dialog.panel.image->isLoaded());
    EXPECT_EQ(dialog.yesButton.images[0]->path, ".i/menu/popup_delete_up.png");
    EXPECT_EQ(dialog.noButton.images[0]->path, ".i/menu/popup_cancel_up.png");
    EXPECT_EQ(imageCache().pendingPaths().count(".i/menu/popup_delete_over.png"), 1u);
    EXPECT_EQ(dialog.yesButton.getPosition(), Point(202, 466));
    EXPECT_EQ(dialog.noButton.getPosition(), Point(523, 466));
    EXPECT_EQ(dialog.yesButton.state, ButtonState::Up);
}

TEST(DeleteDialog, WithoutPicturesStillDarkensAndAnswersKeys) {
    DeleteDialog dialog;
    dialog.open();
    // One long tick serves as well as many short ones, since the passed milliseconds are summed.
    dialog.tick(10, 501);
    startFrame();
    dialog.draw();
    // With load never called there are no plates, panel or words to draw, and only the dimmer
    // remains.
    ASSERT_EQ(frameCommands().size(), 1u);
    EXPECT_EQ(frameCommands()[0].kind, kRect | kAlpha);
    startFrame();
    InputEvent e = key(Key::Space);
    EXPECT_TRUE(dialog.handleEvent(e));
    EXPECT_TRUE(dialog.result);
}

}  // namespace

// From the keyboard: Tab reaches the cancel button and Return presses it;
// with no focus Return still confirms, and a reopened dialog has no focus.
TEST_F(QuitDialogTest, TabAndReturnPressTheFocusedButton) {
    openFor(600);
    InputEvent tab = key(Key::Tab), ret = key(Key::Return);
    EXPECT_TRUE(dialog.handleEvent(tab));
    // The first Tab focuses the yes button and the second moves on to cancel. Return then gives
    // the focused button's answer, no, in place of its usual yes.
    EXPECT_TRUE(dialog.handleEvent(tab));
    EXPECT_EQ(dialog.noButton.state, ButtonState::Over);
    EXPECT_EQ(dialog.yesButton.state, ButtonState::Up);
    EXPECT_TRUE(dialog.handleEvent(ret));
    EXPECT_FALSE(dialog.isOpen);
    EXPECT_FALSE(dialog.result);

    // Had the focus on cancel survived the reopening, this Return would answer no again.
    openFor(600);
    EXPECT_EQ(dialog.noButton.state, ButtonState::Up);
    EXPECT_TRUE(dialog.handleEvent(ret));
    EXPECT_FALSE(dialog.isOpen);
    EXPECT_TRUE(dialog.result);
}
