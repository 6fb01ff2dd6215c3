// SPDX-License-Identifier: GPL-3.0-or-later
// The main loop with real widgets: the pointer it ticks and draws, and the
// buttons whose change of look makes it draw before the next event.
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "core/settings.h"
#include "render/display_list.h"
#include "render/screen_map.h"
#include "screens/screen_stack.h"
#include "sdl_test_support.h"
#include "sprites/button_sprite.h"
#include "sprites/fake_images.h"
#include "sprites/pointer_sprite.h"

namespace {

// A screen with one 100 x 40 button at (200, 200).
struct ButtonScreen : TDE {
    ButtonScreen() {
        // All three looks share one picture, so a change of look shows in button.state and not in
        // the pixels. Painting this one surface paints the button in every state.
        button.images[0] = button.images[1] = button.images[2] = fakeimages::make("loop_button", 100, 40);
        button.setPosition(200, 200);
        button.setState(ButtonState::Up);
    }
    void draw() override { button.draw(); }
    bool handleEvent(const InputEvent& e) override {
        // Counted before the button sees the event, so events is the number dispatched to the
        // screen, whether or not the button reacts.
        ++events;
        return button.handleEvent(e);
    }
    ButtonSprite button;
    int events = 0;
};

class MainLoopWidgets : public testing::Test {
protected:
    void SetUp() override {
        // No video mode is set here, because the tests need different window sizes and each sets
        // its own.
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        sdltest::drainEvents();
        clearScreens();
        visualChanged = false;
    }
    void TearDown() override {
        clearScreens();
        visualChanged = false;
        // The pointer, the screen map and the display list are shared by all tests, so they go
        // back to the values the next one expects. The pictures are freed while SDL is still
        // running.
        pointerSprite().shown = false;
        pointerSprite().inWindow = true;
        screenMap().setPhysicalSize(1024, 768);
        displayList().invalidate();
        fakeimages::freeAll();
        SDL_Quit();
    }
    static void pushMotion(int x, int y) { sdltest::pushEvent(sdltest::motion(x, y)); }
    static int queued() { return sdltest::queuedEvents(); }
    LoopState state;
};

TEST_F(MainLoopWidgets, AButtonThatLightsUpStopsEventHandlingUntilTheFrameIsDrawn) {
    ASSERT_NE(SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE), nullptr);
    ButtonScreen screen;
    pushScreen(&screen);
    pushMotion(10, 10);    // outside: nothing changes
    pushMotion(250, 220);  // onto the button: it lights up
    pushMotion(260, 220);
    pushMotion(270, 220);
    // The first motion changes nothing and the second lights the button, so handling stops after
    // two of the four events. The other two stay queued until the next call, where the button is
    // already lit and nothing holds them up.
    handleEvents(state);
    EXPECT_EQ(2, screen.events);
    EXPECT_EQ(ButtonState::Over, screen.button.state);
    EXPECT_EQ(2, queued());
    EXPECT_FALSE(visualChanged);
    handleEvents(state);  // the rest, now that nothing changes
    EXPECT_EQ(4, screen.events);
    EXPECT_EQ(0, queued());
}

TEST_F(MainLoopWidgets, PointerFollowsTheMouseInLogicalPixelsEachUpdate) {
    ASSERT_NE(SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE), nullptr);
    screenMap().setPhysicalSize(800, 600);
    SDL_WarpMouse(400, 300);
    SDL_PumpEvents();
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    // Warping is only a request to the driver. The position is read back, and without a real move
    // there is nothing to test.
    if (mx != 400 || my != 300) GTEST_SKIP() << "this video driver does not move the mouse";
    // No events are handled here: the update alone must fetch the mouse position and scale it.
    // 1024 / 800 is 1.28, so 400 becomes 512 and 300 becomes 384.
    updateAll(SDL_GetTicks(), 10);
    EXPECT_EQ(Point(512, 384), pointerSprite().getPosition());
}

SDL_Event focusEvent(Uint8 gain, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_ACTIVEEVENT;
    e.active.gain = gain;
    e.active.state = what;
    return e;
}

