// SPDX-License-Identifier: GPL-3.0-or-later
// How a button gets its pictures from the image cache. The picture files of
// a button share a path stem: ".i/menu/play" names ".i/menu/play_up.png",
// "_over.png", "_down.png" and, for a button with an off look, "_off.png".
#pragma once

#include <initializer_list>
#include <string>

#include "core/geometry.h"
#include "render/image_cache.h"
#include "sprites/button_sprite.h"

// A button's pictures: its stem, whether it has an off picture, and its glow.
struct ButtonPictures {
    const char* stem = nullptr;  // null: no stem pictures at all
    bool hasOff = false;
    const char* glow = nullptr;  // a whole path; null: no glow, and so no hover sound
};

// One of ImageCache::getLoaded, getLazy and getPreloaded.
using PictureGetter = Image* (ImageCache::*)(const std::string& path);

// The picture file of `state` for `stem`: stem + "_up.png", "_over.png", "_down.png" or "_off.png".
std::string buttonPicturePath(const std::string& stem, ButtonState state);

// Gives `button` its Up, Over, Down (and with hasOff its Off) pictures and
// its glow, each obtained through `get`, a picture left out being none, and
// the caption the finder has for the stem.
void setButtonPictures(ButtonSprite& button, ImageCache& cache, const ButtonPictures& pictures,
                       PictureGetter get = &ImageCache::getPreloaded);

// setButtonPictures, then puts the button at `at` in its Up state.
void setUpButton(ButtonSprite& button, ImageCache& cache, const ButtonPictures& pictures, Point at,
                 PictureGetter get = &ImageCache::getPreloaded);

// Shows `picture` in each of `states`, for a button whose looks are one
// picture (or a hot spot seen only while lit); the other states are left as they are.
void setSharedPicture(ButtonSprite& button, Image* picture, std::initializer_list<ButtonState> states);
