#include <gtest/gtest.h>

#include <algorithm>

#include "app/main_loop.h"
#include "core/settings.h"
#include "recording_screen.h"
#include "render/display_list.h"
#include "render/screen_map.h"
#include "screens/screen_stack.h"
#include "sdl_test_support.h"

namespace {

class MainLoopEvents : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        ASSERT_NE(SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE), nullptr);
        drain();
        clearScreens();
        visualChanged = false;
        pushScreen(&a);
        log.clear();
    }
    void TearDown() override {
        clearScreens();
        screenMap().setPhysicalSize(1024, 768);
        displayList().invalidate();
        SDL_Quit();
    }
    static void drain() { sdltest::drainEvents(); }
    static void push(Uint8 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
    static void pushClick(Uint8 type, int x, int y) { sdltest::pushEvent(sdltest::mouseButton(type, x, y)); }
    static void pushKey(SDLKey key) { sdltest::pushEvent(sdltest::keyDown(key)); }
    static int queued() { return sdltest::queuedEvents(); }
    int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

    std::vector<std::string> log;
    RecordingScreen a{"A", &log};
    RecordingScreen b{"B", &log};
    LoopState state;
};

TEST_F(MainLoopEvents, AQueuedQuitStopsEverythingBeforeTheEarlierEventsAreDispatched) {
    pushKey(SDLK_a);
    pushKey(SDLK_b);
    push(SDL_QUIT);
    handleEvents(state);
    EXPECT_TRUE(screensEmpty());
    EXPECT_EQ(count("A:event2"), 0);
}

TEST_F(MainLoopEvents, AScreenSwitchDiscardsQueuedInputButKeepsOtherEvents) {
    a.onEvent = [&](const SDL_Event& e) {
        if (e.type == SDL_MOUSEBUTTONDOWN) pushScreen(&b);
    };
    pushClick(SDL_MOUSEBUTTONDOWN, 10, 10);
    pushClick(SDL_MOUSEBUTTONDOWN, 20, 20);
    pushKey(SDLK_x);
    push(SDL_USEREVENT);
    handleEvents(state);
    EXPECT_EQ(count("A:event5"), 1);
    EXPECT_EQ(count("B:event5"), 0);
    EXPECT_EQ(count("B:event2"), 0);
    EXPECT_EQ(count("B:event24"), 1);
    EXPECT_EQ(queued(), 0);
}

TEST_F(MainLoopEvents, AChangedLookIsDrawnBeforeTheNextEvent) {
    a.onEvent = [&](const SDL_Event&) { visualChanged = true; };
    for (int i = 0; i < 3; ++i) pushClick(SDL_MOUSEBUTTONUP, i, i);
    handleEvents(state);
    EXPECT_EQ(count("A:event6"), 1);
    EXPECT_FALSE(visualChanged);
    EXPECT_EQ(queued(), 2);
    a.onEvent = nullptr;
    handleEvents(state);
    EXPECT_EQ(count("A:event6"), 3);
}

TEST_F(MainLoopEvents, MouseEventsReachScreensInLogicalCoordinates) {
    screenMap().setPhysicalSize(800, 600);
    pushClick(SDL_MOUSEBUTTONDOWN, 400, 300);
    handleEvents(state);
    EXPECT_EQ(a.lastEvent.button.x, 512);
    EXPECT_EQ(a.lastEvent.button.y, 384);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 799;
    motion.motion.y = 599;
    motion.motion.xrel = -10;
    motion.motion.yrel = 5;
    SDL_PushEvent(&motion);
    handleEvents(state);
    EXPECT_EQ(a.lastEvent.motion.x, 1023);
    EXPECT_EQ(a.lastEvent.motion.y, 767);
    EXPECT_EQ(a.lastEvent.motion.xrel, -13);
    EXPECT_EQ(a.lastEvent.motion.yrel, 6);
}

TEST_F(MainLoopEvents, ActiveEventsCallTheFocusOperationsAndAreNotDispatched) {
    SDL_Event e{};
    e.type = SDL_ACTIVEEVENT;
    e.active.gain = 0;
    e.active.state = SDL_APPACTIVE | SDL_APPINPUTFOCUS;
    SDL_PushEvent(&e);
    e.active.gain = 1;
    e.active.state = SDL_APPINPUTFOCUS;
    SDL_PushEvent(&e);
    handleEvents(state);
    EXPECT_EQ(log, (std::vector<std::string>{"A:deactivated", "A:focusLost", "A:focusGained"}));
}

TEST_F(MainLoopEvents, WhileIconifiedTheLoopWaitsThenDrainsAsWoken) {
    state.appState.active = false;
    pushKey(SDLK_a);
    pushKey(SDLK_b);
    handleEvents(state);  // returns only once the queue is empty again
    EXPECT_EQ(count("A:event2"), 2);
    EXPECT_FALSE(state.woken);
}

TEST_F(MainLoopEvents, TheFirstPassSleepsAndALaterPassUpdatesWithTheWholeDelay) {
    state.lastTick = SDL_GetTicks();
    ASSERT_TRUE(runPass(state));
    EXPECT_EQ(count("A:draw"), 0);  // dt < 10: nothing but the sleep
    state.lastTick = SDL_GetTicks() - 1000;
    ASSERT_TRUE(runPass(state));
    ASSERT_FALSE(log.empty());
    std::uint32_t dt = std::stoul(log.front().substr(std::string("A:tick").size()));
    EXPECT_GE(dt, 1000u);  // not clamped
    EXPECT_EQ(log[1], "A:draw");
}

}  // namespace
