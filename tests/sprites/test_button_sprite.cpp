// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"
#include "sprites/button_sprite.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_test_support.h"
#include "audio/sound.h"
#include "audio/sound_table.h"
#include "input_test_support.h"
#include "sdl_test_support.h"
#include "sprites/fake_images.h"

namespace {

using inputtest::motion;
using inputtest::press;
using inputtest::release;

// Counts the sounds instead of playing them.
class CountingButton : public ButtonSprite {
public:
    void playClickSound() override { ++clickSounds; }
    void playHoverSound() override { ++hoverSounds; }
    // Public and plain, so a table test can set the counts back to zero between rows that share
    // one button.
    int clickSounds = 0;
    int hoverSounds = 0;
};

// Keeps the clicked buttons in call order, so a test can check both how often and by whom it was
// called. The pointers are borrowed, and answer is what buttonClicked returns to the button.
class CountingListener : public ButtonSprite::Listener {
public:
    explicit CountingListener(bool answer = true) : answer(answer) {}
    bool buttonClicked(ButtonSprite& button) override {
        clicked.push_back(&button);
        return answer;
    }
    bool answer;
    std::vector<ButtonSprite*> clicked;
};

// A 50 x 20 button at (100, 100) with all four pictures and a glow.
class ButtonTest : public ::testing::Test {
protected:
    // Runs before each test on a newly built fixture, so the listener is registered once per
    // button. The pictures are assigned before setState, because setState takes the current
    // picture from images.
    void SetUp() override {
        sdltest::startFrame();
        // The settings outlive a test. Full effects let the glow be drawn; the test that lowers
        // the level relies on this line and on TearDown to put it back.
        settings().effectsLevel = 1.0f;
        // A global flag that handled events raise; it is cleared so that a test sees just its own
        // changes.
        visualChanged = false;
        const char* names[] = {"btn_up", "btn_over", "btn_down", "btn_off"};
        // The index is the state's number: 0 up, 1 over, 2 down, 3 off. The tests index images the
        // same way through static_cast<int>.
        for (int i = 0; i < 4; ++i) button.images[i] = fakeimages::make(names[i], 50, 20);
        button.glow = fakeimages::make("btn_glow", 50, 20);
        button.setPosition(100, 100);
        button.setState(ButtonState::Up);
        button.addListener(&listener);
    }
    // The new frame comes first: display commands point at images, so the old ones are dropped
    // before the surfaces behind them are freed.
    void TearDown() override {
        sdltest::startFrame();
        fakeimages::freeAll();
        settings().effectsLevel = 1.0f;
        visualChanged = false;
    }

    // The glow commands (additive) submitted by one draw.
    std::vector<DisplayCmd> glowCommands() {
        // A new frame before the draw keeps commands of earlier draws out of the result. The state
        // picture is drawn too, and the additive bit tells the glow from it.
        sdltest::startFrame();
        button.draw();
        std::vector<DisplayCmd> out;
        for (const DisplayCmd& c : sdltest::frameCommands())
            if (c.kind & kAdditive) out.push_back(c);
        return out;
    }
    // Returns -1 when no glow command was submitted, which differs from a command with opacity 0.
    // Each call draws the button once but does not tick it, so asking twice gives the same answer.
    int glowOpacityDrawn() {
        std::vector<DisplayCmd> glows = glowCommands();
        return glows.empty() ? -1 : glows.front().opacity;
    }

