// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/hslider_sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "input_test_support.h"
#include "sdl_test_support.h"
#include "sprites/fake_images.h"

namespace {

using inputtest::motion;
using inputtest::press;
using inputtest::release;

// Drives a slider whose knob position x, kept between minX and maxX, is also its value. The
// fixture places the knob and track, and the tests send presses, motions and releases through
// send() or keys through focusKey(), then read x, dragging and the listener's count. Calls add up
// within a test, so each expected count depends on the events before it. Input that moves the knob
// notifies the listener, while setValue() moves it silently.
class CountingListener : public HSliderSprite::Listener {
public:
    void sliderChanged(HSliderSprite& slider) override {
        ++calls;
        lastX = slider.x;
    }
    int calls = 0;
    int lastX = -1;
};

// The options screen's volume slider: a 20 x 36 knob over the track.
class SliderTest : public ::testing::Test {
protected:
    // The knob covers x 400..419 and the track 361..660, both over y 369..404. The knob's left
    // edge has 640 - 361 = 279 pixels of travel.
    void SetUp() override {
        sdltest::startFrame();
        slider.setPosition(400, 369);
        slider.minX = 361;
        slider.maxX = 640;
        slider.image = fakeimages::make("knob", 20, 36);
        slider.track = Rect(361, 369, 300, 36);
        slider.addListener(&listener);
    }
    void TearDown() override {
        sdltest::startFrame();
        fakeimages::freeAll();
    }
    bool send(const InputEvent& e) { return slider.handleEvent(e); }

