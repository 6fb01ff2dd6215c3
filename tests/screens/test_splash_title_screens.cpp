// SPDX-License-Identifier: GPL-3.0-or-later
// The splash: its timing, the logo's opacity and the hand-over to the title.
// The title: the loading pass in slices, the pointer shown only once
// everything is loaded, the pulse, and where a click or key leads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/music_ctl.h"
#include "audio/sound.h"
#include "audio/sound_table.h"
#include "render/screen_map.h"
#include "screens/menu_test_support.h"
#include "screens/new_player_screen.h"

using namespace menutest;

namespace {

// ---- splash ------------------------------------------------------------------

class SplashTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        splashScreen().total = 0;
        musicCtl().clearJobs();
        pushScreen(&splashScreen());
    }
    void TearDown() override {
        musicCtl().clearJobs();
        MenuScreenTest::TearDown();
    }
};

TEST(SplashOpacity, FadesInHoldsAndFadesOutOverThreeSeconds) {
    const struct {
        std::uint32_t total;
        int opacity;
    } cases[] = {{0, 0},       {1, 0},       {500, 127},  {999, 254}, {1000, 255}, {1999, 255},
                 {2000, 255},  {2500, 127},  {2999, 0},   {3000, -1}, {5000, -1}};
    for (const auto& c : cases) EXPECT_EQ(logoOpacity(c.total), c.opacity) << "at " << c.total << " ms";
}

TEST_F(SplashTest, DrawsBlackThenTheLogoAtItsOpacity) {
    runTop(500, now);
    splashScreen().draw();
    const std::vector<DisplayCmd> cmds = sdltest::frameCommands();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].kind, kRect | kAlpha);
    EXPECT_EQ(cmds[0].value, 0x000000FFu);
    EXPECT_EQ(cmds[0].opacity, 255);
    EXPECT_EQ(cmds[0].w, 1024);
    EXPECT_EQ(cmds[0].h, 768);
    EXPECT_EQ(cmds[1].kind, kSurf | kAlpha);
    EXPECT_EQ(cmds[1].image->path, SplashScreen::kLogoPath);
    EXPECT_EQ(cmds[1].x, 312);
    EXPECT_EQ(cmds[1].y, 184);
    EXPECT_EQ(cmds[1].opacity, 127);
}

TEST_F(SplashTest, IgnoresInputAndStaysUntilThreeSecondsHavePassed) {
    InputEvent release = keyUp(Key::Space);
    InputEvent click = inputtest::mouseButton(EventKind::ButtonUp, 500, 400);
    EXPECT_FALSE(splashScreen().handleEvent(release));
    EXPECT_FALSE(splashScreen().handleEvent(click));
    runTop(2990, now);
    EXPECT_EQ(topScreen(), &splashScreen());
    EXPECT_EQ(musicCtl().jobCount(), 0u);
}

// One long stall is enough: the first update already reaches three seconds.
TEST_F(SplashTest, LeavesForTheTitleFadingInAndStartsTheMenuMusic) {
    topScreen()->tick(now += 5000, 5000);
    ASSERT_NE(topScreen(), nullptr);
    EXPECT_NE(topScreen(), &splashScreen());
    EXPECT_EQ(screenStack().size(), 1u);  // the fade in from black, nothing else
    EXPECT_FALSE(splashScreen().logo.image->isLoaded());

    ASSERT_EQ(musicCtl().jobCount(), 1u);
    auto* job = dynamic_cast<MusicCtl::PlayMusJob*>(musicCtl().frontJob());
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->track, menuTrack());
    EXPECT_EQ(job->loops, -1);
    EXPECT_EQ(job->fadeIn, 500);

    topScreen()->tick(now += 501, 501);
    EXPECT_EQ(topScreen(), &titleScreen());
}