    CountingButton button;
    CountingListener listener;
};

// settleAt is for a button whose look may be stale: it sets state, picture and glow from the
// pointer's place in one step, with no fade, no hover sound and no click. An off button keeps its
// state even with the pointer on it.
TEST_F(ButtonTest, SettlingTakesTheLookThePointersPlaceGivesAtOnceAndQuietly) {
    // The point (149, 119) is the last pixel inside the button, as 100 + 50 - 1 = 149 and 100 + 20
    // - 1 = 119.
    struct Case {
        const char* what;
        ButtonState before;
        Point pointer;
        ButtonState after;
        int glow;  // opacity drawn, -1 for none
    } cases[] = {
        {"left lit, pointer elsewhere", ButtonState::Over, Point(10, 10), ButtonState::Up, -1},
        {"left pressed, pointer elsewhere", ButtonState::Down, Point(10, 10), ButtonState::Up, -1},
        {"plain, pointer on it", ButtonState::Up, Point(120, 110), ButtonState::Over, 255},
        {"lit, pointer on it", ButtonState::Over, Point(149, 119), ButtonState::Over, 255},
        {"off stays off", ButtonState::Off, Point(120, 110), ButtonState::Off, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button.setState(c.before);
        // With the timer at 0 a fade-in would show no glow yet, so the 255 expected in the lit
        // rows proves that settling jumps to the end of the fade.
        button.glowTimer = 0;  // in the middle of a fade
        button.hoverSounds = 0;
        button.settleAt(c.pointer);
        EXPECT_EQ(button.state, c.after);
        EXPECT_EQ(button.image, button.images[static_cast<int>(c.after)]);
        EXPECT_EQ(glowOpacityDrawn(), c.glow);
        EXPECT_EQ(button.hoverSounds, 0);
        EXPECT_TRUE(listener.clicked.empty());
    }
}

// One input of a scenario. The defaults let a row name just the kind and the place: a motion
// without a held button, or the left button for a press or release.
struct Step {
    enum Kind { Move, Press, Release } kind;
    int x, y;
    bool held = false;       // for motion
    int which = Button::Left;  // for press and release
};

// A sequence of inputs and what must be true after the last one. clicks is checked against both
// the listener calls and the click sounds, so the two cannot drift apart.
struct Scenario {
    const char* name;
    std::vector<Step> steps;
    ButtonState finalState;
    int clicks;
    int hoverSounds;
};

// The button covers x 100 to 149 and y 100 to 119.
const int kInX = 120, kInY = 110;    // inside the button
const int kOutX = 300, kOutY = 300;  // outside

// What counts is the release on a button that is down, not where the press began: a press outside
// that is dragged on still clicks, while a release outside does not.
TEST_F(ButtonTest, StateTableFollowsThePointerAndClicksOnlyOnACompletedPress) {
    // Take "drag out and back": the press gives Down and the first hover sound, the held motion
    // outside ends the hover, the held motion back gives Down and the second sound, and the
    // release clicks and leaves Over. In "held button let go by motion" a motion without a held
    // button ends the press, so the later release clicks nothing. At x = 150 = 100 + 50 the
    // pointer is already past the right edge.
    const std::vector<Scenario> scenarios = {
        {"hover", {{Step::Move, kInX, kInY}}, ButtonState::Over, 0, 1},
        {"enter with a button held", {{Step::Move, kInX, kInY, true}}, ButtonState::Down, 0, 1},
        {"press without motion", {{Step::Press, kInX, kInY}}, ButtonState::Down, 0, 1},
        {"press from over", {{Step::Move, kInX, kInY}, {Step::Press, kInX, kInY}}, ButtonState::Down, 0, 1},
        {"click", {{Step::Move, kInX, kInY}, {Step::Press, kInX, kInY}, {Step::Release, kInX, kInY}},
         ButtonState::Over, 1, 1},
        {"drag out and back",
         {{Step::Press, kInX, kInY}, {Step::Move, kOutX, kOutY, true}, {Step::Move, kInX, kInY, true},
          {Step::Release, kInX, kInY}},
         ButtonState::Over, 1, 2},
        {"press outside, drag on",
         {{Step::Press, kOutX, kOutY}, {Step::Move, kInX, kInY, true}, {Step::Release, kInX, kInY}},
         ButtonState::Over, 1, 1},
        {"release outside",
         {{Step::Press, kInX, kInY}, {Step::Move, kOutX, kOutY, true}, {Step::Release, kOutX, kOutY}},
         ButtonState::Up, 0, 1},
        {"held button let go by motion",
         {{Step::Press, kInX, kInY}, {Step::Move, kInX + 1, kInY, false}, {Step::Release, kInX, kInY}},
         ButtonState::Over, 0, 1},
        {"wheel step",
         {{Step::Move, kInX, kInY}, {Step::Press, kInX, kInY, false, SDL_BUTTON_WHEELUP},
          {Step::Release, kInX, kInY, false, SDL_BUTTON_WHEELUP}},
         ButtonState::Over, 1, 1},
        {"motion outside leaves an up button alone", {{Step::Move, kOutX, kOutY}}, ButtonState::Up, 0, 0},
        {"right edge is outside", {{Step::Move, 150, 110}}, ButtonState::Up, 0, 0},
        {"leave and return", {{Step::Move, kInX, kInY}, {Step::Move, kOutX, kOutY}, {Step::Move, kInX, kInY}},
         ButtonState::Over, 0, 2},
    };
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        // The rows share one button, so state, counts and recorded clicks are all reset first;
        // otherwise a row would inherit the look the last one ended with.
        button.setState(ButtonState::Up);
        button.clickSounds = button.hoverSounds = 0;
        listener.clicked.clear();
        for (const Step& s : sc.steps) {
            // held matters to motions and which to presses and releases; the value a step does not
            // use is simply not passed on.
            InputEvent e = s.kind == Step::Move    ? motion(s.x, s.y, s.held)
                          : s.kind == Step::Press ? press(s.x, s.y, s.which)
                                                  : release(s.x, s.y, s.which);
            button.handleEvent(e);
        }
        EXPECT_EQ(sc.finalState, button.state);
        EXPECT_EQ(sc.clicks, static_cast<int>(listener.clicked.size()));
        EXPECT_EQ(sc.clicks, button.clickSounds);
        EXPECT_EQ(sc.hoverSounds, button.hoverSounds);
        // The picture must follow the state, not merely the state be right.
        EXPECT_EQ(button.images[static_cast<int>(sc.finalState)], button.image);
    }
}

// For a motion, both the return value and visualChanged mean that the look changed, not that the
// pointer is on the button.
TEST_F(ButtonTest, MotionReportsHandledAndFlagsTheLoopOnlyWhenTheLookChanges) {
    InputEvent in = motion(kInX, kInY, false);
    EXPECT_TRUE(button.handleEvent(in));
    EXPECT_TRUE(visualChanged);
    visualChanged = false;
    // Five pixels further is x = 125, still inside, so the button stays Over and has nothing to
    // report.
    InputEvent again = motion(kInX + 5, kInY, false);
    EXPECT_FALSE(button.handleEvent(again));
    EXPECT_FALSE(visualChanged);
    InputEvent out = motion(kOutX, kOutY, false);
    EXPECT_TRUE(button.handleEvent(out));
    EXPECT_TRUE(visualChanged);
    // setState itself is not an event: the loop is not told.
    visualChanged = false;
    button.setState(ButtonState::Over);
    EXPECT_FALSE(visualChanged);
}

// A listener's answer does not end the round: the first one says true here and the second must
// still be called.
TEST_F(ButtonTest, EveryListenerHearsTheClickInOrderWhateverTheyAnswer) {
    CountingListener second(true);
    button.addListener(&second);
    listener.answer = true;
    InputEvent down = press(kInX, kInY), up = release(kInX, kInY);
    button.handleEvent(down);
    button.handleEvent(up);
    ASSERT_EQ(1u, listener.clicked.size());
    ASSERT_EQ(1u, second.clicked.size());
    EXPECT_EQ(&button, second.clicked.front());
}

// Off holds against events and direct calls alike, and no sound, click or glow may come of them.
// Leaving it takes setEnabled(true).
TEST_F(ButtonTest, DisabledButtonShowsItsOffPictureAndIgnoresInput) {
    button.disable();
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.images[3], button.image);
    const std::vector<InputEvent> events = {motion(kInX, kInY, false), press(kInX, kInY), release(kInX, kInY),
                                           motion(kInX, kInY, true)};
    for (const InputEvent& e : events) EXPECT_FALSE(button.handleEvent(e));
    // Even when called straight, the hooks refuse.
    EXPECT_FALSE(button.onMouseDown(kInX, kInY));
    EXPECT_FALSE(button.onMouseUp(kInX, kInY));
    EXPECT_EQ(ButtonState::Off, button.state);
    EXPECT_TRUE(listener.clicked.empty());
    EXPECT_EQ(0, button.hoverSounds);
    EXPECT_TRUE(glowCommands().empty());