    HSliderSprite slider;
    CountingListener listener;
};

TEST_F(SliderTest, ValueMapsTheKnobBetweenItsLimitsClamped) {
    // 361 + 0.8 * 279 = 584.2 lands on pixel 584. The value is read back from the pixel, so it is
    // 223/279, slightly under 0.8.
    slider.setValue(0.8f);
    EXPECT_EQ(584, slider.x);
    EXPECT_FLOAT_EQ(223.0f / 279.0f, slider.value());
    // NaN falls to the low end. 1e30 does not fit an int, so the clamp has to come before the
    // conversion to a pixel.
    const struct {
        float v;
        int x;
    } cases[] = {{0.0f, 361}, {1.0f, 640}, {1.5f, 640}, {-0.5f, 361}, {std::nanf(""), 361}, {1e30f, 640}};
    for (const auto& c : cases) {
        slider.setValue(c.v);
        EXPECT_EQ(c.x, slider.x) << c.v;
    }
    EXPECT_EQ(0, listener.calls);
    // A track of no length: one position, value 0, never NaN.
    slider.minX = slider.maxX = 400;
    slider.setValue(0.7f);
    EXPECT_EQ(400, slider.x);
    EXPECT_EQ(0.0f, slider.value());
}

TEST_F(SliderTest, TrackClickJumpsTheKnobClampedAndNotifiesOnlyOnAChange) {
    // The press is on the track but off the knob. The knob's left edge would go to 650, and the
    // clamp holds it at 640.
    EXPECT_TRUE(send(press(650, 380)));
    EXPECT_EQ(640, slider.x);
    EXPECT_EQ(369, slider.y);
    EXPECT_EQ(1, listener.calls);
    // A jump does not start a drag; that takes a press on the knob itself.
    EXPECT_FALSE(slider.dragging);
    EXPECT_TRUE(send(press(362, 370)));
    EXPECT_EQ(362, slider.x);
    EXPECT_EQ(2, listener.calls);
    // The knob now covers 362..381: a click there grabs it instead.
    EXPECT_TRUE(send(press(370, 380)));
    EXPECT_TRUE(slider.dragging);
    EXPECT_EQ(362, slider.x);
    EXPECT_EQ(2, listener.calls);
    // Outside the knob and the track nothing happens.
    EXPECT_TRUE(send(release(370, 380)));
    // 661 is the first column past the track (361 + 300) and 405 the first row below it (369 +
    // 36).
    EXPECT_FALSE(send(press(661, 380)));
    EXPECT_FALSE(send(press(500, 405)));
    EXPECT_EQ(362, slider.x);
}

TEST_F(SliderTest, DragFollowsThePointerWithinTheLimitsUntilTheButtonIsLetGo) {
    EXPECT_TRUE(send(press(405, 380)));  // on the knob
    EXPECT_TRUE(slider.dragging);
    EXPECT_EQ(400, slider.x) << "grabbing the knob does not move it";
    // The knob's left edge goes to the pointer's x itself: the 5 pixels between the edge and the
    // grab point at 405 are not kept. The pointer's y is ignored.
    EXPECT_TRUE(send(motion(500, 700, true)));  // far below the track: still dragging
    EXPECT_EQ(500, slider.x);
    EXPECT_EQ(369, slider.y);
    EXPECT_EQ(1, listener.calls);
    EXPECT_TRUE(send(motion(700, 380, true)));
    EXPECT_TRUE(send(motion(900, 380, true)));
    EXPECT_EQ(640, slider.x);
    EXPECT_EQ(2, listener.calls) << "no notification while it stays at maxX";
    EXPECT_TRUE(send(motion(10, 380, true)));
    EXPECT_EQ(361, slider.x);
    EXPECT_EQ(3, listener.calls);
    // Motion without the button ends the drag even though no release arrived. The event is not
    // consumed and the knob stays at 361.
    EXPECT_FALSE(send(motion(450, 380, false)));
    EXPECT_FALSE(slider.dragging);
    EXPECT_FALSE(send(motion(500, 380, true))) << "a held button alone does not drag";
    EXPECT_EQ(361, slider.x);

    // At 361 the knob covers 361..380, so this press grabs it rather than jumping.
    send(press(370, 380));
    ASSERT_TRUE(slider.dragging);
    EXPECT_TRUE(send(release(370, 380)));
    EXPECT_FALSE(slider.dragging);
}

TEST_F(SliderTest, FocusedLeftAndRightStepByTwentiethsAndNotify) {
    Image* knob = slider.image;
    Image* lit = fakeimages::make("knob_lit", 20, 36);
    slider.litImage = lit;
    slider.showFocus(true);
    EXPECT_EQ(slider.image, lit);
    // A second call must not take the lit picture for the normal one, or showFocus(false) below
    // could not bring the knob picture back.
    slider.showFocus(true);  // twice changes nothing
    EXPECT_EQ(slider.image, lit);
    // The pixel gives 167/279 = 0.5986, just under 0.6, yet the first Right must reach 0.65. A
    // step to the next twentieth above the exact value would stop at 0.6.
    slider.setValue(0.6f);  // x 528, between the places 0.6 and 0.65
    const struct {
        int sym;
        float value;
    } steps[] = {{Key::Right, 0.65f}, {Key::Right, 0.7f}, {Key::Left, 0.65f}};
    for (const auto& s : steps) {
        const InputEvent e = inputtest::keyDown(s.sym);
        EXPECT_TRUE(slider.focusKey(e));
        // One pixel is worth 1/279, about 0.0036, so the tolerance covers rounding to the nearest
        // pixel.
        EXPECT_NEAR(slider.value(), s.value, 0.002f);
    }
    EXPECT_EQ(listener.calls, 3);
    // The flag holds only during the notification and is down again once focusKey() returns.
    EXPECT_FALSE(slider.byKey);
    for (int k = 0; k < 30; ++k) slider.focusKey(inputtest::keyDown(Key::Right));
    EXPECT_EQ(slider.x, slider.maxX);
    EXPECT_EQ(listener.calls, 10);  // seven more to the end, then nothing moved
    for (int k = 0; k < 30; ++k) slider.focusKey(inputtest::keyDown(Key::Left));
    EXPECT_EQ(slider.x, slider.minX);
    EXPECT_FALSE(slider.focusKey(inputtest::keyDown(Key::Up)));  // the focus's key
    slider.showFocus(false);
    EXPECT_EQ(slider.image, knob);
    EXPECT_EQ(slider.litImage, lit);
}

// A listener that sees whether a key made the move.
TEST_F(SliderTest, ListenersKnowAKeyFromThePointer) {
    // Copies the flag inside the callback, because it is already reset when focusKey() returns.
    struct ByKey : HSliderSprite::Listener {
        void sliderChanged(HSliderSprite& s) override { seen.push_back(s.byKey); }
        std::vector<bool> seen;
    } byKey;
    slider.addListener(&byKey);
    send(press(600, 380));  // the track
    slider.focusKey(inputtest::keyDown(Key::Left));
    EXPECT_EQ(byKey.seen, (std::vector<bool>{false, true}));
}

}  // namespace