// The title screen's loading pass runs during the splash, pictures then
// sounds, in slices short enough for the logo's fade to stay smooth, and
// leaves nothing for the title: it is ready for a click once it has faded in.
TEST_F(SplashTest, LoadsTheTitlesPicturesAndSoundsInShortSlices) {
    for (int i = 0; i < 3; ++i) {
        const std::string path = "test/splash_wait" + std::to_string(i) + ".png";
        dialogtest::fakePicture(path, 8, 8);
        imageCache().markForPreload(path);
    }
    registerSound("test/splash_wait.wav", 1.0f);
    std::uint32_t clock = now;
    // Every look at the clock finds 3 ms more gone: a slice is used up after
    // three of them.
    titleScreen().ticks = [&] { return clock += 3; };
    const std::size_t images = imageCache().pendingCount();
    ASSERT_GE(images, 3u);
    clock = now += 10;
    splashScreen().tick(now, 10);
    EXPECT_EQ(images - imageCache().pendingCount(), 3u) << "loads at 3 and 6 ms go on, the one ending at 9 is the last";
    for (int i = 0; i < 100 && (imageCache().pendingCount() > 0 || pendingSoundCount() > 0); ++i) {
        clock = now += 10;
        splashScreen().tick(now, 10);
    }
    EXPECT_EQ(imageCache().pendingCount(), 0u);
    EXPECT_EQ(pendingSoundCount(), 0u);
    EXPECT_EQ(topScreen(), &splashScreen()) << "the splash keeps its three seconds";
    EXPECT_TRUE(titleScreen().loadingFinished());
    titleScreen().ticks = [] { return static_cast<std::uint32_t>(SDL_GetTicks()); };
}

// ---- title -------------------------------------------------------------------

class TitleTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        TitleScreen& title = titleScreen();
        title.total = 0;
        title.ticks = [this] { return clock; };
        title.warpMouse = [this](int x, int y) { warps.push_back(Point(x, y)); };
        pushScreen(&title);
    }
    void TearDown() override {
        TitleScreen& title = titleScreen();
        title.ticks = [] { return static_cast<std::uint32_t>(SDL_GetTicks()); };
        title.warpMouse = [](int, int) {};
        screenMap().setPhysicalSize(1024, 768);
        preloadEverything();
        while (pendingSoundCount() > 0) loadPendingSound();
        MenuScreenTest::TearDown();
    }
    // Waiting pictures and sounds whose loading reads nothing from disk.
    void queueWork(int images, int sounds) {
        for (int i = 0; i < images; ++i) {
            const std::string path = "test/title_wait" + std::to_string(i) + ".png";
            dialogtest::fakePicture(path, 8, 8);
            imageCache().markForPreload(path);
        }
        // A registered sound is loaded once only, so every call needs new names.
        static int serial = 0;
        for (int i = 0; i < sounds; ++i) registerSound("test/title_wait" + std::to_string(serial++) + ".wav", 1.0f);
    }
    // One update whose loading takes `cost` ms by the tick clock.
    void update(std::uint32_t cost) {
        now += 10;
        clock = now + cost;
        titleScreen().tick(now, 10);
    }
    void drainImages() {
        while (imageCache().pendingCount() > 0) update(40);
    }
    void finishLoading() {
        drainImages();
        while (pendingSoundCount() > 0) update(40);
    }
    std::vector<std::string> drawnPaths() {
        sdltest::startFrame();
        titleScreen().draw();
        std::vector<std::string> paths;
        for (const DisplayCmd& c : sdltest::frameCommands()) paths.push_back(c.image ? c.image->path : "");
        return paths;
    }

    std::uint32_t clock = 0;
    std::vector<Point> warps;
};

TEST_F(TitleTest, LoadsOneItemPerSlowUpdateImagesFirstAndShowsThePointerOnlyAfterwards) {
    queueWork(3, 2);
    const std::size_t images = imageCache().pendingCount();
    const std::size_t sounds = pendingSoundCount();
    ASSERT_GE(images, 3u);
    for (std::size_t i = 1; i <= images; ++i) {
        update(40);  // each load outlasts the slice: exactly one per update
        EXPECT_EQ(imageCache().pendingCount(), images - i);
        EXPECT_EQ(pendingSoundCount(), sounds);
        EXPECT_FALSE(pointerSprite().shown);
    }
    for (std::size_t i = 1; i <= sounds; ++i) {
        update(40);
        EXPECT_EQ(pendingSoundCount(), sounds - i);
        EXPECT_FALSE(pointerSprite().shown);
        EXPECT_TRUE(warps.empty());
    }
    EXPECT_EQ(titleScreen().total, 0u);
    update(40);
    EXPECT_TRUE(pointerSprite().shown);
    ASSERT_EQ(warps.size(), 1u);
    EXPECT_EQ(warps[0], Point(512, 384));
    EXPECT_EQ(titleScreen().total, 10u);
    update(40);
    EXPECT_EQ(warps.size(), 1u);
    EXPECT_EQ(titleScreen().total, 20u);
}

