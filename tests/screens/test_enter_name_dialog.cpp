// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "render/text_style.h"
#include "render/image_cache.h"
#include "screens/dialog_support.h"
#include "screens/dialog_test_support.h"
#include "screens/enter_name_dialog.h"

using namespace dialogtest;

namespace {

// The Enter button's pictures are 120x50 at (362, 466).
class EnterNameDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* p : {".i/menu/popup_enter_up.png", ".i/menu/popup_enter_over.png",
                              ".i/menu/popup_enter_down.png", ".i/menu/popup_enter_off.png"})
            fakePicture(p, 120, 50);
        fakePicture(".i/menu/popup_typename_bg.png", 600, 400);
        dialog.load(imageCache());
        dialog.panel.loadImage();
        dialog.enterButton.loadImage();
    }

    // handleEvent needs an event it can refer to, so one is made here for each key. The result
    // tells whether the dialog took the key, not whether the text changed.
    bool type(int sym) {
        InputEvent e = key(sym);
        return dialog.handleEvent(e);
    }
    // Results are ignored, so a character the field refuses is passed over and the rest are still
    // typed.
    void typeWord(const std::string& word) {
        for (char c : word) type(c);
    }
    // Index 3 is the picture of the disabled state.
    const std::string& offPicture() const { return dialog.enterButton.images[3]->path; }

    NoMissingPictures guard;
    EnterNameDialog dialog;
};

TEST_F(EnterNameDialogTest, EnterButtonFollowsWhetherThereIsText) {
    dialog.show();
    // The button follows the text: off while it is empty, up after the first letter, off again
    // when Backspace removes it.
    EXPECT_FALSE(dialog.enterButton.isEnabled());
    ASSERT_NE(dialog.enterButton.image, nullptr);
    EXPECT_EQ(dialog.enterButton.image->path, ".i/menu/popup_enter_off.png");
    EXPECT_EQ(offPicture(), ".i/menu/popup_enter_off.png");

    // No tick in between: the name dialog has no deaf time.
    EXPECT_TRUE(type('a'));
    EXPECT_EQ(dialog.text.text, "a");
    EXPECT_TRUE(dialog.enterButton.isEnabled());
    EXPECT_EQ(dialog.enterButton.state, ButtonState::Up);

    EXPECT_TRUE(type(Key::Backspace));
    EXPECT_EQ(dialog.text.text, "");
    EXPECT_FALSE(dialog.enterButton.isEnabled());
}

TEST_F(EnterNameDialogTest, ReturnClosesOnlyWithAName) {
    for (int enterKey : {Key::Return, Key::KeypadEnter}) {
        SCOPED_TRACE(enterKey);
        // Opening with an empty text clears the name left by the previous pass, so the first
        // Return really meets an empty field.
        dialog.open("");
        // Without a name the key is still taken, but the dialog stays open; taken and closed are
        // separate things here.
        EXPECT_TRUE(type(enterKey));
        EXPECT_TRUE(dialog.isOpen);
        typeWord("bob");
        EXPECT_TRUE(type(enterKey));
        EXPECT_FALSE(dialog.isOpen);
        EXPECT_EQ(dialog.text.text, "bob");
    }
}

// Tab moves between the field and Enter; only the focused field takes typing.
TEST_F(EnterNameDialogTest, TabMovesBetweenTheFieldAndEnter) {
    dialog.show();
    EXPECT_TRUE(type(Key::Tab));  // Enter is off: the field keeps the focus
    EXPECT_TRUE(dialog.text.editable);
    typeWord("bo");
    EXPECT_TRUE(type(Key::Tab));
    EXPECT_EQ(dialog.enterButton.state, ButtonState::Over);
    EXPECT_FALSE(dialog.text.editable);
    typeWord("x");
    type(Key::Backspace);
    EXPECT_EQ(dialog.text.text, "bo");
    // There are just two stops, so Tab from Enter goes back to the field and typing works again.
    type(Key::Tab);
    typeWord("b");
    EXPECT_EQ(dialog.text.text, "bob");
    type(Key::Tab);
    EXPECT_TRUE(type(Key::Return));  // presses the focused Enter
    EXPECT_FALSE(dialog.isOpen);
    EXPECT_TRUE(dialog.accepted);
    // Opened again, the field has the focus; Escape cancels from Enter too.
    dialog.open("al");
    EXPECT_TRUE(dialog.text.editable);
    type(Key::Tab);
    // Escape cancels even with Enter focused, and must clear the acceptance left by the earlier
    // Return.
    EXPECT_TRUE(type(Key::Escape));
    EXPECT_FALSE(dialog.isOpen);
    EXPECT_FALSE(dialog.accepted);
    dialog.open("al");
    type(Key::Tab);
    // Moving the pointer takes the focus off Enter. It returns to the field, so typing can go on
    // without another Tab.
    InputEvent move = inputtest::motion(5, 5);
    EXPECT_TRUE(dialog.handleEvent(move));
    EXPECT_TRUE(dialog.text.editable);
    EXPECT_EQ(dialog.enterButton.state, ButtonState::Up);
}

