// SPDX-License-Identifier: GPL-3.0-or-later
// A font made of one picture per ASCII character, and the program's one
// font, menuFont, whose glyphs live in ".i/menu/glyphs/" (capitals as
// "menu_cap_a.png" ...).
#pragma once

#include <cstdint>

class Image;
class ImageCache;

struct GlyphFont {
    static constexpr int kGlyphCount = 128;

    // Advance of white space; negative means the width of 'i' plus spacing.
    std::int32_t spaceWidth = -1;
    // Added to every glyph's width to get its advance (negative: glyphs overlap).
    std::int32_t spacing = 0;
    // Added to the text's y for every glyph.
    std::int32_t yOffset = 0;
    // Indexed by ASCII code; null = no glyph for that code. Owned by the cache.
    Image* glyphs[kGlyphCount] = {};
};

// The program's only font, empty until registerMenuGlyphs fills it.
GlyphFont& menuFont();

// Marks the menu glyph pictures for preloading, creates their lazy records
// and sets the font's spacing to -6.
void registerMenuGlyphs(ImageCache& cache);

// The image for `ch` (a plain or signed char code): the character's own glyph
// when it is loaded, else the glyph of the other letter case for letters,
// else glyphs[ch] as it stands. Null outside 0..127. The result may be
// unloaded; callers draw it only when its surface exists.
Image* glyphFor(const GlyphFont& font, int ch);

// How far white space moves the pen.
std::int32_t spaceAdvance(const GlyphFont& font);

// True when the image and its surface exist.
bool glyphLoaded(const Image* glyph);
