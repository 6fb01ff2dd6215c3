// The keyboard focus over a row of buttons: Tab and the arrows move it past
// disabled buttons, the focused one looks hovered, Return and Space click it,
// and a mouse move gives the focus back to the pointer.
#include "sprites/focus_ring.h"

#include <gtest/gtest.h>

#include <vector>

#include "sdl_test_support.h"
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

SDL_Event withShift(SDL_Event e) {
    e.key.keysym.mod = KMOD_LSHIFT;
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
    bool send(const SDL_Event& e) { return ring.handleEvent(&e); }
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
        SDL_Event event;
        int focused;
    } const steps[] = {
        {sdltest::keyDown(SDLK_TAB), 0},
        {sdltest::keyDown(SDLK_TAB), 2},  // 1 is off
        {sdltest::keyDown(SDLK_DOWN), 3},
        {sdltest::keyDown(SDLK_RIGHT), 0},  // round again
        {sdltest::keyDown(SDLK_UP), 3},
        {withShift(sdltest::keyDown(SDLK_TAB)), 2},
        {sdltest::keyDown(SDLK_LEFT), 0},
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
    EXPECT_FALSE(send(sdltest::keyDown(SDLK_RETURN)));  // nothing focused: left to the screen
    EXPECT_FALSE(send(sdltest::keyDown(SDLK_SPACE)));
    EXPECT_TRUE(clicks.clicked.empty());
    send(sdltest::keyDown(SDLK_TAB));
    send(sdltest::keyDown(SDLK_TAB));
    EXPECT_TRUE(send(sdltest::keyDown(SDLK_RETURN)));
    EXPECT_TRUE(send(sdltest::keyDown(SDLK_SPACE)));
    EXPECT_TRUE(send(sdltest::keyDown(SDLK_KP_ENTER)));
    ASSERT_EQ(clicks.clicked.size(), 3u);
    for (ButtonSprite* c : clicks.clicked) EXPECT_EQ(c, &b[1]);
    EXPECT_EQ(b[1].state, ButtonState::Over);  // still focused after the click
    EXPECT_FALSE(send(sdltest::keyDown('x')));
}

TEST_F(FocusRingTest, AMouseMoveHandsTheFocusBack) {
    send(sdltest::keyDown(SDLK_TAB));
    ASSERT_EQ(b[0].state, ButtonState::Over);
    EXPECT_FALSE(send(sdltest::motion(5, 5)));
    EXPECT_EQ(focusedIndex(), -1);
    EXPECT_EQ(b[0].state, ButtonState::Up);
    EXPECT_FALSE(send(sdltest::keyDown(SDLK_RETURN)));
    EXPECT_TRUE(clicks.clicked.empty());
    // Tab starts again from the first button.
    send(sdltest::keyDown(SDLK_TAB));
    EXPECT_EQ(focusedIndex(), 0);
}

TEST_F(FocusRingTest, AFocusedButtonThatLostItsHoverLookIsNoLongerFocused) {
    send(sdltest::keyDown(SDLK_TAB));
    send(sdltest::keyDown(SDLK_TAB));
    b[1].settleAt(Point(0, 0));  // its screen shown again, the pointer elsewhere
    EXPECT_FALSE(send(sdltest::keyDown(SDLK_RETURN)));
    EXPECT_TRUE(clicks.clicked.empty());
    send(sdltest::keyDown(SDLK_TAB));
    EXPECT_EQ(focusedIndex(), 0);
}

TEST_F(FocusRingTest, ArrowsCanBeLeftToTheScreenAndAllOffMeansNoFocus) {
    ring.setArrowsMove(false);
    EXPECT_FALSE(send(sdltest::keyDown(SDLK_DOWN)));
    EXPECT_EQ(focusedIndex(), -1);
    EXPECT_TRUE(send(sdltest::keyDown(SDLK_TAB)));
    EXPECT_EQ(focusedIndex(), 0);
    for (QuietButton& x : b) x.setEnabled(false);
    send(sdltest::keyDown(SDLK_TAB));
    EXPECT_EQ(focusedIndex(), -1);
    EXPECT_FALSE(send(sdltest::keyDown(SDLK_RETURN)));
}

}  // namespace
