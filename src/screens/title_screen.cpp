// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/title_screen.h"

#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "platform/clock.h"
#include "playerdata/player_roster.h"
#include "render/display_list.h"
#include "render/image_cache.h"
#include "render/pointer_device.h"
#include "render/screen_map.h"
#include "screens/main_menu_screen.h"
#include "screens/new_player_screen.h"
#include "screens/play_screen.h"
#include "screens/screen_stack.h"
#include "sprites/button_pictures.h"
#include "sprites/pointer_sprite.h"

namespace {

// Works through the waiting pictures and sounds in slices, then pulses a prompt until the player
// clicks or releases a key. tick() gives the whole update to loadSlice() while that has work, and
// only afterwards shows the pointer and moves the pulse on. The opacity follows from `total`
// alone, so draw() and restTime() agree on when the picture changes. Input resets `idle`, which
// sets a resting pulse going again, and buttonClicked() chooses the screen that follows.
const Point kButtonPosition(313, 651);
const Point kScreenCentre(512, 384);
constexpr float kPi = 3.14159265358979323846f;

}  // namespace

int beginPulseOpacity(std::uint32_t total) {
    const std::uint32_t e = total % TitleScreen::kPulsePeriod;
    const float f = static_cast<float>(e) / static_cast<float>(TitleScreen::kPulsePeriod);
    // The shift by a quarter turn starts the sine at its lowest point. At 0 ms the result is 64;
    // at 1500 ms, 95.5 / 8 rounds to 12 steps and gives 160; at 3000 ms, 24 steps would give 256,
    // which is why the sum is capped at 255.
    const float s = std::sin(f * 2.0f * kPi - kPi / 2.0f);
    const float smooth = (s + 1.0f) * 0.5f * 191.0f;
    const int steps = static_cast<int>(std::lround(smooth / TitleScreen::kPulseStep));
    return std::min(255, 64 + steps * TitleScreen::kPulseStep);
}

std::uint32_t untilPulseChanges(std::uint32_t total) {
    const int now = beginPulseOpacity(total);
    // Tries one millisecond after another, so the answer is at least 1 and the wait never comes
    // out as zero.
    std::uint32_t d = 1;
    while (d < TitleScreen::kPulsePeriod && beginPulseOpacity(total + d) == now) ++d;
    return d;
}

TitleScreen::TitleScreen()
    : ticks(E2::ticks), warpMouse(warpPointerDevice) {
    beginButton.addListener(this);
}

void TitleScreen::load(ImageCache& cache) {
    background.image = cache.getLoaded(kBackgroundPath);
    background.setPosition(0, 0);
    setSharedPicture(beginButton, cache.getPreloaded(kBeginPath), {ButtonState::Up, ButtonState::Over, ButtonState::Down});
    beginButton.setPositionPoint(kButtonPosition);
    beginButton.setState(ButtonState::Up);
    loading.image = cache.getLoaded(kLoadingPath);
    // Prompt and loading picture share one place; draw() shows one or the other.
    loading.setPositionPoint(kButtonPosition);
    beginWords.follow(&beginButton);
    loadingWords.follow(&loading);
}

bool TitleScreen::imagesWaiting() const { return imageCache().pendingCount() > 0; }

bool TitleScreen::loadingFinished() const { return !imagesWaiting() && pendingSoundCount() == 0; }

// Pictures first, then sounds; each kind keeps loading while the update is
// younger than one slice, but at least one item is loaded per update so the
// pass always moves on, however slow the files are.
bool loadSlice(std::uint32_t now, std::uint32_t sliceMs, const std::function<std::uint32_t()>& ticks) {
    ImageCache& cache = imageCache();
    if (cache.pendingCount() > 0) {
        // The time is checked after each item: with a slice of 32 ms and items of 20 ms, two are
        // loaded and the pass stops at 40. `now` must come from the same clock as `ticks`.
        do cache.preloadNext();
        while (cache.pendingCount() > 0 && ticks() - now < sliceMs);
        // True even when this was the last picture, so sounds wait for the next call and the
        // caller spends no update on both.
        return true;
    }
    if (pendingSoundCount() > 0) {
        do loadPendingSound();
        while (pendingSoundCount() > 0 && ticks() - now < sliceMs);
        return true;
    }
    return false;
}

