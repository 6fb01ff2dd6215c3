// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio/music_ctl.h"
#include "audio/sound.h"
#include "core/settings.h"
#include "platform/os.h"
#include "playerdata/options_file.h"
#include "render/video_mode.h"
#include "screens/main_menu_screen.h"
#include "screens/player_menu_test_support.h"
#include "test_support.h"

using namespace playermenutest;
using inputtest::motion;
using inputtest::press;
using inputtest::release;

namespace {

std::uint32_t gNow = 0;
std::uint32_t fakeTicks() { return gNow; }

constexpr int kMusicRow = 300, kSoundRow = 380, kEffectsRow = 460;

class OptionsScreenTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder));
        loadOptions();  // the defaults
        settings().effectsLevel = 0.0f;  // no fades: left screens are left at once
        screen.ticks = fakeTicks;
        screen.lastMusicTime = 0;
        screen.lastMusicValue = -1.0f;
        musicCtl().setVolume(0.0f);
        // Widgets as a fresh pointer finds them: no drag, back not lit.
        for (HSliderSprite* s : {&screen.soundSlider, &screen.musicSlider, &screen.effectsSlider}) s->dragging = false;
        screen.back.setState(ButtonState::Up);
        show(screen);
    }
    void TearDown() override {
        screen.ticks = SDL_GetTicks;
        screen.fullScreen = true;
        MenuScreenTest::TearDown();
        loadOptions();
    }

    // Grabs the music knob (its left edge is at x) and drags it to `to`, at time t.
    void grabMusic(std::uint32_t t) {
        gNow = t;
        send(press(screen.musicSlider.x + 5, kMusicRow));
    }
    void dragMusicTo(int to, std::uint32_t t) {
        gNow = t;
        send(motion(to, kMusicRow, true));
        screen.tick(t, 10);
    }

    OptionsScreen& screen = optionsScreen();
};

TEST_F(OptionsScreenTest, TheMusicVolumeFollowsADragAtMostEveryQuarterSecond) {
    struct Step {
        std::uint32_t t;
        int knob;    // where the pointer drags the knob (its left edge)
        int volume;  // the music controller's volume after the step, 0..128
    };
    // 1/64 of the track is 4.4 knob pixels.
    const Step steps[] = {
        {1000, 500, 63},  // the first change goes through: 139/279
        {1100, 550, 63},  // 100 ms later: too soon
        {1250, 560, 63},  // 250 ms after the last application: still too soon
        {1251, 560, 91},  // 251 ms: now the knob's value arrives, without a move
        {1600, 563, 91},  // a step of 3 pixels is below 1/64
        {1700, 570, 95},  // 10 pixels from the last applied value
    };
    grabMusic(900);
    ASSERT_TRUE(screen.musicSlider.dragging);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.t);
        dragMusicTo(s.knob, s.t);
        EXPECT_EQ(screen.musicSlider.x, s.knob);
        EXPECT_EQ(musicCtl().volume, s.volume);
    }
}

TEST_F(OptionsScreenTest, ReleasingEarlyLeavesTheLastAppliedVolume) {
    grabMusic(1000);
    dragMusicTo(500, 1000);
    ASSERT_EQ(musicCtl().volume, 63);
    dragMusicTo(600, 1100);
    send(release(600, kMusicRow));
    screen.tick(2000, 900);
    EXPECT_FALSE(screen.musicSlider.dragging);
    EXPECT_EQ(musicCtl().volume, 63);
    EXPECT_EQ(screen.musicSlider.x, 600);  // what the file will store
}

TEST_F(OptionsScreenTest, AClickOnTheMusicTrackAppliesTheVolumeAtOnce) {
    gNow = 5000;
    sendClick(500, kMusicRow);
    EXPECT_EQ(screen.musicSlider.x, 500);
    EXPECT_EQ(musicCtl().volume, 63);
    gNow = 5100;  // too soon for the next one
    sendClick(600, kMusicRow);
    EXPECT_EQ(screen.musicSlider.x, 600);
    EXPECT_EQ(musicCtl().volume, 63);
}

