// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/glyph_font.h"

#include <gtest/gtest.h>

#include <string>

#include "render/image_cache.h"
#include "sprites/fake_images.h"

namespace {

// The glyphs cover the lookup cases: a letter with only one case loaded, one whose own glyph is
// unloaded beside a loaded other case, and one unloaded with no other case.
class GlyphFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        font.spacing = -6;
        font.glyphs['a'] = fakeimages::make("font-a", 20, 30);
        font.glyphs['B'] = fakeimages::make("font-B", 15, 30);
        font.glyphs['c'] = fakeimages::unloaded("font-c");
        font.glyphs['C'] = fakeimages::make("font-C", 9, 30);
        font.glyphs['D'] = fakeimages::unloaded("font-D");
        font.glyphs['&'] = fakeimages::unloaded("font-amp");
    }
    // The font only points at the fake images, so they are released here and not by the font.
    void TearDown() override { fakeimages::freeAll(); }
    GlyphFont font;
};

TEST_F(GlyphFontTest, LettersFallBackToTheOtherCase) {
    EXPECT_EQ(font.glyphs['a'], glyphFor(font, 'a'));
    EXPECT_EQ(font.glyphs['a'], glyphFor(font, 'A'));
    EXPECT_EQ(font.glyphs['B'], glyphFor(font, 'b'));
    EXPECT_EQ(font.glyphs['C'], glyphFor(font, 'c'));  // own glyph present but not loaded
    // The other case is taken whether it is loaded or not.
    EXPECT_EQ(font.glyphs['D'], glyphFor(font, 'd'));
    // The unloaded 'D' sends the lookup on to 'd', which has no entry, and it does not come back
    // to 'D'.
    EXPECT_EQ(nullptr, glyphFor(font, 'D'));
    // Anything else is its own entry as it stands.
    EXPECT_EQ(font.glyphs['&'], glyphFor(font, '&'));
    EXPECT_EQ(nullptr, glyphFor(font, '/'));
}

TEST_F(GlyphFontTest, CodesOutsideAsciiHaveNoGlyph) {
    EXPECT_EQ(nullptr, glyphFor(font, 128));
    EXPECT_EQ(nullptr, glyphFor(font, 300));
    // As a signed char this is -23, which would index before the start of the table if it were not
    // rejected.
    EXPECT_EQ(nullptr, glyphFor(font, static_cast<signed char>('\xE9')));
    EXPECT_EQ(nullptr, glyphFor(font, -1));
}

TEST_F(GlyphFontTest, SpaceAdvanceFollowsTheGlyphForI) {
    EXPECT_EQ(0, spaceAdvance(font));  // no 'i' at all
    font.glyphs['i'] = fakeimages::unloaded("font-i");
    // An unloaded 'i' gives way to 'I', which is missing here.
    EXPECT_EQ(0, spaceAdvance(font));
    font.glyphs['I'] = fakeimages::unloaded("font-I");
    // The unloaded 'I' counts as width 0, so only the spacing of -6 remains.
    EXPECT_EQ(-6, spaceAdvance(font));
    font.glyphs['i'] = fakeimages::make("font-i", 10, 30);
    // The glyph's width plus the spacing: 10 - 6 = 4.
    EXPECT_EQ(4, spaceAdvance(font));
    font.glyphs['i'] = nullptr;
    font.glyphs['I'] = fakeimages::make("font-I", 12, 30);
    EXPECT_EQ(6, spaceAdvance(font));
    // Zero or more replaces the computed advance, and the spacing is not added; -1, the menu
    // font's value, leaves it to the glyph.
    font.spaceWidth = 0;
    EXPECT_EQ(0, spaceAdvance(font));
    font.spaceWidth = 17;
    EXPECT_EQ(17, spaceAdvance(font));
}

TEST(MenuFont, RegistersSixtyNineLazyGlyphsWithCapitalsOfTheirOwn) {
    static ImageCache& cache = *new ImageCache;  // records live until exit
    // The menu font is global, so it is copied here and put back at the end for other tests.
    GlyphFont saved = menuFont();
    EXPECT_EQ(-1, saved.spaceWidth);
    registerMenuGlyphs(cache);
    const GlyphFont& font = menuFont();
    EXPECT_EQ(-1, font.spaceWidth);
    EXPECT_EQ(-6, font.spacing);
    EXPECT_EQ(0, font.yOffset);
    // The total fits 26 small letters, 26 capitals, ten digits and the seven punctuation marks in
    // the table below. All are still pending, since registering loads no pixels.
    EXPECT_EQ(69u, cache.pendingCount());
    EXPECT_EQ(69u, cache.records().size());
    const struct {
        char ch;
        const char* file;
    } cases[] = {{'a', "menu_a"},         {'z', "menu_z"},     {'0', "menu_0"},
                 {'9', "menu_9"},         {',', "menu_comma"}, {'!', "menu_exclamationmark"},
                 {'.', "menu_period"},    {'-', "menu_hyphen"}, {'?', "menu_questionmark"},
                 {':', "menu_colon"},     {'%', "menu_percent"},  {'A', "menu_cap_a"},
                 {'Q', "menu_cap_q"},     {'Z', "menu_cap_z"}};
    for (const auto& c : cases) {
        // Asserted rather than expected, because the next lines read through the pointer.
        ASSERT_NE(nullptr, font.glyphs[static_cast<int>(c.ch)]) << c.ch;
        EXPECT_EQ(std::string(".i/menu/glyphs/") + c.file + ".png", font.glyphs[static_cast<int>(c.ch)]->path);
        EXPECT_FALSE(font.glyphs[static_cast<int>(c.ch)]->isLoaded());
    }
    // With a record of its own, a capital does not depend on the fallback to the small letter once
    // it is loaded.
    EXPECT_NE(font.glyphs['A'], font.glyphs['a']);
    EXPECT_EQ(nullptr, font.glyphs[' ']);
    EXPECT_EQ(nullptr, font.glyphs['&']);
    menuFont() = saved;
}

}  // namespace
