// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "core/settings.h"
#include "recording_screen.h"
#include "render/display_list.h"
#include "screens/fade_overlay.h"
#include "screens/screen_stack.h"

namespace {

class ScreenStackTest : public testing::Test {
protected:
    void SetUp() override {
        clearScreens();
        settings().effectsLevel = 1.0f;
        displayList().invalidate();
    }
    void TearDown() override {
        finishFades();
        clearScreens();
        settings().effectsLevel = 1.0f;
        displayList().invalidate();
    }
    // Runs every fade left on the stack to its end, so that the overlays,
    // which delete themselves only when popped, are not left behind.
    static void finishFades() {
        while (TDE* top = topScreen()) {
            if (!dynamic_cast<TDEOverlay*>(top)) break;
            top->tick(0, 10 * kFadeDuration);
        }
    }
    // Ticks the top of the stack in 10 ms steps until `total` ms have passed.
    void tickFor(std::uint32_t total, std::uint32_t step = 10) {
        for (std::uint32_t t = 0; t < total; t += step) topScreen()->tick(t, step);
    }
    // Opacity of the black fill the top overlay submits, -1 when it draws none.
    int fillOpacity() {
        SDL_Surface* fake = SDL_CreateRGBSurface(SDL_SWSURFACE, 1024, 768, 32, 0, 0, 0, 0);
        displayList().invalidate();
        topScreen()->draw();
        SDL_FreeSurface(fake);
        int result = -1;
        for (const DisplayCmd* c : displayList().currentCommands())
            if (c->kind == (kRect | kAlpha)) result = c->opacity;
        displayList().invalidate();
        return result;
    }
    // The log without the draw calls that fillOpacity causes.
    std::vector<std::string> notifications() const {
        std::vector<std::string> out;
        for (const std::string& e : log)
            if (e.find(":draw") == std::string::npos) out.push_back(e);
        return out;
    }

    // Declared before the two screens that keep its address, so it is built before them and
    // destroyed after them.
    std::vector<std::string> log;
    RecordingScreen a{"A", &log};
    RecordingScreen b{"B", &log};
};

TEST_F(ScreenStackTest, PushAndPopNotifyAndPopOnEmptyDoesNothing) {
    pushScreen(&a);
    pushScreen(&b);
    EXPECT_EQ(topScreen(), &b);
    popScreen();
    EXPECT_EQ(topScreen(), &a);
    popScreen();
    popScreen();
    EXPECT_TRUE(screensEmpty());
    EXPECT_EQ(log, (std::vector<std::string>{"A:pushed", "B:pushed", "B:popped", "A:popped"}));
}

TEST_F(ScreenStackTest, FirstSwitchOnAnEmptyStackOnlyFadesIn) {
    switchScreen(&a);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"A:pushed"}));
    EXPECT_NE(topScreen(), &a);
    EXPECT_EQ(fillOpacity(), 255);
    tickFor(500);
    EXPECT_NE(topScreen(), &a);  // elapsed == duration: still fading
    topScreen()->tick(0, 10);
    EXPECT_EQ(topScreen(), &a);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"A:pushed"}));  // no second onPushed
}

TEST_F(ScreenStackTest, SwitchFadesOutThenInWithTheNotificationsInOrder) {
    pushScreen(&a);
    log.clear();
    switchScreen(&b);
    TDE* fadeOut = topScreen();
    EXPECT_NE(fadeOut, &a);
    EXPECT_TRUE(notifications().empty());  // the old screen is frozen, not yet popped
    tickFor(250);
    EXPECT_EQ(fillOpacity(), 127);  // 250 * 255 / 500 = 127.5, truncated
    tickFor(250);
    EXPECT_EQ(fillOpacity(), 255);
    topScreen()->tick(0, 10);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"A:popped", "B:pushed"}));
    EXPECT_EQ(fillOpacity(), 255);  // the fade from black starts fully black
    tickFor(250);
    // The fade-in subtracts the truncated value from 255: 255 - 127 = 128, where truncating 127.5
    // itself would give 127.
    EXPECT_EQ(fillOpacity(), 128);
    // 250 + 260 = 510 ms, the first 10 ms step past the duration of 500.
    tickFor(260);
    EXPECT_EQ(topScreen(), &b);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"A:popped", "B:pushed"}));
    // The frozen screens were drawn under the overlays but never ticked.
    for (const std::string& entry : log) EXPECT_EQ(entry.find("tick"), std::string::npos);
}

TEST_F(ScreenStackTest, OverlaysSwallowEventsAndDrawTheFrozenScreen) {
    pushScreen(&a);
    switchScreen(&b);
    EXPECT_TRUE(topScreen()->handleEvent(keyDownEvent(Key::Escape)));
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:event:keyDown"), 0);
    log.clear();
    topScreen()->draw();
    EXPECT_EQ(log, (std::vector<std::string>{"A:draw"}));
}

TEST_F(ScreenStackTest, AStallPopsTheFadeOutAtOnce) {
    pushScreen(&a);
    switchScreen(&b);
    // Twice the fade's duration in one tick. The surplus is not handed on: the fade-in still
    // starts fully black.
    topScreen()->tick(0, 1000);
    EXPECT_EQ(notifications().back(), "B:pushed");
    EXPECT_EQ(fillOpacity(), 255);
}

TEST_F(ScreenStackTest, EffectsBelowATenthSwitchAtOnce) {
    struct Case {
        // The limit itself, 0.1, still fades; only levels below it switch directly.
        float level;
        bool immediate;
    } cases[] = {{0.05f, true}, {0.0f, true}, {0.1f, false}, {1.0f, false}};
    for (const Case& c : cases) {
        clearScreens();
        log.clear();
        settings().effectsLevel = c.level;
        pushScreen(&a);
        // Removes the "A:pushed" of the setup, leaving only what the switch causes.
        log.clear();
        switchScreen(&b);
        SCOPED_TRACE(c.level);
        if (c.immediate) {
            EXPECT_EQ(topScreen(), &b);
            EXPECT_EQ(log, (std::vector<std::string>{"A:popped", "B:pushed"}));
        } else {
            EXPECT_NE(topScreen(), &b);
            EXPECT_TRUE(log.empty());
            // Covers both fades: each ends on its 510 ms step, 1020 ms together, and the remaining
            // ticks go to B.
            tickFor(1100);
            EXPECT_EQ(topScreen(), &b);
        }
    }
}

TEST_F(ScreenStackTest, ClearScreensNotifiesNobody) {
    pushScreen(&a);
    pushScreen(&b);
    log.clear();
    clearScreens();
    EXPECT_TRUE(screensEmpty());
    EXPECT_TRUE(log.empty());
}

}  // namespace
