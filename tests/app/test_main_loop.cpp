// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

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
    // handleEvents under a watchdog that sends a quit to a loop still inside
    // after `ms`, so a wrong wait fails the test instead of hanging the run;
    // true when handleEvents returned by itself.
    bool handleEventsWithin(std::uint32_t ms) {
        std::atomic<bool> returned{false};
        std::thread watchdog([&returned, ms] {
            for (std::uint32_t t = 0; t < ms && !returned; t += 10) SDL_Delay(10);
            if (!returned) push(SDL_QUIT);
        });
        handleEvents(state);
        returned = true;
        watchdog.join();
        return !screensEmpty();
    }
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
    EXPECT_EQ(count("A:event:keyDown"), 0);
}

TEST_F(MainLoopEvents, AScreenSwitchDiscardsQueuedInputButKeepsOtherEvents) {
    a.onEvent = [&](const InputEvent& e) {
        if (e.kind == EventKind::ButtonDown) pushScreen(&b);
    };
    pushClick(SDL_MOUSEBUTTONDOWN, 10, 10);
    pushClick(SDL_MOUSEBUTTONDOWN, 20, 20);
    pushKey(SDLK_x);
    push(SDL_USEREVENT);
    handleEvents(state);
    EXPECT_EQ(count("A:event:buttonDown"), 1);
    EXPECT_EQ(count("B:event:buttonDown"), 0);
    EXPECT_EQ(count("B:event:keyDown"), 0);
    EXPECT_EQ(count("B:event:none"), 1);
    EXPECT_EQ(queued(), 0);
}

TEST_F(MainLoopEvents, AChangedLookIsDrawnBeforeTheNextEvent) {
    a.onEvent = [&](const InputEvent&) { visualChanged = true; };
    for (int i = 0; i < 3; ++i) pushClick(SDL_MOUSEBUTTONUP, i, i);
    handleEvents(state);
    EXPECT_EQ(count("A:event:buttonUp"), 1);
    EXPECT_FALSE(visualChanged);
    EXPECT_EQ(queued(), 2);
    a.onEvent = nullptr;
    handleEvents(state);
    EXPECT_EQ(count("A:event:buttonUp"), 3);
}