    // Without an off picture a disabled button draws nothing at all. disable() is called again so
    // that the current picture is taken anew from the changed slot.
    button.images[3] = nullptr;
    button.disable();
    sdltest::startFrame();
    button.draw();
    EXPECT_TRUE(sdltest::frameCommands().empty());

    // Enabling goes back to Up wherever the pointer is; the next motion over the button makes it
    // Over.
    button.setEnabled(true);
    EXPECT_EQ(ButtonState::Up, button.state);
    InputEvent in = motion(kInX, kInY, false);
    EXPECT_TRUE(button.handleEvent(in));
    EXPECT_EQ(ButtonState::Over, button.state);
}

TEST_F(ButtonTest, HitTestFallsBackToTheFirstLoadedPicture) {
    // An invisible hot spot: no Up picture, a wider Over picture.
    button.images[0] = nullptr;
    // From x = 100, a width of 80 reaches 179, so 170 hits and 180 misses. The usual 50 pixels
    // would end at 149, which shows that the Over picture gave the size.
    button.images[1] = fakeimages::make("hotspot_over", 80, 20);
    button.images[2] = fakeimages::unloaded("hotspot_down");
    button.setState(ButtonState::Up);
    EXPECT_EQ(nullptr, button.image);
    EXPECT_TRUE(button.hitTest(170, 110));   // only inside the Over picture
    EXPECT_FALSE(button.hitTest(180, 110));
    button.setState(ButtonState::Down);  // its picture is unloaded: falls back too
    EXPECT_TRUE(button.hitTest(170, 110));
    // The loop takes references to the pointers so that it clears the slots themselves. With no
    // picture left there is no size, and no point can hit.
    for (Image*& image : button.images) image = nullptr;
    EXPECT_FALSE(button.hitTest(kInX, kInY));
}