TEST_F(TitleTest, AFastUpdateLoadsUntilItsSliceIsUsed) {
    queueWork(6, 0);
    const std::size_t before = imageCache().pendingCount();
    int calls = 0;
    // Each look at the clock finds 10 ms more gone: loads at 10, 20 and 30 ms
    // go on, the one that ends at 40 ms is the last of this update.
    titleScreen().ticks = [&] { return now + 10 * static_cast<std::uint32_t>(++calls); };
    titleScreen().tick(now += 10, 10);
    EXPECT_EQ(before - imageCache().pendingCount(), 4u);
}

TEST_F(TitleTest, WarpsTheMouseToThePhysicalCentre) {
    screenMap().setPhysicalSize(800, 600);
    finishLoading();
    update(0);
    ASSERT_EQ(warps.size(), 1u);
    EXPECT_EQ(warps[0], Point(400, 300));
}

// Each prompt's plate is drawn with its words over it; the words of
// "Click to begin" pulse with their plate.
TEST_F(TitleTest, ShowsLoadingUntilEverythingIsLoadedThenPulsesClickToBegin) {
    queueWork(1, 1);
    drainImages();
    ASSERT_GT(pendingSoundCount(), 0u);
    std::vector<std::string> drawn = drawnPaths();
    ASSERT_GE(drawn.size(), 3u) << "the plate's words are missing";
    EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 2),
              (std::vector<std::string>{TitleScreen::kBackgroundPath, TitleScreen::kLoadingPath}));
    ASSERT_FALSE(titleScreen().loadingWords.lines().empty());
    EXPECT_EQ(titleScreen().loadingWords.lines()[0]->text, "Loading...");

    finishLoading();
    update(0);  // the first update after loading: the pulse clock starts at 0
    drawn = drawnPaths();
    ASSERT_GE(drawn.size(), 3u) << "the plate's words are missing";
    EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 2),
              (std::vector<std::string>{TitleScreen::kBackgroundPath, TitleScreen::kBeginPath}));
    const std::vector<DisplayCmd> cmds = sdltest::frameCommands();
    const DisplayCmd& pulse = cmds[1];
    EXPECT_EQ(pulse.x, 313);
    EXPECT_EQ(pulse.y, 651);
    EXPECT_EQ(pulse.value, 0u);
    EXPECT_EQ(pulse.opacity, beginPulseOpacity(10));
    EXPECT_EQ(titleScreen().beginWords.lines()[0]->text, "Click to begin");
    for (std::size_t i = 2; i < cmds.size(); ++i) EXPECT_EQ(cmds[i].opacity, pulse.opacity) << "the words pulse with it";
}

TEST(TitlePulse, RisesFrom64To255AndBackEverySixSeconds) {
    const struct {
        std::uint32_t total;
        int opacity;
    } cases[] = {{0, 64}, {1500, 160}, {3000, 255}, {4500, 160}, {6000, 64}, {9000, 255}};
    for (const auto& c : cases) EXPECT_EQ(beginPulseOpacity(c.total), c.opacity) << "at " << c.total << " ms";
}

// The pulse moves in visible steps, never more than one step a frame of the
// eye's pace: over a period it changes at most 48 times (8 a second),
// never by more than one step, and never waits longer between two steps than
// the slow turn at either end needs.
TEST(TitlePulse, ChangesInSmallStepsAndSaysWhenTheNextComes) {
    int changes = 0;
    std::uint32_t longest = 0;
    for (std::uint32_t t = 0; t < TitleScreen::kPulsePeriod;) {
        const std::uint32_t d = untilPulseChanges(t);
        const int before = beginPulseOpacity(t), after = beginPulseOpacity(t + d);
        ASSERT_NE(before, after) << "at " << t;
        EXPECT_LE(std::abs(after - before), TitleScreen::kPulseStep) << "at " << t;
        EXPECT_EQ(before, beginPulseOpacity(t + d - 1)) << "a change before the one announced, at " << t;
        longest = std::max(longest, d);
        ++changes;
        t += d;
    }
    EXPECT_LE(changes, 50);
    EXPECT_GE(changes, 44);
    EXPECT_LT(longest, 600u);
}