TEST_F(MainLoopEvents, MouseEventsReachScreensInLogicalCoordinates) {
    screenMap().setPhysicalSize(800, 600);
    pushClick(SDL_MOUSEBUTTONDOWN, 400, 300);
    handleEvents(state);
    EXPECT_EQ(a.lastEvent.x, 512);
    EXPECT_EQ(a.lastEvent.y, 384);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 799;
    motion.motion.y = 599;
    motion.motion.xrel = -10;
    motion.motion.yrel = 5;
    SDL_PushEvent(&motion);
    handleEvents(state);
    EXPECT_EQ(a.lastEvent.x, 1023);
    EXPECT_EQ(a.lastEvent.y, 767);
    EXPECT_EQ(a.lastEvent.dx, -13);
    EXPECT_EQ(a.lastEvent.dy, 6);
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

// The two keys arrive together while the loop waits.
TEST_F(MainLoopEvents, WhileIconifiedTheLoopWaitsThenDrainsAsWoken) {
    state.appState.active = false;
    std::thread sender([] {
        SDL_Delay(50);
        SDL_Event keys[2] = {sdltest::keyDown(SDLK_a), sdltest::keyDown(SDLK_b)};
        SDL_PeepEvents(keys, 2, SDL_ADDEVENT, 0);
    });
    const bool returned = handleEventsWithin(5000);  // only once the queue is empty again
    sender.join();
    EXPECT_TRUE(returned) << "the loop went on waiting after the keys until the watchdog's quit";
    EXPECT_EQ(count("A:event:keyDown"), 2) << "the loop did not wait for the keys or did not drain them";
    EXPECT_FALSE(state.woken);
}

// ---------------------------------------------------------------- Pacing

// A clock that only the loop's sleep and the updates move, a sleep that
// counts, and a window that counts the frames pushed to it.
struct FakeSystem {
    static inline std::uint32_t now = 0;
    static inline int sleeps = 0;
    static inline std::uint32_t slept = 0;
    static inline int framesShown = 0;
    static inline std::vector<SDL_Rect> shownRects;

    static void reset(std::uint32_t at) {
        now = at;
        sleeps = 0;
        slept = 0;
        framesShown = 0;
        shownRects.clear();
    }
    static LoopSystem system() {
        return {[] { return now; },
                [](std::uint32_t ms) {
                    ++sleeps;
                    slept += ms;
                    now += ms;
                },
                [](SDL_Surface*, int count, SDL_Rect* rects) {
                    ++framesShown;
                    shownRects.assign(rects, rects + count);
                }};
    }
};

// A screen whose 50x50 square at (100, 100) changes colour with every update
// (unless held still) and whose updates take `cost` ms of the clock.
struct ChangingScreen : RecordingScreen {
    using RecordingScreen::RecordingScreen;
    void tick(std::uint32_t now, std::uint32_t dt) override {
        RecordingScreen::tick(now, dt);
        FakeSystem::now += cost;
        if (!still) ++updates;
    }
    void draw() override {
        RecordingScreen::draw();
        const std::uint32_t colour = updates % 2 ? 0xFF0000FFu : 0x0000FFFFu;
        displayList().submit(makeCmd(Rect(100, 100, 50, 50), kRect, kMatte, nullptr, colour, 255));
    }
    std::uint32_t cost = 0;
    bool still = false;
    int updates = 0;
};

class MainLoopPacing : public MainLoopEvents {
protected:
    void SetUp() override {
        MainLoopEvents::SetUp();
        clearScreens();
        displayList().init(1024, 768, 8);
        displayList().invalidate();
        pushScreen(&changing);
        log.clear();
        FakeSystem::reset(1000);
        state.system = FakeSystem::system();
        state.lastTick = FakeSystem::now;
    }
    ChangingScreen changing{"C", &log};
};

TEST_F(MainLoopPacing, APassBeforeTheStepIsDueSleepsTheRestOfItAndDoesNothingElse) {
    FakeSystem::now += 4;
    ASSERT_TRUE(runPass(state));
    EXPECT_EQ(FakeSystem::sleeps, 1);
    EXPECT_EQ(FakeSystem::slept, 6u);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(FakeSystem::framesShown, 0);
}

TEST_F(MainLoopPacing, ALatePassUpdatesOnceWithTheWholeDelay) {
    FakeSystem::now += 1000;
    ASSERT_TRUE(runPass(state));
    EXPECT_EQ(log, (std::vector<std::string>{"C:tick1000", "C:draw"}));  // not clamped, not caught up
    EXPECT_EQ(FakeSystem::sleeps, 0);
}

// Updates that take 3 ms leave 7 ms of each 10 ms step to sleep: a second
// of passes is a hundred updates and a hundred sleeps of exactly what is
// left, never a pass that finds nothing to do and asks again at once.
TEST_F(MainLoopPacing, ASecondOfPassesUpdatesEveryTenMsAndSleepsWhatIsLeftOfEachStep) {
    changing.cost = 3;
    state.lastTick = FakeSystem::now - 10;  // a step is due at once
    int passes = 0;
    while (FakeSystem::now < 2000 && passes < 1000) {
        ASSERT_TRUE(runPass(state));
        ++passes;
    }
    ASSERT_GE(FakeSystem::now, 2000u) << "the clock stood still through " << passes << " passes: the loop spins";
    EXPECT_EQ(count("C:tick10"), 100);
    EXPECT_EQ(count("C:draw"), 100);
    EXPECT_EQ(FakeSystem::sleeps, 100);
    EXPECT_EQ(FakeSystem::slept, 700u);
    EXPECT_EQ(passes, 200);
}

TEST_F(MainLoopPacing, EachDrawnPassPushesItsChangedRectanglesOnceAndAnUnchangedFrameNothing) {
    FakeSystem::now += 10;
    ASSERT_TRUE(runPass(state));  // everything is new after the invalidate
    ASSERT_EQ(FakeSystem::framesShown, 1);

    FakeSystem::now += 10;
    ASSERT_TRUE(runPass(state));  // only the square changed
    ASSERT_EQ(FakeSystem::framesShown, 2);
    ASSERT_FALSE(FakeSystem::shownRects.empty());
    int left = 1024, top = 768, right = 0, bottom = 0;
    for (const SDL_Rect& r : FakeSystem::shownRects) {
        left = std::min<int>(left, r.x);
        top = std::min<int>(top, r.y);
        right = std::max(right, r.x + r.w);
        bottom = std::max(bottom, r.y + r.h);
    }
    EXPECT_TRUE(left <= 100 && top <= 100 && right >= 150 && bottom >= 150) << "the square is not pushed";
    EXPECT_LT((right - left) * (bottom - top), 1024 * 768 / 4) << "more than the square's tiles are pushed";

    changing.still = true;
    FakeSystem::now += 10;
    ASSERT_TRUE(runPass(state));  // drawn, but nothing changed
    EXPECT_EQ(count("C:draw"), 3);
    EXPECT_EQ(FakeSystem::framesShown, 2);
}

// A pass that drew may rest as well: what it drew says through restTime when
// it changes next, so a slow animation wakes the loop once a frame, not for
// a step's sleep and then again for the rest.
TEST_F(MainLoopPacing, APassThatDrewRestsAsLongAsItsScreenAllows) {
    changing.rest = 40;
    FakeSystem::now += 10;
    ASSERT_TRUE(runPass(state));
    ASSERT_EQ(FakeSystem::framesShown, 1);
    EXPECT_TRUE(state.quiet);
}

std::uint32_t firstTick(const std::vector<std::string>& log) {
    for (const std::string& e : log)
        if (e.rfind("A:tick", 0) == 0) return std::stoul(e.substr(std::string("A:tick").size()));
    return 0;
}

TEST_F(MainLoopEvents, ThePassAfterABlockingWaitUpdatesByOneStepOnly) {
    state.appState.active = false;
    pushKey(SDLK_a);
    // The wait: iconified, so the loop blocks for the next event.
    ASSERT_TRUE(handleEventsWithin(5000)) << "the loop went on waiting after the key";
    state.appState.active = true;
    state.lastTick = SDL_GetTicks() - 60000;  // a minute away
    ASSERT_TRUE(runPass(state));
    EXPECT_EQ(firstTick(log), 10u);
    // Only that one pass: the next long delay counts in full again.
    log.clear();
    state.lastTick = SDL_GetTicks() - 1000;
    ASSERT_TRUE(runPass(state));
    EXPECT_GE(firstTick(log), 1000u);
}

}  // namespace

// The loop may only rest after a pass that took no event, for as long as
// the top screen, the music and the pointer allow.
TEST_F(MainLoopEvents, OnlyAQuietPassMayRestAndOnlyAsLongAsEveryoneAllows) {
    a.rest = 700;
    EXPECT_EQ(700u, restTime());  // no music queued, the pointer still
    a.rest = kRestForever;
    EXPECT_EQ(kRestForever, restTime());

    state.lastTick = SDL_GetTicks() - 10;
    ASSERT_TRUE(runPass(state));  // the first frame draws nothing for a screen without commands
    EXPECT_TRUE(state.quiet);
    pushKey(SDLK_a);
    state.lastTick = SDL_GetTicks() - 10;
    ASSERT_TRUE(runPass(state));
    EXPECT_FALSE(state.quiet) << "a pass that took an event";
    drain();
}

TEST_F(MainLoopEvents, ARestEndsAtOnceWhenAnEventIsWaiting) {
    a.rest = kRestForever;
    state.quiet = true;
    state.lastTick = SDL_GetTicks();
    pushKey(SDLK_a);
    restWhileQuiet(state);  // would never return if it waited for the deadline
    EXPECT_EQ(1, queued());
    drain();
}
