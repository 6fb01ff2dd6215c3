// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus over a row of buttons: Tab and the arrows move it past
// disabled buttons, the focused one looks hovered, Return and Space click it,
// and a mouse move gives the focus back to the pointer.
#include "sprites/focus_ring.h"

#include <gtest/gtest.h>

#include <vector>

#include "input_test_support.h"
#include "sdl_test_support.h"
#include "core/settings.h"
#include "render/display_list.h"
#include "sprites/button_sprite.h"
#include "sprites/fake_images.h"

namespace {

class QuietButton : public ButtonSprite {
public:
    void playClickSound() override {}
    void playHoverSound() override {}
};

class Clicks : public ButtonSprite::Listener {
public:
    bool buttonClicked(ButtonSprite& button) override {
        clicked.push_back(&button);
        return true;
    }
    std::vector<ButtonSprite*> clicked;
};

InputEvent withShift(InputEvent e) {
    e.mods = Mod::Shift;
    return e;
}

class FocusRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::startFrame();
        const char* names[] = {"f_up", "f_over", "f_down", "f_off"};
        for (int k = 0; k < 4; ++k) {
            for (int i = 0; i < 4; ++i) b[k].images[i] = fakeimages::make(names[i], 50, 20);
            b[k].setPosition(100, 100 + 40 * k);
            b[k].setState(ButtonState::Up);
            b[k].addListener(&clicks);
        }
        ring.setButtons({&b[0], &b[1], &b[2], &b[3]});
    }
    void TearDown() override {
        sdltest::startFrame();
        fakeimages::freeAll();
    }
    bool send(const InputEvent& e) { return ring.handleEvent(e); }
    int focusedIndex() {
        for (int k = 0; k < 4; ++k)
            if (ring.focused() == &b[k]) return k;
        return -1;
    }

    QuietButton b[4];
    Clicks clicks;
    FocusRing ring;
};

TEST_F(FocusRingTest, KeysMoveTheFocusPastDisabledButtonsAndShowItAsHover) {
    EXPECT_EQ(focusedIndex(), -1);
    b[1].setEnabled(false);
    struct Step {
        InputEvent event;
        int focused;
    } const steps[] = {
        {inputtest::keyDown(Key::Tab), 0},
        {inputtest::keyDown(Key::Tab), 2},  // 1 is off
        {inputtest::keyDown(Key::Down), 3},
        {inputtest::keyDown(Key::Right), 0},  // round again
        {inputtest::keyDown(Key::Up), 3},
        {withShift(inputtest::keyDown(Key::Tab)), 2},
        {inputtest::keyDown(Key::Left), 0},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(send(s.event));
        ASSERT_EQ(focusedIndex(), s.focused);
        for (int k = 0; k < 4; ++k) {
            const ButtonState expected =
                k == 1 ? ButtonState::Off : k == s.focused ? ButtonState::Over : ButtonState::Up;
            EXPECT_EQ(b[k].state, expected) << "button " << k << " with focus on " << s.focused;
        }
    }
    EXPECT_TRUE(clicks.clicked.empty());
}

TEST_F(FocusRingTest, ReturnAndSpaceClickTheFocusedButtonOnly) {
    EXPECT_FALSE(send(inputtest::keyDown(Key::Return)));  // nothing focused: left to the screen
    EXPECT_FALSE(send(inputtest::keyDown(Key::Space)));
    EXPECT_TRUE(clicks.clicked.empty());
    send(inputtest::keyDown(Key::Tab));
    send(inputtest::keyDown(Key::Tab));
    EXPECT_TRUE(send(inputtest::keyDown(Key::Return)));
    EXPECT_TRUE(send(inputtest::keyDown(Key::Space)));
    EXPECT_TRUE(send(inputtest::keyDown(Key::KeypadEnter)));
    ASSERT_EQ(clicks.clicked.size(), 3u);
    for (ButtonSprite* c : clicks.clicked) EXPECT_EQ(c, &b[1]);
    EXPECT_EQ(b[1].state, ButtonState::Over);  // still focused after the click
    EXPECT_FALSE(send(inputtest::keyDown('x')));
}

TEST_F(FocusRingTest, AMouseMoveHandsTheFocusBack) {
    send(inputtest::keyDown(Key::Tab));
    ASSERT_EQ(b[0].state, ButtonState::Over);
    EXPECT_FALSE(send(inputtest::motion(5, 5)));
    EXPECT_EQ(focusedIndex(), -1);
    EXPECT_EQ(b[0].state, ButtonState::Up);
    EXPECT_FALSE(send(inputtest::keyDown(Key::Return)));
    EXPECT_TRUE(clicks.clicked.empty());
    // Tab starts again from the first button.
    send(inputtest::keyDown(Key::Tab));
    EXPECT_EQ(focusedIndex(), 0);
}

TEST_F(FocusRingTest, AFocusedButtonThatLostItsHoverLookIsNoLongerFocused) {
    send(inputtest::keyDown(Key::Tab));
    send(inputtest::keyDown(Key::Tab));
    b[1].settleAt(Point(0, 0));  // its screen shown again, the pointer elsewhere
    EXPECT_FALSE(send(inputtest::keyDown(Key::Return)));
    EXPECT_TRUE(clicks.clicked.empty());
    send(inputtest::keyDown(Key::Tab));
    EXPECT_EQ(focusedIndex(), 0);
}