// The file keeps hundredths, almost three pixels of a track each: a knob let
// go anywhere stands, once let go, where the next start puts it.
TEST_F(OptionsScreenTest, AKnobLetGoAnywhereComesBackThereAfterARestart) {
    struct Row {
        HSliderSprite* slider;
        int y;
    };
    const Row rows[] = {{&screen.soundSlider, kSoundRow}, {&screen.musicSlider, kMusicRow},
                        {&screen.effectsSlider, kEffectsRow}};
    for (const Row& row : rows) {
        for (int x = OptionsScreen::kSliderMinX; x <= OptionsScreen::kSliderMaxX; ++x) {
            SCOPED_TRACE(x);
            gNow += 1000;
            row.slider->setValue(x < 500 ? 1.0f : 0.0f);  // the knob away from the click
            sendClick(x, row.y);
            const int left = row.slider->x;
            EXPECT_LE(std::abs(left - x), 2);  // within half a hundredth
            saveOptions();
            row.slider->setValue(0.5f);
            loadOptions();
            ASSERT_EQ(row.slider->x, left);
        }
    }
    // A drag let go between two kept places settles too.
    send(press(screen.soundSlider.x + 5, kSoundRow));
    send(motion(446, kSoundRow, true));
    EXPECT_EQ(screen.soundSlider.x, 446);  // the knob follows the pointer meanwhile
    send(release(446, kSoundRow));
    EXPECT_EQ(screen.soundSlider.x, 444);
}

TEST_F(OptionsScreenTest, TheSoundAndEffectsSlidersApplyAtOnce) {
    sendClick(500, kSoundRow);
    EXPECT_EQ(effectsVolume(), 63);
    send(press(screen.effectsSlider.x + 5, kEffectsRow));
    send(motion(100, kEffectsRow, true));  // past the left end
    EXPECT_EQ(screen.effectsSlider.x, OptionsScreen::kSliderMinX);
    EXPECT_FLOAT_EQ(settings().effectsLevel, 0.0f);
    send(motion(502, kEffectsRow, true));
    EXPECT_FLOAT_EQ(settings().effectsLevel, 141.0f / 279.0f);
}

TEST_F(OptionsScreenTest, EffectsDraggedToZeroMakeTheNextSwitchImmediate) {
    screen.setEffectsLevel(1.0f);
    send(press(screen.effectsSlider.x + 5, kEffectsRow));
    send(motion(361, kEffectsRow, true));
    send(release(361, kEffectsRow));
    sendKey(Key::Escape);
    EXPECT_EQ(topScreen(), &mainMenuScreen());  // no fade overlay in between
}

TEST_F(OptionsScreenTest, LeavingWritesTheFile) {
    screen.fullScreen = false;
    sendClick(640, kSoundRow);
    sendClick(361, kMusicRow);
    sendKey(Key::Escape);
    EXPECT_EQ(topScreen(), &mainMenuScreen());
    // Windowed, sound 100, music 0, and the effects slider's level (100).
    EXPECT_EQ(testsupport::readFile(optionsFilePath()),
              std::string("\xB1\x76\x90\xAE\x00\x00\x00\x00\x64\x00\x00\x00\x00\x00\x00\x00\x64", 17));
    EXPECT_FALSE(imageCache().getLazy(".i/menu/options_bg.jpg")->isLoaded());
    EXPECT_FALSE(imageCache().getLazy(".i/menu/slider.png")->isLoaded());
}

// From the keyboard: Tab and the arrows go down the sliders, the boxes and
// back; Left and Right move a focused slider in twentieths, applied at once.
TEST_F(OptionsScreenTest, FocusedSlidersMoveWithLeftAndRightAndApplyAtOnce) {
    gNow = 5000;
    sendKey(Key::Tab);
    EXPECT_EQ(screen.musicSlider.image->path, ".i/menu/slider_over.png");
    EXPECT_EQ(screen.soundSlider.image->path, ".i/menu/slider.png");
    sendKey(Key::Right);  // 0.6 -> 0.65
    const int first = musicCtl().volume;
    EXPECT_GT(first, 0);
    sendKey(Key::Right);  // at the same moment: a key is never throttled away
    EXPECT_NEAR(screen.musicSlider.value(), 0.7f, 0.002f);
    EXPECT_GT(musicCtl().volume, first);
    sendKey(Key::Down);  // the sound slider
    EXPECT_EQ(screen.musicSlider.image->path, ".i/menu/slider.png");
    const int sound = effectsVolume();
    sendKey(Key::Left);
    EXPECT_NEAR(screen.soundSlider.value(), 0.75f, 0.002f);
    EXPECT_LT(effectsVolume(), sound);
    sendKey(Key::Down);  // the effects level
    sendKey(Key::Left);
    EXPECT_NEAR(settings().effectsLevel, 0.95f, 0.002f);
    for (int k = 0; k < 25; ++k) sendKey(Key::Left);
    EXPECT_FLOAT_EQ(settings().effectsLevel, 0.0f);
    EXPECT_EQ(screen.musicSlider.x, OptionsScreen::kSliderMinX + 195);  // 0.7 of 279, rounded
    // A mouse move hands the focus back: the knob is plain, the arrows do nothing.
    send(motion(10, 10));
    EXPECT_EQ(screen.effectsSlider.image->path, ".i/menu/slider.png");
    sendKey(Key::Right);
    EXPECT_FLOAT_EQ(settings().effectsLevel, 0.0f);
    sendKey(Key::Escape);
    OptionsRecord saved;
    ASSERT_TRUE(loadOptionsFile(saved));
    EXPECT_EQ(saved.music, 70u);
    EXPECT_EQ(saved.sound, 75u);
    EXPECT_EQ(saved.effects, 0u);
}

