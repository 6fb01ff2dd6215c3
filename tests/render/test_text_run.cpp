// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/text_run.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "render/display_list.h"
#include "render/font_face.h"
#include "render/screen_map.h"
#include "sdl_test_support.h"
#include "test_support.h"

namespace {

class TextRunTest : public ::testing::Test {
protected:
    void SetUp() override { screenMap().setPhysicalSize(1024, 768); }
    void TearDown() override { screenMap().setPhysicalSize(1024, 768); }
    // Ends `n` frames of the display list.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) displayList().endFrame();
    }
    TextStyle style;
};

// The channel of a pixel of a picture made for drawing (any layout).
struct Pixel {
    Uint8 r, g, b, a;
};
Pixel pixelAt(SDL_Surface* s, int x, int y) {
    Pixel p{};
    SDL_LockSurface(s);
    const Uint32 v = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
    SDL_GetRGBA(v, s->format, &p.r, &p.g, &p.b, &p.a);
    SDL_UnlockSurface(s);
    return p;
}

TEST_F(TextRunTest, TheFacesAreTheGamesOwnAndMissingLettersComeFromAnother) {
    ASSERT_NE(nullptr, fontFaces().font(Typeface::Round, 27)) << "Comfortaa is not installed";
    EXPECT_STREQ("Comfortaa", TTF_FontFaceFamilyName(fontFaces().font(Typeface::Round, 27)));
    EXPECT_STREQ("Open Sans", TTF_FontFaceFamilyName(fontFaces().font(Typeface::Sans, 27)));
    for (char32_t cp : {U'ë', U'ñ', U'Ω', U'έ', U'Ж', U'&', U'\''})
        EXPECT_EQ(fontFaces().font(Typeface::Round, 27), fontFaces().fontFor(Typeface::Round, 27, cp)) << cp;
    // Hebrew is not in Comfortaa; another installed face draws it.
    TTF_Font* other = fontFaces().fontFor(Typeface::Round, 27, 0x5D0);
    EXPECT_NE(fontFaces().font(Typeface::Round, 27), other);
    EXPECT_TRUE(fontFaces().draws(Typeface::Round, 0x5D0));
    EXPECT_FALSE(fontFaces().draws(Typeface::Round, 0xE000));
    // Fontconfig answered and went: none of it stays loaded.
    EXPECT_EQ(nullptr, dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD));
}

// A fontconfig that knows only the given folder (none: no fonts at all).
class OnlyFonts {
public:
    explicit OnlyFonts(const char* folder)
        : dir(testsupport::makeTempDir("fonts-conf")), file(dir + "/fonts.conf"),
          variable("FONTCONFIG_FILE", file.c_str()) {
        std::string conf = "<?xml version=\"1.0\"?>\n<fontconfig>";
        if (folder) conf += std::string("<dir>") + folder + "</dir>";
        conf += "<cachedir>" + dir + "/cache</cachedir></fontconfig>\n";
        testsupport::writeFile(file, conf);
    }
    ~OnlyFonts() { testsupport::removeTree(dir); }

private:
    std::string dir, file;
    testsupport::ScopedVariable variable;
};

TEST_F(TextRunTest, WithoutTheFaceAnotherIsUsedAndSaidOnceWithoutFontsNothingIsDrawn) {
    {
        OnlyFonts only("/usr/share/fonts/truetype/dejavu");
        FontFaces faces;
        testing::internal::CaptureStderr();
        TTF_Font* f = faces.font(Typeface::Round, 20);
        faces.font(Typeface::Round, 27);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_NE(nullptr, f);
        EXPECT_STRNE("Comfortaa", TTF_FontFaceFamilyName(f));
        EXPECT_NE(std::string::npos, faces.file(Typeface::Round).find("/dejavu/"));
        EXPECT_EQ("velmora-sudoku: font Comfortaa not found; drawing with ", said.substr(0, 55));
        // Every face is looked up when the first is needed, each replacement
        // said once, and nothing more for the second size.
        EXPECT_EQ(kTypefaceCount, std::count(said.begin(), said.end(), '\n'));
    }
    OnlyFonts none(nullptr);
    FontFaces faces;
    testing::internal::CaptureStderr();
    EXPECT_EQ(nullptr, faces.font(Typeface::Sans, 20));
    EXPECT_EQ(nullptr, faces.fontFor(Typeface::Sans, 20, U'Ж'));
    EXPECT_FALSE(faces.draws(Typeface::Sans, 'a'));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("no font found for Open Sans"));
}

