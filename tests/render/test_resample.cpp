// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "render/resample.h"
#include "surfaces.h"

using namespace testsurf;

namespace {

Surface resampled(SDL_Surface* s, int w, int h) { return Surface(resampleSurface(s, w, h)); }

// A one-row picture of the given pixels.
Surface row(const std::vector<Rgba>& pixels) {
    Surface s = argb32(static_cast<int>(pixels.size()), 1);
    for (std::size_t x = 0; x < pixels.size(); ++x) setRgba(s.get(), static_cast<int>(x), 0, pixels[x]);
    return s;
}

const Rgba kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

}  // namespace

// One colour stays exactly that colour, growing or shrinking, and the new
// picture has the asked size and the source's pixel layout.
TEST(Resample, OneColourStaysItselfAtEverySize) {
    const Rgba colour{200, 120, 40, 180};
    Surface source = argb32(6, 4);
    fill(source.get(), colour);
    for (auto [w, h] : std::vector<std::pair<int, int>>{{3, 2}, {4, 3}, {5, 7}, {12, 8}, {1, 1}, {9, 4}}) {
        Surface out = resampled(source.get(), w, h);
        ASSERT_TRUE(out) << w << "x" << h;
        EXPECT_EQ(w, out->w);
        EXPECT_EQ(h, out->h);
        EXPECT_EQ(source->format->Amask, out->format->Amask);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(colour, rgba(out.get(), x, y)) << w << "x" << h << " at " << x << "," << y;
    }
}

// Shrinking averages the area each new pixel covers: at a half every pair
// becomes its mean, and at two thirds a thin line between two new pixels
// shows in both (a nearest-pixel reduction would drop it from one or both).
TEST(Resample, ShrinkingAveragesTheCoveredArea) {
    Surface pair = row({kBlack, kWhite, kWhite, kWhite});
    Surface half = resampled(pair.get(), 2, 1);
    EXPECT_EQ((Rgba{128, 128, 128, 255}), rgba(half.get(), 0, 0));
    EXPECT_EQ(kWhite, rgba(half.get(), 1, 0));
    Surface line = row({kBlack, kWhite, kBlack});
    Surface twoThirds = resampled(line.get(), 2, 1);
    EXPECT_EQ((Rgba{85, 85, 85, 255}), rgba(twoThirds.get(), 0, 0));
    EXPECT_EQ((Rgba{85, 85, 85, 255}), rgba(twoThirds.get(), 1, 0));
}

// Growing blends the two nearest source pixels linearly; the ends keep
// their own colour.
TEST(Resample, GrowingBlendsNeighboursLinearly) {
    Surface source = row({kBlack, kWhite});
    Surface out = resampled(source.get(), 4, 1);
    const std::vector<unsigned> expected = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(expected[x], rgba(out.get(), x, 0).r) << x;
}

// A transparent pixel lends its colour to nothing: the edge of a red shape
// on a transparent green ground stays red, only less opaque.
TEST(Resample, TransparentPixelsLendNoColour) {
    Surface source = row({Rgba{255, 0, 0, 255}, Rgba{0, 255, 0, 0}});
    Surface out = resampled(source.get(), 1, 1);
    EXPECT_EQ((Rgba{255, 0, 0, 128}), rgba(out.get(), 0, 0));
}

TEST(Resample, RefusesWhatItCannotMake) {
    Surface source = argb32(4, 4);
    EXPECT_EQ(nullptr, resampleSurface(source.get(), 0, 3));
    EXPECT_EQ(nullptr, resampleSurface(source.get(), 3, -1));
    EXPECT_EQ(nullptr, resampleSurface(nullptr, 3, 3));
    Surface small = rgb565(4, 4);
    EXPECT_EQ(nullptr, resampleSurface(small.get(), 2, 2));
}