void TitleScreen::showPointer() {
    // tick() calls this at each update once loading is over; without this test the mouse would be
    // pulled back to the centre every time.
    if (pointerSprite().shown) return;
    const Point centre = screenMap().toPhysical(kScreenCentre);
    warpMouse(centre.x, centre.y);
    pointerSprite().shown = true;
}

void TitleScreen::tick(std::uint32_t now, std::uint32_t dt) {
    // The `dt` of a loading update is dropped, so the pulse starts from its darkest point.
    if (loadSlice(now, kSliceMs, ticks)) return;
    showPointer();
    advancePulse(dt);
}

namespace {

constexpr std::uint32_t kBrightest = TitleScreen::kPulsePeriod / 2;

}  // namespace

void TitleScreen::advancePulse(std::uint32_t dt) {
    // ~dt is the largest value that can still take `dt` without overflow. Beyond it `idle` stays
    // at the maximum, as wrapping to 0 would wake a resting pulse.
    idle = idle > ~dt ? ~0u : idle + dt;
    if (idle < kStillAfter) {
        total += dt;
        return;
    }
    // Idle: on to the brightest moment and no further.
    const std::uint32_t toBrightest = (kBrightest + kPulsePeriod - total % kPulsePeriod) % kPulsePeriod;
    // At phase 1000 there are 2000 ms to go, at phase 4000 there are 5000, and at 3000 the outer
    // remainder makes it 0. Because the step never overshoots, still() can test for the exact
    // phase.
    total += std::min(dt, toBrightest);
}

bool TitleScreen::still() const { return idle >= kStillAfter && total % kPulsePeriod == kBrightest; }

std::uint32_t TitleScreen::restTime() const {
    // Zero asks for the next update at once, which keeps the loading pass going.
    if (!loadingFinished()) return 0;
    if (still()) return kRestForever;
    return untilPulseChanges(total);
}

void TitleScreen::draw() {
    background.draw();
    if (!loadingFinished()) {
        loading.draw();
        loadingWords.draw();
        return;
    }
    // The button only provides the picture and the click; the pulse is drawn
    // here, the words pulsing with their plate.
    Image* picture = beginButton.images[static_cast<int>(ButtonState::Up)];
    if (!picture || !picture->isLoaded()) return;
    const auto opacity = static_cast<std::uint8_t>(beginPulseOpacity(total));
    displayList().submit(makeSurfCmd(picture, beginButton.getPosition(), 0, opacity));
    beginWords.opacity = opacity;
    beginWords.draw();
}

bool TitleScreen::handleEvent(const InputEvent& event) {
    idle = 0;
    // An event the button takes returns here, so a release over it does not also reach the call
    // below that serves releases elsewhere.
    if (!imagesWaiting() && beginButton.handleEvent(event)) return true;
    background.handleEvent(event);
    if (!imagesWaiting() && (event.kind == EventKind::ButtonUp || event.kind == EventKind::KeyUp))
        buttonClicked(beginButton);
    return true;
}

bool TitleScreen::buttonClicked(ButtonSprite& button) {
    if (imagesWaiting() || &button != &beginButton) return false;
    // The empty player is tested first: a puzzle from the command line does not get past the
    // new-player screen.
    if (playerRoster().current().isEmpty) {
        switchScreen(&newPlayerScreen());
    } else if (playScreen().hasCustomOffer()) {
        // A puzzle from the command line is played at once.
        switchScreen(&playScreen());
    } else {
        refreshWelcome();
        switchScreen(&mainMenuScreen());
    }
    return true;
}

void TitleScreen::onPopped() {
    imageCache().unload(background.image);
    imageCache().unload(beginButton.images[static_cast<int>(ButtonState::Up)]);
    // Input counts once the pictures are in, even with sounds still waiting, so the screen can be
    // left before tick() has shown the pointer.
    showPointer();
}

TitleScreen& titleScreen() {
    static TitleScreen* screen = new TitleScreen();  // lives until exit
    return *screen;
}