TEST_F(TextRunTest, AdvancesGrowWithTheTextAndItsScale) {
    const int hello = textAdvance(style, 1.0f, "Hello");
    EXPECT_GT(hello, 50);
    EXPECT_LT(hello, 100);
    EXPECT_GT(textAdvance(style, 1.0f, "Hello, world"), hello);
    EXPECT_NEAR(hello / 2, textAdvance(style, 0.5f, "Hello"), 3);
    EXPECT_EQ(0, textAdvance(style, 1.0f, ""));
    EXPECT_EQ(textAdvance(style, 1.0f, "ab"), textAdvance(style, 1.0f, "a\tb"));  // controls take no room
}

// The lettering of the glyph pictures: gold letters, a dark rim round them,
// a shadow below, nothing elsewhere.
TEST_F(TextRunTest, ARunIsGoldWithADarkRimAndShadow) {
    int advance = 0;
    SDL_Surface* s = paintRun(style, 1.0f, "l", &advance);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(36, s->h);
    EXPECT_EQ(advance + 6, s->w);
    // The stem of an 'l' stands in the middle of its picture.
    int stem = -1;
    for (int x = 0; x < s->w && stem < 0; ++x)
        if (pixelAt(s, x, 18).a == 255 && pixelAt(s, x, 18).r > 200) stem = x;
    ASSERT_GE(stem, 3);
    const Pixel fill = pixelAt(s, stem + 1, 24), top = pixelAt(s, stem + 1, 9);
    EXPECT_GT(fill.r, 230);
    EXPECT_LT(fill.b, top.b);  // deeper gold towards the baseline
    EXPECT_GT(fill.r, fill.b + 40);
    const Pixel rim = pixelAt(s, stem - 1, 18);
    EXPECT_LT(rim.r, 120);
    EXPECT_GT(rim.a, 150);
    EXPECT_EQ(0, pixelAt(s, 0, 0).a);
    EXPECT_EQ(0, pixelAt(s, s->w - 1, 0).a);
    SDL_FreeSurface(s);
    EXPECT_EQ(nullptr, paintRun(style, 1.0f, "", &advance));
}

TEST_F(TextRunTest, RunsAreMadeOnceAndForTheWindowsScale) {
    TextRuns runs;
    const TextRun& a = runs.run(style, 1.0f, "Medium");
    Image* const first = a.image;
    ASSERT_TRUE(first->isLoaded());
    EXPECT_EQ(textAdvance(style, 1.0f, "Medium"), a.advance);
    EXPECT_EQ(first, runs.run(style, 1.0f, "Medium").image);
    EXPECT_NE(first, runs.run(style, 1.0f, "Expert").image);
    EXPECT_NE(first, runs.run(style, 0.75f, "Medium").image);
    TextStyle other;
    EXPECT_NE(first, runs.run(other, 1.0f, "Medium").image);

    // At 2x (a 2048x1536 window) the picture has twice the pixels and the
    // same logical size, drawn pixel for pixel.
    screenMap().setPhysicalSize(2048, 1536);
    const TextRun& twice = runs.run(style, 1.0f, "Medium");
    ASSERT_TRUE(twice.image->isLoaded());
    EXPECT_NE(first, twice.image);
    EXPECT_FLOAT_EQ(2.0f, twice.image->madeFor());
    EXPECT_EQ(72, twice.image->surface->h);
    EXPECT_EQ(36, twice.image->height());
    EXPECT_NEAR(first->width(), twice.image->width(), 2);
    // At a scale that rounds, the picture still maps to its own pixels exactly.
    screenMap().setPhysicalSize(800, 600);
    const TextRun& small = runs.run(style, 1.0f, "Medium");
    const Rect phys = screenMap().toPhysical(Rect(0, 0, small.image->width(), small.image->height()));
    EXPECT_EQ(small.image->surface->w, phys.w);
    EXPECT_EQ(small.image->surface->h, phys.h);
}

// The display list tells a changed picture by its record, so a record that
// was drawn in the frame it compares with must not get new pixels.
TEST_F(TextRunTest, TheBudgetLetsGoOnlyOfRunsNotDrawnInTheLastTwoFrames) {
    TextRuns runs(1);  // every run is over budget
    Image* const kept = runs.run(style, 1.0f, "12:34").image;
    runs.run(style, 1.0f, "12:35");
    EXPECT_EQ(2u, runs.size());  // both made this frame
    frames(1);
    Image* const next = runs.run(style, 1.0f, "12:36").image;
    EXPECT_NE(kept, next);
    EXPECT_EQ(3u, runs.size());  // the last frame's are still kept
    frames(2);
    runs.run(style, 1.0f, "12:37");
    EXPECT_EQ(1u, runs.size());
    EXPECT_GT(runs.bytes(), 0u);
    // The records let go are used again, with new pixels.
    Image* const reused = runs.run(style, 1.0f, "12:38").image;
    EXPECT_TRUE(reused == kept || reused == next || reused->path == "text run 1");
    frames(2);
    runs.trim();
    EXPECT_EQ(0u, runs.size());
    EXPECT_EQ(0u, runs.bytes());
}

}  // namespace