TEST_F(EnterNameDialogTest, AFifteenthCharacterIsRefused) {
    dialog.open("");
    // Sixteen letters are typed and fourteen stay: o and p are refused one by one, without closing
    // the dialog or replacing earlier letters.
    typeWord("abcdefghijklmnop");
    EXPECT_EQ(dialog.text.text, "abcdefghijklmn");
    EXPECT_TRUE(dialog.isOpen);
}

TEST_F(EnterNameDialogTest, EscapeCancelsAtOnce) {
    for (const std::string& typed : {std::string(), std::string("ann")}) {
        dialog.open("");
        typeWord(typed);
        EXPECT_TRUE(type(Key::Escape));
        EXPECT_FALSE(dialog.isOpen);
        // The text stays as typed after a cancel, so a caller has to look at `accepted` to learn
        // whether the name counts.
        EXPECT_FALSE(dialog.accepted);
        EXPECT_EQ(dialog.text.text, typed);
    }
}

TEST_F(EnterNameDialogTest, OnlyANameOfMoreThanSpacesIsAccepted) {
    // The field takes no leading space, but a text given to open may be all spaces.
    dialog.open("   ");
    EXPECT_FALSE(dialog.enterButton.isEnabled());
    EXPECT_TRUE(type(Key::Return));
    EXPECT_TRUE(dialog.isOpen);
    // Called directly, past the disabled state, the button is reported as handled, but the name is
    // checked again and the dialog stays open.
    EXPECT_TRUE(dialog.buttonClicked(dialog.enterButton));
    EXPECT_TRUE(dialog.isOpen);
    dialog.open("");
    typeWord("al ");
    EXPECT_TRUE(dialog.enterButton.isEnabled());
    EXPECT_TRUE(type(Key::Return));
    EXPECT_FALSE(dialog.isOpen);
    EXPECT_TRUE(dialog.accepted);
    // The field keeps the trailing space; playerNameFrom is what drops it, turning "al " into
    // "al".
    EXPECT_EQ(playerNameFrom(dialog.text.text), "al");
}

TEST_F(EnterNameDialogTest, EnterButtonClosesAndEveryEventIsSwallowed) {
    dialog.open("kim");
    EXPECT_TRUE(dialog.enterButton.isEnabled());
    EXPECT_TRUE(click(dialog, 30, 30));  // on nothing at all: still taken
    EXPECT_TRUE(dialog.isOpen);
    // The point lies in the Enter button, which covers 362 to 482 across and 466 to 516 down.
    click(dialog, 370, 470);
    EXPECT_FALSE(dialog.isOpen);
    EXPECT_EQ(dialog.text.text, "kim");

    InputEvent e = key('x');
    EXPECT_FALSE(dialog.handleEvent(e));  // closed: nothing is taken
    EXPECT_EQ(dialog.text.text, "kim");
}

TEST_F(EnterNameDialogTest, DisabledEnterButtonIgnoresClicks) {
    dialog.show();
    // The same point closes the dialog when there is a name, so here only the disabled state stops
    // it.
    click(dialog, 370, 470);
    EXPECT_TRUE(dialog.isOpen);
}

TEST_F(EnterNameDialogTest, LoadPlacesTextCaretAndButton) {
    EXPECT_EQ(dialog.text.font, &menuFont());
    EXPECT_EQ(dialog.text.alignment, TextSprite::kAlignCentre);
    EXPECT_EQ(dialog.text.getPosition(), Point(512, 334));
    EXPECT_EQ(dialog.text.maxLength, 14);
    EXPECT_TRUE(dialog.text.isEditable());
    EXPECT_EQ(dialog.text.caret.image->path, ".i/menu/cursor.png");
    // The caret's top is 12 px above the text's own y of 334.
    EXPECT_EQ(dialog.text.caret.y, 322);
    EXPECT_EQ(dialog.enterButton.getPosition(), Point(362, 466));
    EXPECT_EQ(dialog.enterButton.glow, nullptr);
    EXPECT_EQ(dialog.panel.getPosition(), Point(120, 162));
}

TEST_F(EnterNameDialogTest, DrawsDimmerPanelTextButtonOnlyWhileOpen) {
    startFrame();
    dialog.draw();
    EXPECT_TRUE(frameCommands().empty());
    dialog.show();
    dialog.draw();
    const std::vector<DisplayCmd> cmds = frameCommands();
    ASSERT_GE(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].kind, kRect | kAlpha);
    EXPECT_EQ(cmds[1].image, dialog.panel.image);
    // The text is empty, so the picture drawn last is the disabled one.
    EXPECT_EQ(cmds.back().image, dialog.enterButton.images[3]);
    // This fixture has no TearDown, so the commands and the image pointers in them are dropped
    // here.
    startFrame();
}

// Callers open the dialog and read its text through separate calls, which works only if each call
// returns the same object.
TEST(EnterNameDialogGlobal, IsOneSharedObject) { EXPECT_EQ(&enterNameDialog(), &enterNameDialog()); }

}  // namespace