// At effects level 0 a glow is decoration and stays off for the pointer, but
// a button whose glow is its only hover look must still show the focus.
TEST_F(FocusRingTest, TheFocusedButtonsGlowShowsAtEffectsLevelZero) {
    const float level = settings().effectsLevel;
    settings().effectsLevel = 0.0f;
    b[0].glow = fakeimages::make("f_glow", 50, 20);
    const auto glowDrawn = [this] {
        sdltest::startFrame();
        b[0].tick(0, 500);
        b[0].draw();
        for (const DisplayCmd& c : sdltest::frameCommands())
            if (c.kind & kAdditive) return true;
        return false;
    };
    send(inputtest::keyDown(Key::Tab));
    EXPECT_TRUE(glowDrawn());
    send(inputtest::motion(5, 5));  // the pointer takes over, away from the button
    EXPECT_FALSE(glowDrawn());
    b[0].onMouseMove(110, 105, true);  // the pointer's hover: no glow at this level
    EXPECT_EQ(b[0].state, ButtonState::Over);
    EXPECT_FALSE(glowDrawn());
    settings().effectsLevel = level;
}

TEST_F(FocusRingTest, ArrowsCanBeLeftToTheScreenAndAllOffMeansNoFocus) {
    ring.setArrowsMove(false);
    EXPECT_FALSE(send(inputtest::keyDown(Key::Down)));
    EXPECT_EQ(focusedIndex(), -1);
    EXPECT_TRUE(send(inputtest::keyDown(Key::Tab)));
    EXPECT_EQ(focusedIndex(), 0);
    for (QuietButton& x : b) x.setEnabled(false);
    send(inputtest::keyDown(Key::Tab));
    EXPECT_EQ(focusedIndex(), -1);
    EXPECT_FALSE(send(inputtest::keyDown(Key::Return)));
}

// A widget of its own: it uses Left, and counts presses and its look.
class Knob : public Focusable {
public:
    bool canFocus() const override { return enabled; }
    void showFocus(bool on) override { lit = on; }
    bool focusKey(const InputEvent& key) override {
        if (key.key != Key::Left) return false;
        ++lefts;
        return true;
    }
    bool focusPress() override {
        ++presses;
        return true;
    }
    bool enabled = true;
    bool lit = false;
    int lefts = 0, presses = 0;
};

TEST_F(FocusRingTest, AWidgetBesidesButtonsTakesItsOwnKeysWhileFocused) {
    Knob knob;
    ring.setItems({&b[0], &knob, &b[1]});
    send(inputtest::keyDown(Key::Tab));
    send(inputtest::keyDown(Key::Tab));
    EXPECT_EQ(ring.focusedOther(), &knob);
    EXPECT_TRUE(knob.lit);
    EXPECT_EQ(b[0].state, ButtonState::Up);
    EXPECT_TRUE(send(inputtest::keyDown(Key::Left)));  // its own key: the focus stays
    EXPECT_EQ(knob.lefts, 1);
    EXPECT_EQ(ring.focusedOther(), &knob);
    EXPECT_TRUE(send(inputtest::keyDown(Key::Space)));
    EXPECT_TRUE(send(inputtest::keyDown(Key::Return)));
    EXPECT_EQ(knob.presses, 2);
    EXPECT_TRUE(clicks.clicked.empty());
    EXPECT_TRUE(send(inputtest::keyDown(Key::Down)));  // not its key: the focus moves on
    EXPECT_FALSE(knob.lit);
    EXPECT_EQ(focusedIndex(), 1);
    send(withShift(inputtest::keyDown(Key::Tab)));
    EXPECT_TRUE(knob.lit);
    send(inputtest::motion(5, 5));
    EXPECT_FALSE(knob.lit);
    EXPECT_EQ(ring.focusedOther(), nullptr);
    // A disabled widget is passed by.
    knob.enabled = false;
    send(inputtest::keyDown(Key::Tab));
    send(inputtest::keyDown(Key::Tab));
    EXPECT_EQ(focusedIndex(), 1);
    EXPECT_FALSE(knob.lit);
}

TEST_F(FocusRingTest, AHomeWidgetHasTheFocusWheneverNoOtherHas) {
    Knob field;
    ring.setItems({&field, &b[0]});
    ring.setArrowsMove(false);
    ring.setHome(0);
    EXPECT_TRUE(field.lit);
    EXPECT_EQ(ring.focusedOther(), &field);
    EXPECT_FALSE(send(inputtest::keyDown(Key::Down)));  // left to the field's owner
    EXPECT_TRUE(send(inputtest::keyDown(Key::Tab)));
    EXPECT_FALSE(field.lit);
    EXPECT_EQ(focusedIndex(), 0);
    EXPECT_TRUE(send(inputtest::keyDown(Key::Return)));
    EXPECT_EQ(clicks.clicked.size(), 1u);
    send(inputtest::keyDown(Key::Tab));  // round to the field
    EXPECT_TRUE(field.lit);
    send(inputtest::keyDown(Key::Tab));
    send(inputtest::motion(5, 5));  // the pointer takes over: home again
    EXPECT_TRUE(field.lit);
    EXPECT_EQ(b[0].state, ButtonState::Up);
    send(inputtest::keyDown(Key::Tab));
    b[0].settleAt(Point(0, 0));  // a stale button focus goes home too
    EXPECT_EQ(ring.focused(), nullptr);
    EXPECT_TRUE(field.lit);
    // With the button off, Tab stays on the field.
    b[0].setEnabled(false);
    EXPECT_TRUE(send(inputtest::keyDown(Key::Tab)));
    EXPECT_TRUE(field.lit);
    EXPECT_EQ(ring.focusedOther(), &field);
}

}  // namespace