// Glow opacity follows the time since the pointer came or left, in whole-number arithmetic:
// elapsed * 255 / 150 on the way in and remaining * 255 / 400 on the way out.
TEST_F(ButtonTest, GlowFadesInOver150AndOutOver400Milliseconds) {
    EXPECT_TRUE(glowCommands().empty()) << "a new button shows no glow";
    button.onMouseMove(kInX, kInY, true);
    EXPECT_EQ(-1, glowOpacityDrawn()) << "opacity 0 at the first instant";
    button.tick(0, 75);
    // Half of the 150 ms gives 75 * 255 / 150 = 127, the half being cut off.
    EXPECT_EQ(75 * 255 / 150, glowOpacityDrawn());
    button.tick(0, 75);
    EXPECT_EQ(255, glowOpacityDrawn());
    std::vector<DisplayCmd> glows = glowCommands();
    ASSERT_EQ(1u, glows.size());
    EXPECT_EQ(button.glow, glows[0].image);
    // The glow lies at the button's own position in its picture's size, with no offset.
    EXPECT_EQ(Rect(100, 100, 50, 20), Rect(glows[0].x, glows[0].y, glows[0].w, glows[0].h));
    EXPECT_EQ(kSurf | kAdditive, glows[0].kind);

    button.onMouseMove(kOutX, kOutY, false);
    EXPECT_EQ(255, glowOpacityDrawn());
    button.tick(0, 100);
    // After 100 of 400 ms, 300 are left: 300 * 255 / 400 = 191, cut down from 191.25.
    EXPECT_EQ(300 * 255 / 400, glowOpacityDrawn());
    button.tick(0, 300);
    // A finished fade-out submits no command, instead of one with opacity 0.
    EXPECT_EQ(-1, glowOpacityDrawn());

    // Leaving half-way through the fade-in fades out from full strength.
    button.onMouseMove(kInX, kInY, false);
    // After 50 ms the glow stands at 50 * 255 / 150 = 85, yet leaving starts the fade-out at 255:
    // the fade-out does not pick up the level reached.
    button.tick(0, 50);
    button.onMouseMove(kOutX, kOutY, false);
    EXPECT_EQ(255, glowOpacityDrawn());
    // Over -> Down keeps the glow running.
    button.onMouseMove(kInX, kInY, false);
    // 200 ms is past the 150 of the fade-in, so the glow is full. A press that restarted the fade
    // would show -1 here.
    button.tick(0, 200);
    button.onMouseDown(kInX, kInY);
    EXPECT_EQ(255, glowOpacityDrawn());
}

// The effects level is looked at when drawing. At 0.14 the glow is left out and at 0.15 it is
// drawn, while sounds and state changes go on below that limit.
TEST_F(ButtonTest, LowEffectsLevelDrawsNoGlowButKeepsTheSounds) {
    settings().effectsLevel = 0.14f;
    InputEvent in = motion(kInX, kInY, false), down = press(kInX, kInY), up = release(kInX, kInY);
    button.handleEvent(in);
    // The timer runs on while the glow is hidden, so raising the level later shows it at full
    // strength at once.
    button.tick(0, 500);
    EXPECT_TRUE(glowCommands().empty());
    button.handleEvent(down);
    button.handleEvent(up);
    EXPECT_EQ(1, button.hoverSounds);
    EXPECT_EQ(1, button.clickSounds);
    settings().effectsLevel = 0.15f;
    EXPECT_EQ(255, glowOpacityDrawn());
}

