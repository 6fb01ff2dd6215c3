// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen. It holds the display mode and the two volumes as the
// positions of its sliders, and sets the effects level of the settings that
// the rest of the game reads. Volumes and the effects level take
// effect while a knob moves; the display mode switches when a box is
// clicked; "options.dat" is written when the screen is left.
#pragma once

#include <cstdint>

#include "core/child_list.h"
#include "core/tde.h"
#include "platform/clock.h"
#include "screens/menu_music.h"
#include "screens/picture_words.h"
#include "sprites/button_sprite.h"
#include "sprites/focus_ring.h"
#include "sprites/checkbox_sprite.h"
#include "sprites/hslider_sprite.h"
#include "sprites/sprite.h"

class OptionsScreen : public MenuTDE,
                      public ButtonSprite::Listener,
                      public CheckboxSprite::Listener,
                      public HSliderSprite::Listener {
public:
    static constexpr int kSliderMinX = 361;
    static constexpr int kSliderMaxX = 640;
    // The music volume follows the knob at most this often (ms, exclusive)...
    static constexpr std::uint32_t kMusicInterval = 250;
    // ... and only by steps of at least 16/1024 = 1/64.
    static constexpr float kMusicStep = 16.0f / 1024.0f;

    // Places the sliders (limits, knob rows and the default values), so the
    // settings can be loaded before load has run, and listens to every widget.
    OptionsScreen();

    // Pictures, hit rectangles, tracks and listeners; only the back
    // button's pictures are preloaded.
    void load(ImageCache& cache) override;
    // Loads the screen's own pictures and sets the boxes from fullScreen; no focus.
    void onPushed() override;
    // Frees them, takes the effects level from its slider and saves.
    void onPopped() override;
    // The button takes the pointer's look, then Main menu the focus.
    void settleAt(const Point& pointer) override;
    // Ticks everything, then applies the value of a knob being dragged.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // 0 while a slider is dragged (its value reaches the mixer later), else the children's.
    std::uint32_t restTime() const override;
    // Escape acts as back; then the focus keys (Left and Right move a
    // focused slider, Return and Space toggle a focused box); otherwise
    // back, the boxes and the sliders in turn.
    bool handleEvent(const InputEvent& event) override;

    // Back leaves to the main menu.
    bool buttonClicked(ButtonSprite& button) override;
    // Either box switches the display mode; the other box shows the opposite.
    void checkboxChanged(CheckboxSprite& box) override;
    void sliderChanged(HSliderSprite& slider) override;

    // Hands the music slider's value to the music controller unless the last
    // change was at most kMusicInterval ago or smaller than kMusicStep.
    void applyMusicVolume(std::uint32_t now);
    // Clamps v to 0..1, makes it the effects level and moves the effects knob.
    void setEffectsLevel(float v);

    bool fullScreen = true;     // full screen wanted
    Sprite background;
    PictureWords words{".i/menu/options_bg.jpg"};  // the background's title and captions
    ButtonSprite back;
    CheckboxSprite fullScreenBox;
    CheckboxSprite windowedBox;
    HSliderSprite soundSlider;
    HSliderSprite musicSlider;
    HSliderSprite effectsSlider;

    // The music-volume throttle: the last value handed on and when.
    float lastMusicValue = -1.0f;
    std::uint32_t lastMusicTime = 0;
    // The clock read by a click on the music track (E2::ticks; tests replace it).
    std::uint32_t (*ticks)() = E2::ticks;

private:
    void loadPictures();
    void unloadPictures();

    // Events go to back first, then the boxes, then the sliders: the first
    // widget that takes an event ends the walk, so this order decides, for
    // instance, which of two held sliders follows the pointer.
    ChildList eventOrder;
    FocusRing focus;  // Tab, arrows, Return and Space over the sliders, boxes and back
};

// The one options screen, built on first use and kept until exit.
OptionsScreen& optionsScreen();

// Reads "options.dat" into the options screen (defaults for a missing or
// foreign file; fullScreen then stays as it is) and applies both volumes.
void loadOptions();
// Writes the settings to "options.dat" with a safe whole-file write; a
// failure leaves the old file and is not reported.
void saveOptions();
// The display-mode switch behind the two boxes: every loaded picture is
// freed, the mode toggled, and the pictures loaded again for the new surface.
void switchDisplayMode();
// The same switch from the keyboard (F11, Alt+Return) on any screen: the
// option and the boxes follow the mode, and the options are saved.
void switchDisplayModeByKey();
