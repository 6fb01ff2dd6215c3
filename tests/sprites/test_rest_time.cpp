// SPDX-License-Identifier: GPL-3.0-or-later
// An element's rest time is a promise the main loop sleeps on: an update
// shorter than it leaves the element's picture as it was, and (when it is
// finite) the element changes within a step of the loop after it. Checked on every kind
// of sprite that changes on its own, in the states where it does and doesn't.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "render/display_list.h"
#include "render/text_style.h"
#include "render/screen_map.h"
#include "sdl_test_support.h"
#include "sprites/blink_sprite.h"
#include "sprites/button_sprite.h"
#include "sprites/clock_sprite.h"
#include "sprites/fade_sprite.h"
#include "sprites/fake_images.h"
#include "sprites/particle_button.h"
#include "sprites/sprite_effector.h"
#include "sprites/text_sprite.h"
#include "sprites/time_chart.h"

namespace {

// Holds sprites to the rest time they report. A Case builds an element in a chosen state,
// checkPromise() ticks it through its rest, and drawn() captures its display commands before and
// after. This function compares two captures field by field and in order, so a change in position,
// picture, value or opacity counts. A rest of 0 means the element is changing now, and
// kRestForever that it does not change by itself.
bool same(const std::vector<DisplayCmd>& a, const std::vector<DisplayCmd>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].image != b[i].image || a[i].x != b[i].x || a[i].y != b[i].y ||
            a[i].w != b[i].w || a[i].h != b[i].h || a[i].value != b[i].value || a[i].opacity != b[i].opacity)
            return false;
    return true;
}

// Draws the element alone into a fresh frame. The commands are copied out before the display list
// is invalidated, so a capture stays valid for later comparison.
std::vector<DisplayCmd> drawn(TDE& e) {
    sdltest::startFrame();
    e.draw();
    std::vector<DisplayCmd> out = sdltest::frameCommands();
    displayList().invalidate();
    return out;
}

// Holds a factory rather than an element, so nothing is built until checkPromise() calls it. The
// settings in force at that moment apply, and the check owns and destroys the result.
struct Case {
    std::string name;
    std::function<std::unique_ptr<TDE>()> make;
    std::uint32_t expected;  // the rest time reported in that state
};

class RestTime : public testing::Test {
protected:
    void SetUp() override {
        screenMap().setPhysicalSize(1024, 768);
        displayList().init(1024, 768, 8);
        // Set before each test, because the button test lowers the level and leaves it low.
        settings().effectsLevel = 1.0f;
    }
    void TearDown() override {
        // Display commands hold plain Image pointers, so the list is dropped before the images are
        // freed.
        displayList().invalidate();
        fakeimages::freeAll();
    }
    static Image* pic(const char* name) { return fakeimages::make(name, 30, 20); }
    TextStyle font;
};

// Ticks the element just short of its rest time (nothing may change), then
// on by one more step of the loop (something must, unless it rests forever).
void checkPromise(const Case& c) {
    std::unique_ptr<TDE> e = c.make();
    const std::uint32_t rest = e->restTime();
    // A failed ASSERT leaves only this function, so the caller's loop goes on with the next case.
    ASSERT_EQ(c.expected, rest) << c.name;
    // An element that is already changing promises no quiet time, so there is nothing to tick
    // through.
    if (rest == 0) return;
    const std::vector<DisplayCmd> before = drawn(*e);
    // Ten minutes stand in for forever. A finite rest is tested up to one millisecond before its
    // end.
    const std::uint32_t quiet = rest == kRestForever ? 600000 : rest - 1;
    // Steps are at most 997 ms and the last is cut to fit: a rest of 1500 gives 997 + 502 = 1499.
    // Drawing after each step also catches a change that would be undone by the end.
    for (std::uint32_t t = 0; t < quiet; t += std::min<std::uint32_t>(quiet - t, 997)) {
        e->tick(1000 + t, std::min<std::uint32_t>(quiet - t, 997));
        ASSERT_TRUE(same(before, drawn(*e))) << c.name << ": changed " << t << " ms into a rest of " << rest;
    }
    if (rest == kRestForever) return;
    // One millisecond of rest was left, so this goes 10 ms beyond it.
    e->tick(5000, 11);
    EXPECT_FALSE(same(before, drawn(*e))) << c.name << ": nothing changed at the end of its rest";
}

}  // namespace