TEST_F(OptionsScreenTest, TheFocusGoesTopToBottomAndStartsAfreshOnEachVisit) {
    const Sprite* order[] = {&screen.musicSlider, &screen.soundSlider, &screen.effectsSlider,
                             &screen.fullScreenBox, &screen.windowedBox, &screen.back};
    auto focusedWidget = [this]() -> const Sprite* {
        for (const HSliderSprite* s : {&screen.musicSlider, &screen.soundSlider, &screen.effectsSlider})
            if (s->focused) return s;
        for (const CheckboxSprite* b : {&screen.fullScreenBox, &screen.windowedBox})
            if (b->focused) return b;
        return screen.back.state == ButtonState::Over ? &screen.back : nullptr;
    };
    for (const Sprite* expected : order) {
        sendKey(Key::Tab);
        EXPECT_EQ(focusedWidget(), expected);
    }
    sendKey(Key::Tab);
    EXPECT_EQ(focusedWidget(), order[0]);
    sendKey(Key::Escape);
    show(screen);
    EXPECT_EQ(focusedWidget(), &screen.back);  // it opens on Main menu, Return leaves at once
    sendKey(Key::Up);
    EXPECT_EQ(focusedWidget(), &screen.windowedBox);
}

// The two boxes act as a pair of radio buttons, and every click switches the mode.
class OptionsDisplayModeTest : public OptionsScreenTest {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        VideoMode request;
        request.width = 1024;
        request.height = 768;
        ASSERT_TRUE(setVideoMode(request, currentVideoMode()));
        // The switch reloads every loaded picture from its file: only ours,
        // whose files are installed, may be loaded.
        imageCache().unloadAll();
        OptionsScreenTest::SetUp();
        clearScreens();
        screen.fullScreen = false;
        show(screen);
    }
    void TearDown() override {
        OptionsScreenTest::TearDown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        currentVideoMode() = VideoMode();
    }
    void expectMode(bool fullScreen) {
        EXPECT_EQ(screen.fullScreen, fullScreen);
        EXPECT_EQ(screen.fullScreenBox.checked, fullScreen);
        EXPECT_EQ(screen.windowedBox.checked, !fullScreen);
    }
};

TEST_F(OptionsDisplayModeTest, EveryClickOnEitherBoxTogglesTheMode) {
    expectMode(false);
    const struct {
        const char* what;
        int x, y;
        bool fullScreen;
    } clicks[] = {
        {"full-screen box", 370, 530, true},
        {"its label, already checked", 598, 559, false},
        {"windowed box, already checked", 370, 590, true},
        {"windowed label", 598, 618, false},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        const std::uint32_t flagsBefore = SDL_GetVideoSurface()->flags;
        send(press(c.x, c.y));
        expectMode(c.fullScreen);
        EXPECT_NE(SDL_GetVideoSurface()->flags & SDL_FULLSCREEN, flagsBefore & SDL_FULLSCREEN);
        // Pictures loaded before the switch are loaded again for the new surface.
        EXPECT_TRUE(imageCache().getLazy(".i/menu/checkbox.png")->isLoaded());
        EXPECT_TRUE(imageCache().getLazy(".i/menu/options_bg.jpg")->isLoaded());
    }
    send(press(599, 520));  // just outside the full-screen box's area
    expectMode(false);
}

TEST_F(OptionsDisplayModeTest, AFocusedBoxTogglesTheModeWithReturnOrSpace) {
    expectMode(false);
    for (int k = 0; k < 4; ++k) sendKey(Key::Tab);  // past the three sliders
    ASSERT_TRUE(screen.fullScreenBox.focused);
    sendKey(Key::Space);
    expectMode(true);
    sendKey(Key::Down);  // the windowed box
    ASSERT_TRUE(screen.windowedBox.focused);
    sendKey(Key::Return);
    expectMode(false);
    EXPECT_TRUE(imageCache().getLazy(".i/menu/checkbox_focus.png")->isLoaded());
}

TEST_F(OptionsDisplayModeTest, TheSavedByteFollowsTheLastClick) {
    send(press(370, 530));
    sendKey(Key::Escape);
    EXPECT_EQ(testsupport::readFile(optionsFilePath())[4], '\x01');
}

}  // namespace
