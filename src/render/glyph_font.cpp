// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/glyph_font.h"

#include <string>

#include "render/image_cache.h"

GlyphFont& menuFont() {
    static GlyphFont* font = new GlyphFont;
    return *font;
}

namespace {

const char* const kGlyphFolder = ".i/menu/glyphs/menu_";

struct NamedGlyph {
    char ch;
    const char* name;
};

// Characters whose file is named by a word rather than by the character.
const NamedGlyph kNamedGlyphs[] = {
    {',', "comma"},  {'!', "exclamationmark"}, {'.', "period"}, {'-', "hyphen"},
    {'?', "questionmark"}, {':', "colon"},    {'%', "percent"},
};

void registerGlyph(ImageCache& cache, GlyphFont& font, char ch, const std::string& name) {
    const std::string path = kGlyphFolder + name + ".png";
    font.glyphs[static_cast<int>(ch)] = cache.getPreloaded(path);
}

bool isUpper(int ch) { return ch >= 'A' && ch <= 'Z'; }
bool isLower(int ch) { return ch >= 'a' && ch <= 'z'; }

}  // namespace

void registerMenuGlyphs(ImageCache& cache) {
    GlyphFont& font = menuFont();
    for (char ch = 'a'; ch <= 'z'; ++ch) registerGlyph(cache, font, ch, std::string(1, ch));
    // "cap_a" rather than "A": the two names must differ also on file systems
    // that ignore case.
    for (char ch = 'A'; ch <= 'Z'; ++ch) registerGlyph(cache, font, ch, "cap_" + std::string(1, ch - 'A' + 'a'));
    for (char ch = '0'; ch <= '9'; ++ch) registerGlyph(cache, font, ch, std::string(1, ch));
    for (const NamedGlyph& g : kNamedGlyphs) registerGlyph(cache, font, g.ch, g.name);
    font.spacing = -6;
    font.yOffset = 0;
}

bool glyphLoaded(const Image* glyph) { return glyph && glyph->isLoaded(); }

Image* glyphFor(const GlyphFont& font, int ch) {
    if (ch < 0 || ch >= GlyphFont::kGlyphCount) return nullptr;
    Image* own = font.glyphs[ch];
    if (glyphLoaded(own)) return own;
    // A letter whose own picture is missing borrows the other case's.
    if (isUpper(ch)) return font.glyphs[ch - 'A' + 'a'];
    if (isLower(ch)) return font.glyphs[ch - 'a' + 'A'];
    return own;
}

std::int32_t spaceAdvance(const GlyphFont& font) {
    if (font.spaceWidth >= 0) return font.spaceWidth;
    const Image* g = glyphFor(font, 'i');
    if (!g) return 0;
    if (!g->isLoaded()) return font.spacing;
    return g->width() + font.spacing;
}