// Without input the pulse goes on to its brightest after a while and rests
// there, asking for no update at all; the next input sets it going again.
TEST_F(TitleTest, ThePulseRestsAtItsBrightestAfterAWhileWithoutInput) {
    finishLoading();
    update(0);
    EXPECT_GT(titleScreen().restTime(), 0u);
    EXPECT_LT(titleScreen().restTime(), 400u);
    titleScreen().tick(now += 10, TitleScreen::kStillAfter - 1000);
    EXPECT_FALSE(titleScreen().still());
    for (int i = 0; i < 500 && !titleScreen().still(); ++i) update(0);
    ASSERT_TRUE(titleScreen().still());
    EXPECT_EQ(beginPulseOpacity(titleScreen().total), 255);
    EXPECT_EQ(titleScreen().restTime(), kRestForever);
    titleScreen().tick(now += 10, 60000);  // a long sleep changes nothing
    EXPECT_TRUE(titleScreen().still());
    titleScreen().handleEvent(inputtest::motion(300, 300));
    update(0);
    EXPECT_FALSE(titleScreen().still());
    EXPECT_LT(titleScreen().restTime(), 400u);
}

TEST_F(TitleTest, InputCountsOnlyOnceThePicturesAreLoaded) {
    queueWork(2, 1);
    InputEvent release = keyUp(Key::Space);
    EXPECT_TRUE(titleScreen().handleEvent(release));
    EXPECT_EQ(topScreen(), &titleScreen());

    drainImages();  // sounds still loading: the key now goes on
    ASSERT_GT(pendingSoundCount(), 0u);
    deliver(release);
    EXPECT_EQ(topScreen(), &mainMenuScreen());
    EXPECT_TRUE(pointerSprite().shown);  // leaving shows the pointer in any case
}

TEST_F(TitleTest, APressDuringLoadingReleasedAfterwardsGoesOn) {
    queueWork(1, 0);
    deliver(inputtest::mouseButton(EventKind::ButtonDown, 512, 384));
    finishLoading();
    EXPECT_EQ(topScreen(), &titleScreen());
    deliver(inputtest::mouseButton(EventKind::ButtonUp, 512, 384));
    EXPECT_EQ(topScreen(), &mainMenuScreen());
}

TEST_F(TitleTest, AFirstRunLeadsToTheNewPlayerScreenOtherwiseToAGreetingMainMenu) {
    struct Case {
        bool firstRun;
        InputEvent input;
        TDE* next;
    };
    const Case cases[] = {
        {true, keyUp(Key::Return), &newPlayerScreen()},
        {true, inputtest::mouseButton(EventKind::ButtonUp, 20, 20), &newPlayerScreen()},
        {false, keyUp(Key::Return), &mainMenuScreen()},
        {false, inputtest::mouseButton(EventKind::ButtonUp, 20, 20), &mainMenuScreen()},
    };
    finishLoading();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstRun ? "first run" : "known player");
        clearScreens();
        installPictures();
        pushScreen(&titleScreen());
        mainMenuScreen().welcome.text.clear();
        if (c.firstRun) playerRoster().reset(0);
        deliver(c.input);
        EXPECT_EQ(topScreen(), c.next);
        EXPECT_EQ(mainMenuScreen().welcome.text,
                  c.firstRun ? "" : "Welcome, ann! If this is not you, click here.");
        playerRoster().select(0);
        playerRoster().current().name = "ann";
    }
}

TEST_F(TitleTest, ClickingTheButtonItselfGoesOn) {
    finishLoading();
    deliver(inputtest::mouseButton(EventKind::ButtonDown, 400, 700));
    EXPECT_EQ(topScreen(), &titleScreen());
    deliver(inputtest::mouseButton(EventKind::ButtonUp, 400, 700));
    EXPECT_EQ(topScreen(), &mainMenuScreen());
}

TEST_F(TitleTest, LeavingFreesTheTitlePictures) {
    finishLoading();
    deliver(keyUp(Key::Space));
    EXPECT_FALSE(titleScreen().background.image->isLoaded());
    EXPECT_FALSE(titleScreen().beginButton.images[0]->isLoaded());
}

}  // namespace
