// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/checkbox_sprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/display_list.h"
#include "input_test_support.h"
#include "sdl_test_support.h"
#include "sprites/fake_images.h"

namespace {

// Takes one checkbox, built anew for each test, through mouse events, focus presses and direct
// setters, and checks its value, picture, hit area and drawn commands. Clicks, focus presses and
// changeChecked go through the path that tells the listener, while setChecked changes value and
// picture silently. The fixture gives the box a checked picture but no unchecked one, so an
// unchecked box has no area to click until a hitRect is set.
class CountingListener : public CheckboxSprite::Listener {
public:
    void checkboxChanged(CheckboxSprite& box) override {
        ++calls;
        // Read during the call, which shows that the box already holds its new value when
        // listeners hear of it.
        lastValue = box.checked;
    }
    int calls = 0;
    bool lastValue = false;
};

class CheckboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::startFrame();
        box.checkedImage = fakeimages::make("tick", 30, 30);
        box.setPosition(361, 520);
        box.addListener(&listener);
    }
    void TearDown() override {
        sdltest::startFrame();
        fakeimages::freeAll();
    }

    CheckboxSprite box;
    CountingListener listener;
};

TEST_F(CheckboxTest, ClicksToggleAndNotifyButSetCheckedIsSilent) {
    InputEvent click = inputtest::press(370, 530);
    // Unchecked and without an unchecked picture: nothing to click yet.
    EXPECT_FALSE(box.handleEvent(click));
    // The rectangle is relative to the box at (361, 520), so it covers x 361 to 598 and y 520 to
    // 559, and the same click at (370, 530) now lands.
    box.hitRect = Rect(0, 0, 238, 40);
    EXPECT_TRUE(box.handleEvent(click));
    EXPECT_TRUE(box.checked);
    EXPECT_EQ(box.checkedImage, box.image);
    EXPECT_EQ(1, listener.calls);
    EXPECT_TRUE(listener.lastValue);
    EXPECT_TRUE(box.handleEvent(click));
    EXPECT_FALSE(box.checked);
    // No unchecked picture was given, so the current picture goes back to null.
    EXPECT_EQ(nullptr, box.image);
    EXPECT_EQ(2, listener.calls);

    box.setChecked(true);
    box.setChecked(false);
    EXPECT_EQ(2, listener.calls);
    box.changeChecked(false);
    EXPECT_EQ(2, listener.calls) << "no change, no notification";

    // The press alone toggles. Release and motion are left unhandled, so one full click cannot
    // toggle twice.
    InputEvent release = inputtest::release(370, 530), move = inputtest::motion(370, 530, false);
    EXPECT_FALSE(box.handleEvent(release));
    EXPECT_FALSE(box.handleEvent(move));
    EXPECT_FALSE(box.checked);
}

TEST_F(CheckboxTest, HitAreaIsTheHitRectOrElseTheCurrentPicture) {
    struct Case {
        bool withHitRect;
        bool checked;
        int x, y;
        bool hit;
    };
    // With the hitRect, x = 361 + 238 = 599 and y = 520 + 40 = 560 are just outside. Without it
    // the 30 x 30 picture counts and x = 391 is the first miss; an unchecked box then has neither
    // and cannot be hit.
    const std::vector<Case> cases = {
        {true, false, 598, 559, true},  {true, false, 599, 520, false}, {true, false, 361, 520, true},
        {true, false, 360, 520, false}, {true, false, 400, 560, false}, {true, true, 598, 559, true},
        {false, true, 361, 520, true},  {false, true, 390, 549, true},  {false, true, 391, 530, false},
        {false, false, 370, 530, false},
    };
    for (const Case& c : cases) {
        if (c.withHitRect)
            box.hitRect = Rect(0, 0, 238, 40);
        else
            box.hitRect.reset();
        box.setChecked(c.checked);
        EXPECT_EQ(c.hit, box.hitTest(c.x, c.y)) << c.withHitRect << c.checked << " " << c.x << "," << c.y;
    }
    // The offset may be negative: 361 + 5 = 366 and 520 - 3 = 517.
    box.hitRect = Rect(5, -3, 10, 10);
    EXPECT_EQ(Rect(366, 517, 10, 10), box.hitArea());
}

TEST_F(CheckboxTest, FocusedReturnOrSpaceTogglesAndALightLiesOverBoxAndLabel) {
    box.hitRect = Rect(0, 0, 238, 40);
    box.focusImage = fakeimages::make("focus", 250, 52);
    EXPECT_TRUE(box.focusPress());
    EXPECT_TRUE(box.checked);
    EXPECT_TRUE(box.focusPress());
    EXPECT_FALSE(box.checked);
    EXPECT_EQ(listener.calls, 2);

    // Draws one fresh frame and keeps the commands that show the focus picture, so the box's own
    // picture does not count as a light.
    auto lights = [this] {
        sdltest::startFrame();
        box.draw();
        std::vector<DisplayCmd> out;
        for (const DisplayCmd& c : sdltest::frameCommands())
            if (c.image == box.focusImage) out.push_back(c);
        return out;
    };
    EXPECT_TRUE(lights().empty());
    box.showFocus(true);
    const std::vector<DisplayCmd> lit = lights();
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_TRUE(lit[0].kind & kAdditive);
    // The light starts kFocusMargin pixels left of and above the box, so that it reaches past the
    // edges.
    EXPECT_EQ(lit[0].x, 361 - CheckboxSprite::kFocusMargin);
    EXPECT_EQ(lit[0].y, 520 - CheckboxSprite::kFocusMargin);
    box.showFocus(false);
    EXPECT_TRUE(lights().empty());
}

}  // namespace