TEST_F(RestTime, AnUpdateShorterThanTheRestChangesNothing) {
    const std::vector<Case> cases = {
        {"still picture", [] { return std::make_unique<Sprite>(pic("still"), 10, 10); }, kRestForever},
        {"picture moved by an effector",
         [] {
             auto s = std::make_unique<Sprite>(pic("moving"), 10, 10);
             s->addEffector(new MoveToEffector(s.get(), 300, 10, 1000));
             return s;
         },
         0},
        {"fade waiting out its delay",
         [] {
             // 2000 ms of delay less the 500 already elapsed leaves 1500.
             auto f = std::make_unique<FadeSprite>(pic("fade"), 0, 0);
             f->delay = 2000;
             f->duration = 1000;
             f->elapsed = 500;
             return f;
         },
         1500},
        {"fade under way",
         [] {
             auto f = std::make_unique<FadeSprite>(pic("fading"), 0, 0);
             f->elapsed = 10;
             return f;
         },
         0},
        {"fade done",
         [] {
             // The elapsed time is past the end of the fade, so the picture has reached its final
             // state.
             auto f = std::make_unique<FadeInSprite>(pic("faded"), 0, 0);
             f->elapsed = 5000;
             return f;
         },
         kRestForever},
        {"blink shown",
         [] {
             // Shown for 600 ms and hidden for 400: after 250 ms, 350 remain before it hides.
             auto b = std::make_unique<BlinkSprite>(pic("blink"), 0, 0, 600, 400);
             b->tick(0, 250);
             return b;
         },
         350},
        {"blink hidden",
         [] {
             // 700 ms is 100 into the hidden part, which leaves 300. The capture before is empty,
             // and the picture's return is the change.
             auto b = std::make_unique<BlinkSprite>(pic("blink2"), 0, 0, 600, 400);
             b->tick(0, 700);
             return b;
         },
         300},
        {"blink that never hides", [] { return std::make_unique<BlinkSprite>(pic("blink3"), 0, 0, 600, 0); },
         kRestForever},
        {"clock counting up",
         [this] {
             // The shown second changes when the clock reaches 11000, which is 750 ms away.
             auto c = std::make_unique<ClockSprite>(&font, 0, 0);
             c->setTime(10250);
             return c;
         },
         750},
        {"clock counting down",
         [this] {
             // At exactly 10000 the clock still shows ten seconds. The display changes at 9999, so
             // the rest is 251 and not 250.
             auto c = std::make_unique<ClockSprite>(&font, 0, 0);
             c->countDown = true;
             c->setTime(10250);
             return c;
         },
         251},
        {"clock paused",
         [this] {
             auto c = std::make_unique<ClockSprite>(&font, 0, 0);
             c->paused = true;
             return c;
         },
         kRestForever},
        {"editable text: the caret's next blink",
         [this] {
             auto t = std::make_unique<TextSprite>(&font, 0, 0);
             t->text = "a";
             // The caret gets a picture so that its blinking shows up in the captured commands.
             t->caret.image = pic("caret");
             t->setEditable(true);
             // 100 ms into the caret's first phase with 500 left, so a phase lasts 600 ms.
             t->tick(0, 100);
             return t;
         },
         500},
        {"text that is not edited",
         [this] {
             auto t = std::make_unique<TextSprite>(&font, 0, 0);
             t->text = "a";
             return t;
         },
         kRestForever},
        {"chart of times",
         [] {
             auto c = std::make_unique<TimeChart>();
             c->setArea(Rect(100, 100, 200, 150));
             c->setTimes({300000, 240000, 420000});
             c->setBest(240000);
             c->setBestLabel("Best");
             return c;
         },
         kRestForever},
    };
    for (const Case& c : cases) checkPromise(c);
}

TEST_F(RestTime, ButtonsRestOnlyOnceTheirGlowAndParticlesAreStill) {
    // In `from` for a second, then in `state` for `glowFor` ms.
    auto button = [](const char* name, ButtonState from, ButtonState state, std::uint32_t glowFor) {
        // Captures by value, because the parameters are gone by the time the factory runs.
        return [=] {
            auto b = std::make_unique<ParticleButton>();
            // All states share one picture, so a change of state by itself cannot alter the
            // capture; only the glow and the particles can.
            for (Image*& image : b->images) image = pic(name);
            b->glow = pic("glow");
            b->setPosition(100, 100);
            b->setState(from);
            // A full second lets the glow of the first state settle before the switch.
            b->tick(0, 1000);
            b->setState(state);
            b->tick(0, glowFor);
            b->tick(0, 0);  // the particles of a button no longer lit go
            return b;
        };
    };
    // A glow is still fading 100 ms after the pointer leaves and gone after 1000, which separates
    // the last case from the first.
    const std::vector<Case> cases = {
        {"idle", button("idle", ButtonState::Over, ButtonState::Up, 1000), kRestForever},
        {"lit and spraying", button("lit", ButtonState::Up, ButtonState::Over, 1000), 0},
        {"glow fading out", button("fading", ButtonState::Over, ButtonState::Up, 100), 0},
    };
    for (const Case& c : cases) checkPromise(c);
    // Has to come after the loop above, since the factories run inside checkPromise() and read the
    // level then.
    settings().effectsLevel = 0.3f;  // no particles: a lit button rests once its glow is full
    // 50 ms is too short for the glow to fill, while 1000 ms is enough.
    const std::vector<Case> calm = {
        {"lit, glow full", button("calm", ButtonState::Up, ButtonState::Over, 1000), kRestForever},
        {"lit, glow rising", button("rising", ButtonState::Up, ButtonState::Over, 50), 0},
    };
    for (const Case& c : calm) checkPromise(c);
}
