// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "screens/main_menu_screen.h"
#include "screens/player_menu_test_support.h"

using namespace playermenutest;

namespace {

// The very first run: slot 0 is current and still free.
class NewPlayerScreenTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        setPlayers({}, 0);
        show(screen);
    }

    NewPlayerScreen& screen = newPlayerScreen();
    // The current player as it is now (the slot changes in SetUp).
    static PlayerProfile& player() { return playerRoster().current(); }
};

TEST_F(NewPlayerScreenTest, ContinueIsAvailableExactlyWhileThereIsAName) {
    EXPECT_FALSE(screen.continueButton.isEnabled());
    EXPECT_EQ(screen.continueButton.image->path, ".i/menu/continue_off.png");
    sendClick(500, 700);
    EXPECT_EQ(topScreen(), &screen);
    sendText("a");
    EXPECT_TRUE(screen.continueButton.isEnabled());
    sendKey(Key::Backspace);
    EXPECT_FALSE(screen.continueButton.isEnabled());
    sendKey(Key::Return);
    EXPECT_EQ(topScreen(), &screen);
    EXPECT_TRUE(player().isEmpty);
}

TEST_F(NewPlayerScreenTest, TypingKeepsALitContinueButtonLit) {
    sendText("a");
    send(inputtest::motion(500, 700, false));
    ASSERT_EQ(screen.continueButton.state, ButtonState::Over);
    sendText("b");
    EXPECT_EQ(screen.continueButton.state, ButtonState::Over);
}

TEST_F(NewPlayerScreenTest, AFourteenCharacterNameIsTakenAndTheFifteenthKeyIgnored) {
    sendText("abcdefghijklmno");
    EXPECT_EQ(screen.nameEntry.text, "abcdefghijklmn");
    sendKey(Key::Return);
    EXPECT_EQ(player().name, "abcdefghijklmn");
    EXPECT_FALSE(player().isEmpty);
    EXPECT_EQ(topScreen(), &mainMenuScreen());
}

// Tab moves between the field and Continue; only the focused field takes typing.
TEST_F(NewPlayerScreenTest, TabMovesBetweenTheFieldAndContinue) {
    EXPECT_TRUE(screen.nameEntry.editable);
    sendKey(Key::Tab);  // Continue is off: the field keeps the focus
    EXPECT_TRUE(screen.nameEntry.editable);
    sendText("ann");
    sendKey(Key::Tab);
    EXPECT_EQ(screen.continueButton.state, ButtonState::Over);
    EXPECT_FALSE(screen.nameEntry.editable);  // no caret: typing goes nowhere
    sendText("x");
    sendKey(Key::Backspace);
    EXPECT_EQ(screen.nameEntry.text, "ann");
    sendKey(Key::Tab);
    EXPECT_EQ(screen.continueButton.state, ButtonState::Up);
    sendText("e");
    EXPECT_EQ(screen.nameEntry.text, "anne");
    sendKey(Key::Tab);
    send(inputtest::motion(10, 10, false));  // the pointer hands the focus back to the field
    EXPECT_TRUE(screen.nameEntry.editable);
    EXPECT_EQ(screen.continueButton.state, ButtonState::Up);
    sendKey(Key::Tab);
    sendKey(Key::Space);  // presses the focused Continue
    EXPECT_EQ(player().name, "anne");
    EXPECT_EQ(topScreen(), &mainMenuScreen());
}

TEST_F(NewPlayerScreenTest, EscapeIsSwallowed) {
    sendText("ann");
    const InputEvent escape = key(Key::Escape);
    EXPECT_TRUE(screen.handleEvent(escape));
    EXPECT_EQ(screen.nameEntry.text, "ann");
    EXPECT_EQ(topScreen(), &screen);
}

}  // namespace
