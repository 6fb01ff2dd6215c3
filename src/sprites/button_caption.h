// SPDX-License-Identifier: GPL-3.0-or-later
// The words on a button, lettered by the game over its bare plates in the
// player's language: where they stand, how large, and in which of the
// looks the plates were painted for. A button gets its caption with its
// pictures, by their path stem, from the finder the screens install.
#pragma once

#include <cstdint>
#include <string>

#include "core/geometry.h"
#include "render/text_style.h"

enum class ButtonState : std::int32_t;

// The lettering a button's plates were painted for.
enum class ButtonLook {
    Plate,   // a menu, dialog or game button: outlined, glowing while the pointer is on it
    Tool,    // the play screen's icon buttons: a finer outline, no glow
    ToolOn,  // the lit pencil toggle: dark letters on gold, no outline
};

struct ButtonCaption {
    const char* words = nullptr;  // English, marked for translation; null: no caption
    Rect box;                     // where the words may stand, in the button's pixels
    int px = 0;                   // the lettering's size; shrunk to fit the box
    ButtonLook look = ButtonLook::Plate;
};

// The caption for a button whose pictures have `stem` (no words for none).
using CaptionFinder = ButtonCaption (*)(const std::string& stem);
void setCaptionFinder(CaptionFinder finder);
ButtonCaption findCaption(const std::string& stem);

// The words as a button draws them: translated, fitted to the box.
struct LetteredCaption {
    std::string text;  // empty: no caption
    Rect box;
    ButtonLook look = ButtonLook::Plate;
    int px = 0;
    float share = 1.0f;  // of px: the largest whole size that fits box.w, down to kLeastShare
};

// A caption shrinks to fit its box no further than this share of its size.
constexpr float kLeastShare = 0.8f;

LetteredCaption letterCaption(const ButtonCaption& caption);

// The style of `look` in `state` at the size `px` (one record per
// combination, kept for the program's life).
const TextStyle& captionStyle(ButtonLook look, ButtonState state, int px);

// How far a state moves the caption down: the pressed plate sits lower.
int captionLift(ButtonState state);

// Where the caption's run picture goes for a button at `at` in `state`
// (its top left, logical pixels), for a run `advance` wide with its
// letters `inset` in: centred on the box, its middle on the box's.
Point captionPlace(const LetteredCaption& caption, ButtonState state, Point at, int advance, int inset);

// Submits the caption's run for a button at `at` in `state`.
void drawCaption(const LetteredCaption& caption, ButtonState state, Point at);