// The hover sound belongs to the glow: without a loaded one, the state still changes but no sound
// is played and the fade is not restarted. The click sound does not depend on it.
TEST_F(ButtonTest, ButtonWithoutALoadedGlowIsSilentOnHoverAndKeepsItsTimer) {
    // The record is there but has no surface, so the button has to look at the loaded state and
    // not just for a null pointer.
    button.glow = fakeimages::unloaded("btn_no_glow");
    // Moves the timer on first, so that a hover which reset it would show up in the comparison
    // below.
    button.tick(0, 30);
    const std::uint32_t timer = button.glowTimer;
    InputEvent in = motion(kInX, kInY, false), down = press(kInX, kInY), up = release(kInX, kInY);
    button.handleEvent(in);
    EXPECT_EQ(ButtonState::Over, button.state);
    EXPECT_EQ(0, button.hoverSounds);
    EXPECT_EQ(timer, button.glowTimer);
    button.handleEvent(down);
    button.handleEvent(up);
    EXPECT_EQ(1, button.clickSounds);
    EXPECT_TRUE(glowCommands().empty());
}

// The records stay in their slots after unloading; just their surfaces go.
TEST_F(ButtonTest, UnloadImageFreesTheStatePicturesButNotTheGlow) {
    button.unloadImage();
    for (Image* image : button.images) EXPECT_FALSE(image->isLoaded());
    EXPECT_TRUE(button.glow->isLoaded());
    // The hit test needs a loaded state picture, and the glow, though still loaded, does not stand
    // in for one.
    EXPECT_FALSE(button.hitTest(kInX, kInY));
}

// ---------------------------------------------------------------- Sounds

// The samples on the channels playing now.
std::vector<Mix_Chunk*> playingChunks() {
    std::vector<Mix_Chunk*> chunks;
    // Mix_AllocateChannels(-1) returns the number of channels without changing it.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch)) chunks.push_back(Mix_GetChunk(ch));
    return chunks;
}

// The sample of the game's effect registered for `path`, decoded now if an
// earlier test left it undecoded without a mixer.
Mix_Chunk* effectSample(const char* path) {
    // Returns null when no sound has this path or decoding fails. A sample decoded here is kept in
    // the sound's own record, so the game later plays that same pointer and the tests can compare
    // channels by address.
    Sound* s = soundRegistry().find(path);
    if (!s) return nullptr;
    if (!s->chunk) s->chunk = Mix_LoadWAV(path);
    return s->chunk;
}

// A real button, its sounds through the game's table into an open mixer.
// The audio thread is held while the channels are read, so a short sample
// cannot finish in between.
TEST_F(ButtonTest, HoverPlaysButtonOverWavAndAClickButtonDownWav) {
    // SDL's dummy driver needs no audio device. The mixer has to be open before any sample is
    // decoded, because Mix_LoadWAV converts to the format of the open device.
    audiotest::ScopedMixer mixer("dummy");
    ASSERT_TRUE(mixer.open());
    registerSoundTable();
    Mix_Chunk* over = effectSample(".a/button_over.wav");
    Mix_Chunk* down = effectSample(".a/button_down.wav");
    ASSERT_NE(over, nullptr);
    ASSERT_NE(down, nullptr);
    // A plain ButtonSprite, because the fixture's CountingButton replaces the very sound calls
    // under test.
    ButtonSprite real;
    for (int i = 0; i < 4; ++i) real.images[i] = button.images[i];
    // Needed for the first half: without a loaded glow the hover would be silent.
    real.glow = button.glow;
    real.setPosition(100, 100);
    real.setState(ButtonState::Up);

    const InputEvent arrive = motion(110, 110), pressed = press(110, 110), released = release(110, 110);
    SDL_LockAudio();
    real.handleEvent(arrive);
    // Comparing the whole list also proves that no second sample started.
    EXPECT_EQ(playingChunks(), std::vector<Mix_Chunk*>{over}) << "the pointer arriving";
    // Clears the hover sample from its channel, so that the list after the click holds just what
    // the press and release started.
    Mix_HaltChannel(-1);
    real.handleEvent(pressed);
    real.handleEvent(released);
    EXPECT_EQ(playingChunks(), std::vector<Mix_Chunk*>{down}) << "the click";
    Mix_HaltChannel(-1);
    SDL_UnlockAudio();
}

}  // namespace