TEST_F(MainLoopWidgets, AButtonLitUnderThePointerGoesOutWhenThePointerLeavesTheWindow) {
    ASSERT_NE(SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE), nullptr);
    ButtonScreen screen;
    pushScreen(&screen);
    pushMotion(250, 220);
    handleEvents(state);
    ASSERT_EQ(ButtonState::Over, screen.button.state);
    // No motion event comes with the loss of focus, so this event alone has to put the light out.
    sdltest::pushEvent(focusEvent(0, SDL_APPMOUSEFOCUS));
    handleEvents(state);
    EXPECT_EQ(ButtonState::Up, screen.button.state);
    EXPECT_FALSE(pointerSprite().inWindow);
    sdltest::pushEvent(focusEvent(1, SDL_APPMOUSEFOCUS));
    handleEvents(state);
    EXPECT_TRUE(pointerSprite().inWindow);
}

// The video surface's pixel at (x, y) as 0xRRGGBB.
Uint32 pixelAt(int x, int y) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    SDL_LockSurface(screen);
    // The pitch is in bytes and is divided by 4 to count pixels, which holds only for a 32-bit
    // surface such as the test asks for. Rows may be padded, so the width would not do in its
    // place.
    const Uint32 raw = static_cast<Uint32*>(screen->pixels)[y * screen->pitch / 4 + x];
    SDL_UnlockSurface(screen);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(raw, screen->format, &r, &g, &b);
    return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
}

// Red within the rounding of the alpha blend.
bool isRed(Uint32 rgb) { return (rgb >> 16) >= 0xFC && ((rgb >> 8) & 0xFF) <= 3 && (rgb & 0xFF) <= 3; }

TEST_F(MainLoopWidgets, PointerIsDrawnOnTopOnlyWhileShown) {
    ASSERT_NE(SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE), nullptr);
    displayList().init(1024, 768, 8);
    displayList().invalidate();
    ButtonScreen screen;
    SDL_Surface* face = screen.button.images[0]->surface;
    SDL_FillRect(face, nullptr, SDL_MapRGBA(face->format, 0, 255, 0, 255));
    pushScreen(&screen);
    PointerSprite& pointer = pointerSprite();
    Image* normal = fakeimages::make("loop_cursor", 8, 8);
    SDL_FillRect(normal->surface, nullptr, SDL_MapRGBA(normal->surface->format, 255, 0, 0, 255));
    Image* const saved[2] = {pointer.images[0], pointer.images[1]};
    // Both slots get the red square, so the outcome does not depend on which of them the pointer
    // draws.
    pointer.images[0] = pointer.images[1] = normal;
    // The 8 x 8 square covers 202 to 209 both ways, which makes (210, 210) the first pixel on the
    // diagonal that must stay green.
    pointer.follow(202, 202, 0);  // over the button's corner

    drawFrame();
    EXPECT_EQ(0x00FF00u, pixelAt(204, 204)) << "hidden until shown";
    pointer.shown = true;
    drawFrame();
    EXPECT_TRUE(isRed(pixelAt(204, 204))) << std::hex << pixelAt(204, 204);
    EXPECT_TRUE(isRed(pixelAt(202, 202)));
    EXPECT_EQ(0x00FF00u, pixelAt(210, 210));

    // The test leaves shown true from here on, so only the focus events decide whether the pointer
    // appears. The frame drawn after the loss must also remove the square already on screen.
    sdltest::pushEvent(focusEvent(0, SDL_APPMOUSEFOCUS));  // the real pointer leaves the window
    handleEvents(state);
    drawFrame();
    EXPECT_FALSE(isRed(pixelAt(204, 204))) << "drawn while the real pointer is outside";
    sdltest::pushEvent(focusEvent(1, SDL_APPMOUSEFOCUS));
    handleEvents(state);
    drawFrame();
    EXPECT_TRUE(isRed(pixelAt(204, 204))) << "not drawn again once the pointer is back";

    // The red square is freed in TearDown, so the shared pointer must stop referring to it before
    // then.
    pointer.images[0] = saved[0];
    pointer.images[1] = saved[1];
}

}  // namespace
