// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/options_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/music_ctl.h"
#include "audio/sound.h"
#include "core/settings.h"
#include "playerdata/options_file.h"
#include "playerdata/safe_file.h"
#include "render/display_list.h"
#include "render/image_cache.h"
#include "render/video_mode.h"
#include "screens/dialog_support.h"
#include "screens/main_menu_screen.h"
#include "screens/screen_stack.h"
#include "sprites/button_pictures.h"

// ---------------------------------------------------------------------------
// Layout

namespace {

const char* const kBackground = ".i/menu/options_bg.jpg";
const char* const kCheckbox = ".i/menu/checkbox.png";
const char* const kKnob = ".i/menu/slider.png";
const char* const kLitKnob = ".i/menu/slider_over.png";
const char* const kBoxFocus = ".i/menu/checkbox_focus.png";

constexpr int kBackX = 313, kBackY = 670;
constexpr int kBackFocus = 5;  // after the three sliders and the two boxes
constexpr int kBoxX = 361, kFullScreenY = 520, kWindowedY = 579;
// The label beside each box is part of the background and clickable too.
const Rect kBoxHitRect(0, 0, 238, 40);
constexpr int kMusicY = 286, kSoundY = 369, kEffectsY = 449;
constexpr int kTrackWidth = 300, kTrackHeight = 36;

constexpr float kDefaultMusic = 0.6f;
constexpr float kDefaultSound = 0.8f;
constexpr float kDefaultEffects = 1.0f;

void placeSlider(HSliderSprite& slider, int y, float value) {
    slider.minX = OptionsScreen::kSliderMinX;
    slider.maxX = OptionsScreen::kSliderMaxX;
    slider.y = y;
    slider.keptSteps = 100;  // the options file keeps hundredths
    slider.setValue(value);
}

void setUpSlider(HSliderSprite& slider, ImageCache& cache) {
    slider.showFocus(false);
    slider.image = cache.getLazy(kKnob);
    slider.litImage = cache.getLazy(kLitKnob);
    // The track takes its corner from the limits and row that placeSlider stored, so that must
    // have run first. It spans x 361 to 661, while the knob's limits end at 640.
    slider.track = Rect(slider.minX, slider.y, kTrackWidth, kTrackHeight);
}

void setUpBox(CheckboxSprite& box, ImageCache& cache, int y) {
    box.checkedImage = cache.getLazy(kCheckbox);
    box.uncheckedImage = nullptr;  // the background shows the empty box
    box.focusImage = cache.getLazy(kBoxFocus);
    box.setPosition(kBoxX, y);
    box.hitRect = kBoxHitRect;
}

}  // namespace

// ---------------------------------------------------------------------------
// Screen

OptionsScreen::OptionsScreen()
    : eventOrder{&back, &fullScreenBox, &windowedBox, &soundSlider, &musicSlider, &effectsSlider, &background} {
    children.add({&background, &words, &fullScreenBox, &windowedBox, &soundSlider, &musicSlider, &effectsSlider, &back});
    // Top to bottom as the screen shows them.
    focus.setItems({&musicSlider, &soundSlider, &effectsSlider, &fullScreenBox, &windowedBox, &back});
    placeSlider(soundSlider, kSoundY, kDefaultSound);
    placeSlider(musicSlider, kMusicY, kDefaultMusic);
    placeSlider(effectsSlider, kEffectsY, kDefaultEffects);
    // Listeners are set once here, so a second load cannot double them.
    back.addListener(this);
    fullScreenBox.addListener(this);
    windowedBox.addListener(this);
    for (HSliderSprite* s : {&soundSlider, &musicSlider, &effectsSlider}) s->addListener(this);
}

void OptionsScreen::load(ImageCache& cache) {
    background.image = cache.getLazy(kBackground);
    background.setPosition(0, 0);
    setUpButton(back, cache, kMainMenuPictures, Point(kBackX, kBackY));
    setUpBox(fullScreenBox, cache, kFullScreenY);
    setUpBox(windowedBox, cache, kWindowedY);
    setUpSlider(soundSlider, cache);
    setUpSlider(musicSlider, cache);
    setUpSlider(effectsSlider, cache);
}

// Back is absent because its pictures are not loaded on demand. A widget added here needs its
// counterpart in unloadPictures.
void OptionsScreen::loadPictures() {
    background.loadImage();
    fullScreenBox.loadImage();
    windowedBox.loadImage();
    soundSlider.loadImage();
    musicSlider.loadImage();
    effectsSlider.loadImage();
}

void OptionsScreen::unloadPictures() {
    background.unloadImage();
    fullScreenBox.unloadImage();
    windowedBox.unloadImage();
    soundSlider.unloadImage();
    musicSlider.unloadImage();
    effectsSlider.unloadImage();
}

void OptionsScreen::onPushed() {
    focus.clear();
    loadPictures();
    fullScreenBox.setChecked(fullScreen);
    windowedBox.setChecked(!fullScreen);
}

void OptionsScreen::settleAt(const Point& pointer) {
    MenuTDE::settleAt(pointer);
    focus.open(kBackFocus);
}

void OptionsScreen::onPopped() {
    unloadPictures();
    // Has to precede the save: the clamped level is written back to the slider, and saveOptions
    // reads it from there.
    setEffectsLevel(effectsSlider.value());
    saveOptions();
}

std::uint32_t OptionsScreen::restTime() const {
    if (musicSlider.dragging || soundSlider.dragging || effectsSlider.dragging) return 0;
    return MenuTDE::restTime();
}

