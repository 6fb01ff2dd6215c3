// SPDX-License-Identifier: GPL-3.0-or-later
// Text laid out on lines of a width: words kept whole, measured in the
// glyphs of a font at a scale.
#pragma once

#include <string>
#include <vector>

#include "render/glyph_font.h"

// The width `text` (UTF-8) takes in `font` at `scale`; a character without a
// loaded glyph counts as wide as an 'n' would be, so layout works before the
// pictures (and a letter the glyphs lack takes a letter's room).
int textWidth(const GlyphFont& font, float scale, const std::string& text);
// The words of `text` on lines no wider than maxWidth (a longer word stands alone).
std::vector<std::string> wrapText(const GlyphFont& font, float scale, const std::string& text, int maxWidth);