void OptionsScreen::tick(std::uint32_t now, std::uint32_t dt) {
    MenuTDE::tick(now, dt);
    // A knob held still after a move still reaches the mixer once the
    // throttle lets it through.
    if (musicSlider.dragging) {
        // Music goes through the throttle, while the other two values are passed on at every tick
        // of a drag.
        applyMusicVolume(now);
    } else if (soundSlider.dragging) {
        setEffectsVolume(soundSlider.value());
    } else if (effectsSlider.dragging) {
        setEffectsLevel(effectsSlider.value());
    }
}

bool OptionsScreen::handleEvent(const InputEvent& event) {
    if (event.isKeyDown(Key::Escape)) return buttonClicked(back);
    if (focus.handleEvent(event)) return true;
    return eventOrder.offerInTurn(event);
}

bool OptionsScreen::buttonClicked(ButtonSprite& button) {
    // Saving is not done here; it belongs to onPopped.
    if (&button != &back) return false;
    switchScreen(&mainMenuScreen());
    return true;
}

// Every click toggles the mode, also one on the box that was already
// checked: that box clears and the other one takes the check.
void OptionsScreen::checkboxChanged(CheckboxSprite& box) {
    if (&box == &fullScreenBox) {
        windowedBox.setChecked(!fullScreenBox.checked);
    } else if (&box == &windowedBox) {
        fullScreenBox.setChecked(!windowedBox.checked);
    } else {
        return;
    }
    // This toggles the mode rather than setting one, so it must run exactly once per change; an
    // unknown box has already returned above. For example, a click that clears the full-screen box
    // checks the windowed one, switches once and leaves fullScreen false.
    switchDisplayMode();
    fullScreen = fullScreenBox.checked;
}

void OptionsScreen::sliderChanged(HSliderSprite& slider) {
    if (&slider == &musicSlider && slider.byKey) {
        // A key press is one deliberate step: heard at once, never throttled away.
        lastMusicValue = musicSlider.value();
        // Recording the time and value makes a drag that follows a key press measure its interval
        // and step from that press.
        lastMusicTime = ticks();
        musicCtl().setVolume(lastMusicValue);
    } else if (&slider == &musicSlider) {
        applyMusicVolume(ticks());
    } else if (&slider == &soundSlider) {
        setEffectsVolume(soundSlider.value());
    } else if (&slider == &effectsSlider) {
        setEffectsLevel(effectsSlider.value());
    }
}

// A drag reports every pixel the knob moves; the music controller hears of
// it at most about four times a second and only in steps of 1/64. A last
// small change is not applied until the next start.
void OptionsScreen::applyMusicVolume(std::uint32_t now) {
    const float v = musicSlider.value();
    // With a last change at 1000 ms, a call at 1250 is still refused and one at 1251 passes.
    if (now - lastMusicTime <= kMusicInterval) return;
    // The step is measured from the last value handed on, so small moves add up: after 0.60, a
    // value of 0.61 is held back and 0.62 goes through. The initial -1 lets any first value from 0
    // to 1 pass this test.
    if (std::fabs(v - lastMusicValue) < kMusicStep) return;
    lastMusicValue = v;
    lastMusicTime = now;
    musicCtl().setVolume(v);
}

void OptionsScreen::setEffectsLevel(float v) {
    // Clamping first keeps the setting and the knob equal; 1.2 becomes 1.0 in both.
    v = std::clamp(v, 0.0f, 1.0f);
    settings().effectsLevel = v;
    effectsSlider.setValue(v);
}

OptionsScreen& optionsScreen() {
    static OptionsScreen* screen = new OptionsScreen();  // lives until exit
    return *screen;
}

// ---------------------------------------------------------------------------
// Settings file and display mode

void loadOptions() {
    OptionsScreen& o = optionsScreen();
    OptionsRecord record;
    if (loadOptionsFile(record)) {
        o.fullScreen = record.fullScreen;
        o.soundSlider.setValue(static_cast<float>(fromHundredths(record.sound)));
        o.musicSlider.setValue(static_cast<float>(fromHundredths(record.music)));
        // Unlike the volumes, which are applied together below, the effects level is stored in the
        // settings by this call.
        o.setEffectsLevel(static_cast<float>(fromHundredths(record.effects)));
    } else {
        o.musicSlider.setValue(kDefaultMusic);
        o.soundSlider.setValue(kDefaultSound);
        o.setEffectsLevel(kDefaultEffects);
    }
    musicCtl().setVolume(o.musicSlider.value());
    setEffectsVolume(o.soundSlider.value());
}

void saveOptions() {
    const OptionsScreen& o = optionsScreen();
    OptionsRecord record;
    record.fullScreen = o.fullScreen;
    record.sound = toHundredths(o.soundSlider.value());
    // Takes the knob's position, not lastMusicValue, so a move the throttle held back is still
    // saved.
    record.music = toHundredths(o.musicSlider.value());
    record.effects = toHundredths(o.effectsSlider.value());
    saveOptionsFile(record);
}

void switchDisplayMode() {
    displayList().invalidate();
    toggleFullScreenWith(imageCache());
}

void switchDisplayModeByKey() {
    switchDisplayMode();
    OptionsScreen& o = optionsScreen();
    o.fullScreen = currentVideoMode().fullScreen;
    o.fullScreenBox.setChecked(o.fullScreen);
    o.windowedBox.setChecked(!o.fullScreen);
    saveOptions();
}
