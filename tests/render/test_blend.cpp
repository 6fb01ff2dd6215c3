// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "render/blend.h"
#include "surfaces.h"

using namespace testsurf;

namespace {

// Pins the integer arithmetic and the pixel stepping of the blend functions. Small surfaces get
// known values, one or two calls draw on them, and the pixels read back must match figures worked
// out by hand. The first tests fix the result of each mode, unscaled and stretched; later ones
// repeat the arithmetic on other pixel sizes and on rectangle fills. The last group draws a source
// whose colours encode its own coordinates, which shows which source pixel landed where after
// clipping and stretching. Because products are cut by shifts, results are exact and often one
// below the rounded value.
SDL_Rect at(int x, int y, int w = 0, int h = 0) {
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
}

// One source pixel over one destination pixel (two for a stretch 1 -> 2).
struct PixelCase {
    const char* name;
    BlendMode mode;
    bool stretched;
    std::uint8_t opacity;
    // A stretched case must show this in both destination pixels, an unscaled one in the first
    // only.
    Rgba expected;
};

// Source (200, 100, 255) with A = 128 over (100, 50, 200) with A = 77.
const Rgba kSource{200, 100, 255, 128};
// A = 77 matches no source alpha, so a result shows at once whether the destination's A was kept
// or replaced.
const Rgba kDest{100, 50, 200, 77};

// First row, red: the source A becomes 128 * 128 >> 8 = 64, then (200 * 64 >> 8) + (100 * 191 >>
// 8) = 50 + 74 = 124. Dodge scales the source first, 200 * 64 >> 8 = 50, then divides: 100 * 256 /
// (255 - 50) = 124. Stretched multiply and dodge at 255 leave the source A out: 100 * 200 >> 8 =
// 78. Unscaled alpha at 255 has no row because FullOpacityAlphaIsSdlsOwnBlit covers it.
const PixelCase kModeCases[] = {
    {"alpha", kAlpha, false, 128, {124, 62, 212, 77}},
    {"matte keeps source A", kMatte, false, 128, {100, 50, 127, 128}},
    {"matte full", kMatte, false, 255, {199, 99, 254, 128}},
    {"additive", kAdditive, false, 128, {150, 75, 255, 77}},
    {"additive full", kAdditive, false, 255, {199, 99, 255, 77}},
    {"multiply", kMultiply, false, 128, {93, 41, 198, 77}},
    {"multiply full", kMultiply, false, 255, {88, 34, 198, 77}},
    {"dodge", kDodge, false, 128, {124, 55, 255, 77}},
    {"dodge full", kDodge, false, 255, {164, 62, 255, 77}},
    {"stretched alpha", kAlpha, true, 128, {124, 62, 212, 77}},
    {"stretched alpha full", kAlpha, true, 255, {149, 74, 226, 77}},
    {"stretched matte scales A", kMatte, true, 128, {100, 50, 127, 64}},
    {"stretched matte full blends", kMatte, true, 255, {149, 74, 226, 77}},
    {"stretched additive", kAdditive, true, 128, {150, 75, 255, 77}},
    {"stretched additive full", kAdditive, true, 255, {200, 100, 255, 77}},
    {"stretched multiply", kMultiply, true, 128, {93, 41, 198, 77}},
    {"stretched multiply full", kMultiply, true, 255, {78, 19, 199, 77}},
    {"stretched dodge", kDodge, true, 128, {124, 55, 255, 77}},
    {"stretched dodge full", kDodge, true, 255, {255, 82, 255, 77}},
};

// An opaque source (255, 128, 10) over (255, 100, 0) with A = 77, where
// a shift by 8 and a division by 255 part ways.
const Rgba kOpaqueSource{255, 128, 10, 255};
const Rgba kOpaqueDest{255, 100, 0, 77};

// Red is 255 on both sides, yet alpha at 200 gives 253: A becomes 255 * 200 >> 8 = 199, and (255 *
// 199 >> 8) + (255 * 56 >> 8) = 198 + 55. Green in the unscaled full dodge is 100 * 256 / (255 -
// 127) = 200. Stretched, the source stays at 128 and gives 100 * 256 / 127 = 201.
const PixelCase kOpaqueCases[] = {
    {"alpha", kAlpha, false, 200, {253, 120, 7, 77}},
    {"matte", kMatte, false, 200, {199, 100, 7, 255}},
    {"matte full", kMatte, false, 255, {254, 127, 9, 255}},
    {"additive", kAdditive, false, 200, {255, 199, 7, 77}},
    {"additive full", kAdditive, false, 255, {255, 227, 9, 77}},
    {"multiply", kMultiply, false, 200, {252, 59, 0, 77}},
    {"multiply full", kMultiply, false, 255, {252, 49, 0, 77}},
    {"dodge", kDodge, false, 200, {255, 164, 0, 77}},
    {"dodge full", kDodge, false, 255, {255, 200, 0, 77}},
    {"stretched alpha", kAlpha, true, 200, {253, 120, 7, 77}},
    {"stretched alpha full", kAlpha, true, 255, {254, 127, 9, 77}},
    {"stretched matte", kMatte, true, 200, {199, 100, 7, 199}},
    {"stretched matte full", kMatte, true, 255, {254, 127, 9, 77}},
    {"stretched additive full", kAdditive, true, 255, {255, 227, 9, 77}},
    {"stretched multiply full", kMultiply, true, 255, {254, 50, 0, 77}},
    {"stretched dodge full", kDodge, true, 255, {255, 201, 0, 77}},
};

// The unscaled call gets a rectangle of size 0 by 0, since its extent comes from the source. The
// stretched one spreads the single source pixel over both destination pixels.
int draw(const PixelCase& c, SDL_Surface* src, SDL_Surface* dst) {
    return c.stretched ? blend::blitScaled(c.mode, src, dst, at(0, 0, 2, 1), c.opacity)
                       : blend::blitUnscaled(c.mode, src, dst, at(0, 0), c.opacity);
}

}  // namespace

template <std::size_t N>
void checkCases(const PixelCase (&cases)[N], Rgba source, Rgba dest) {
    for (const PixelCase& c : cases) {
        Surface src = argb32(1, 1), dst = argb32(2, 1);
        setRgba(src.get(), 0, 0, source);
        fill(dst.get(), dest);
        EXPECT_EQ(0, draw(c, src.get(), dst.get()));
        EXPECT_EQ(c.expected, rgba(dst.get(), 0, 0)) << c.name;
        // An unscaled blit of one pixel must leave its neighbour alone, so the second pixel also
        // catches writing too far.
        Rgba second = c.stretched ? c.expected : dest;
        EXPECT_EQ(second, rgba(dst.get(), 1, 0)) << c.name;
    }
}

TEST(BlendPixels, EachModeAtAndBelowFullOpacity) {
    checkCases(kModeCases, kSource, kDest);
    checkCases(kOpaqueCases, kOpaqueSource, kOpaqueDest);
}

TEST(BlendPixels, WorkedFigures) {
    struct Figure {
        const char* name;
        BlendMode mode;
        std::uint8_t opacity;
        // Traced for multiply: A is 255 * 254 >> 8 = 253, the product 200 * 128 >> 8 = 100, and
        // (100 * 253 >> 8) + (200 * 2 >> 8) = 98 + 1 = 99. For dodge the source becomes 128 * 253
        // >> 8 = 126, and 100 * 256 / (255 - 126) = 198.
        unsigned s, d, expected;
    } figures[] = {
        {"alpha o=128 of 255 over 0", kAlpha, 128, 255, 0, 126},
        {"additive saturates", kAdditive, 254, 200, 100, 255},
        {"multiply", kMultiply, 254, 128, 200, 99},
        {"dodge", kDodge, 254, 128, 100, 198},
        {"matte turns 255 into 254", kMatte, 255, 255, 0, 254},
    };
    for (const Figure& f : figures) {
        Surface src = argb32(1, 1), dst = xrgb32(1, 1);
        setRgba(src.get(), 0, 0, Rgba{f.s, f.s, f.s, 255});
        setRgba(dst.get(), 0, 0, Rgba{f.d, f.d, f.d, 0});
        blend::blitUnscaled(f.mode, src.get(), dst.get(), at(0, 0), f.opacity);
        EXPECT_EQ((Rgba{f.expected, f.expected, f.expected, 0}), rgba(dst.get(), 0, 0)) << f.name;
    }
}

// A nearly transparent source changes the destination only a little: a
// faint black multiply does not turn it black, a faint white dodge not white.
TEST(BlendPixels, FaintMultiplyAndDodgeBarelyChangeTheDestination) {
    for (bool stretched : {false, true}) {
        for (unsigned a = 1; a <= 8; ++a) {
            for (const auto& [mode, s] : {std::pair<BlendMode, unsigned>{kMultiply, 0}, {kDodge, 255}}) {
                SCOPED_TRACE(testing::Message() << (mode == kMultiply ? "multiply" : "dodge") << ", A " << a
                                                << (stretched ? ", stretched" : ""));
                Surface src = argb32(1, 1), dst = xrgb32(2, 1);
                setRgba(src.get(), 0, 0, Rgba{s, s, s, a});
                fill(dst.get(), Rgba{100, 100, 100, 0});
                // Opacity stays at 254 because stretched multiply and dodge at 255 take no account
                // of the source A, as the figures in kModeCases show, and a faint source would
                // then act at full strength.
                if (stretched)
                    blend::blitScaled(mode, src.get(), dst.get(), at(0, 0, 2, 1), 254);
                else
                    blend::blitUnscaled(mode, src.get(), dst.get(), at(0, 0), 254);
                const Rgba got = rgba(dst.get(), 0, 0);
                // The limit of 4 is reached by multiply at A = 8: the weight is 8 * 254 >> 8 = 7,
                // black adds nothing, and 100 * 248 >> 8 = 96.
                EXPECT_LE(std::abs(static_cast<int>(got.r) - 100), 4) << int(got.r);
            }
        }
    }
}

TEST(BlendPixels, MaskTintAddsColourWeightedByMaskRed) {
    Surface mask = argb32(1, 1), dst = xrgb32(3, 1);
    setRgba(mask.get(), 0, 0, Rgba{128, 7, 7, 0});  // only red counts, A = 0 is not skipped
    fill(dst.get(), Rgba{10, 10, 250, 0});
    // The colour reads as 0xRRGGBBAA: red 255, green 0, blue 128. The rectangle is two pixels wide
    // over a one-pixel mask, so the mask is stretched, and the third destination pixel lies
    // outside and must stay as it was.
    blend::maskTint(mask.get(), dst.get(), at(0, 0, 2, 1), 0xFF0080FFu, 255);
    // R: 10 + (255 * 255 * 128 >> 16) = 137; G: + 0; B: 250 + 63 saturates.
    EXPECT_EQ((Rgba{137, 10, 255, 0}), rgba(dst.get(), 0, 0));
    EXPECT_EQ((Rgba{137, 10, 255, 0}), rgba(dst.get(), 1, 0));
    EXPECT_EQ((Rgba{10, 10, 250, 0}), rgba(dst.get(), 2, 0));
}

TEST(BlendPixels, TransparentSourceLeavesDestinationAlone) {
    for (const PixelCase& c : kModeCases) {
        Surface src = argb32(1, 1), dst = argb32(2, 1);
        setRgba(src.get(), 0, 0, Rgba{200, 100, 255, 0});
        fill(dst.get(), kDest);
        draw(c, src.get(), dst.get());
        // Matte writes the source colour whatever its A is, so it paints even at A = 0. Stretched
        // at 255 it blends like alpha instead and leaves the destination alone. The other modes
        // need A = 0 to be skipped outright, because the alpha arithmetic would already darken red
        // to 100 * 255 >> 8 = 99.
        bool mattePaints = c.mode == kMatte && !(c.stretched && c.opacity == 255);
        if (mattePaints)
            EXPECT_NE(kDest, rgba(dst.get(), 0, 0)) << c.name;
        else
            EXPECT_EQ(kDest, rgba(dst.get(), 0, 0)) << c.name;
    }
}

TEST(BlendPixels, ZeroOpacityDrawsNothing) {
    for (const PixelCase& c : kModeCases) {
        Surface src = argb32(1, 1), dst = argb32(2, 1);
        setRgba(src.get(), 0, 0, kSource);
        fill(dst.get(), kDest);
        PixelCase invisible = c;
        // Nothing may be written at all: matte scaled by 0 would paint black, and alpha would lose
        // one step in each channel that is not 0.
        invisible.opacity = 0;
        EXPECT_EQ(0, draw(invisible, src.get(), dst.get()));
        EXPECT_EQ(kDest, rgba(dst.get(), 0, 0)) << c.name;
    }
}

// Our full-opacity alpha blit must draw exactly what SDL's own blit draws:
// every alpha over several colour pairs, on destinations with and without an
// alpha byte, on a row long enough for the vector loop and its tail.
TEST(BlendPixels, FullOpacityAlphaIsSdlsOwnBlit) {
    // The zeros in the A places are fillers; the loop below sets A for every pixel.
    const Rgba colours[][2] = {{{200, 100, 50, 0}, {10, 20, 30, 0}},
                               {{0, 255, 128, 0}, {255, 0, 77, 0}},
                               {{255, 255, 255, 0}, {0, 0, 0, 0}},
                               {{3, 250, 17, 0}, {251, 6, 240, 0}}};
    for (bool destAlpha : {false, true}) {
        for (const auto& pair : colours) {
            // Columns 256 to 258 wrap round to alphas 0, 1 and 2.
            const int w = 259;  // alphas 0..255 and a tail of three
            Surface src = argb32(w, 1);
            Surface ours = destAlpha ? argb32(w, 1) : xrgb32(w, 1);
            Surface theirs = destAlpha ? argb32(w, 1) : xrgb32(w, 1);
            for (int x = 0; x < w; ++x) {
                Rgba s = pair[0];
                s.a = static_cast<unsigned>(x % 256);
                setRgba(src.get(), x, 0, s);
                Rgba d = pair[1];
                d.a = destAlpha ? 100u : 0u;
                setRgba(ours.get(), x, 0, d);
                setRgba(theirs.get(), x, 0, d);
            }
            SDL_SetAlpha(src.get(), SDL_SRCALPHA, 255);
            ASSERT_EQ(0, blend::blitUnscaled(kAlpha, src.get(), ours.get(), at(0, 0), 255));
            // SDL takes the destination rectangle by non-const pointer and may write the clipped
            // area back, so it needs a variable of its own.
            SDL_Rect where = at(0, 0);
            SDL_BlitSurface(src.get(), nullptr, theirs.get(), &where);
            // Raw values are compared, so the destination's alpha byte has to agree as well as the
            // colours.
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(raw(theirs.get(), x, 0), raw(ours.get(), x, 0)) << "alpha " << x % 256;
        }
    }
}

// A picture held without alpha (every pixel opaque) draws in every mode,
// stretched or not, exactly as the same picture with alpha 255 everywhere.
TEST(BlendPixels, OpaquePictureWithoutAlphaDrawsAsWithAlpha) {
    const int w = 21, h = 3;
    Surface withAlpha = argb32(w, h), without = xrgb32(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With 21 columns and 3 rows the channels stay within 0..255: at most 20 * 12 = 240
            // and 20 * 2 * 5 = 200, and never below 255 - 80 = 175 in green. setRgba does not
            // mask, so a larger value would run into the next channel.
            Rgba c{static_cast<unsigned>(x * 12), static_cast<unsigned>(255 - y * 40), static_cast<unsigned>(x * y * 5),
                   255};
            setRgba(withAlpha.get(), x, y, c);
            c.a = 0;
            setRgba(without.get(), x, y, c);
        }
    SDL_SetAlpha(withAlpha.get(), SDL_SRCALPHA, 255);
    for (BlendMode mode : {kMatte, kAlpha, kAdditive, kMultiply, kDodge})
        for (std::uint8_t o : {1, 100, 254, 255})
            for (bool stretched : {false, true}) {
                Surface a = xrgb32(w + 9, h + 2), b = xrgb32(w + 9, h + 2);
                fill(a.get(), Rgba{90, 160, 30, 0});
                fill(b.get(), Rgba{90, 160, 30, 0});
                // Stretched, 21x3 becomes 28x4; both targets leave a border inside the 30x5
                // destination. The comparison covers the whole surface and so notices a difference
                // in the border too.
                SDL_Rect target = stretched ? at(1, 1, w + 7, h + 1) : at(2, 1);
                if (stretched) {
                    blend::blitScaled(mode, withAlpha.get(), a.get(), target, o);
                    blend::blitScaled(mode, without.get(), b.get(), target, o);
                } else {
                    blend::blitUnscaled(mode, withAlpha.get(), a.get(), target, o);
                    blend::blitUnscaled(mode, without.get(), b.get(), target, o);
                }
                // The top byte is masked off because these destinations have no alpha channel.
                for (int y = 0; y < a->h; ++y)
                    for (int x = 0; x < a->w; ++x)
                        ASSERT_EQ(raw(a.get(), x, y) & 0xFFFFFF, raw(b.get(), x, y) & 0xFFFFFF)
                            << "mode " << mode << " o " << int(o) << (stretched ? " stretched" : "") << " at " << x
                            << "," << y;
            }
}

// ---------------------------------------------------------------- pixel sizes

TEST(BlendPixelSizes, Rgb565ReadsWithoutLowBitsAndStoresTopBits) {
    Surface dst = rgb565(2, 1);
    setRaw(dst.get(), 0, 0, 0xF800);  // red 31 reads as 248
    setRaw(dst.get(), 1, 0, 0xF800);
    // Multiplies red by 0x80. The colour's lowest byte is its alpha byte, not a channel.
    blend::fillRect(kMultiply, dst.get(), at(0, 0, 1, 1), 0x80FFFFFFu);
    EXPECT_EQ(15u << 11, raw(dst.get(), 0, 0));  // 248 * 128 >> 8 = 124 -> 15
    blend::fillRect(kAdditive, dst.get(), at(1, 0, 1, 1), 0x10FFFFFFu);
    EXPECT_EQ(0xFFFFu, raw(dst.get(), 1, 0));  // every channel saturates to 255 -> all ones

    Surface src = argb32(1, 1), black = rgb565(1, 1);
    setRgba(src.get(), 0, 0, Rgba{255, 255, 255, 255});
    blend::blitUnscaled(kAlpha, src.get(), black.get(), at(0, 0), 128);
    // Red and blue drop three bits, 126 >> 3 = 15, and green two, 126 >> 2 = 31.
    EXPECT_EQ((15u << 11) | (31u << 5) | 15u, raw(black.get(), 0, 0));  // 126 in each channel
}

TEST(BlendPixelSizes, Rgb24UsesNativeByteOrder) {
    Surface src = argb32(1, 1), dst = rgb24(1, 1);
    setRgba(src.get(), 0, 0, Rgba{255, 0, 128, 255});
    setRaw(dst.get(), 0, 0, 200u << 8);  // green 200
    blend::blitUnscaled(kAlpha, src.get(), dst.get(), at(0, 0), 128);
    const Uint8* p = static_cast<const Uint8*>(dst->pixels);
    EXPECT_EQ(63, p[0]);   // blue: 128 * 127 >> 8
    EXPECT_EQ(100, p[1]);  // green: 200 * 128 >> 8
    EXPECT_EQ(126, p[2]);  // red
}

TEST(BlendPixelSizes, Rgb24StretchedAndFilled) {
    Surface src = argb32(1, 1), dst = rgb24(2, 1);
    setRgba(src.get(), 0, 0, Rgba{40, 0, 0, 255});
    setRaw(dst.get(), 0, 0, 0x102030);
    setRaw(dst.get(), 1, 0, 0x102030);
    blend::blitScaled(kAdditive, src.get(), dst.get(), at(0, 0, 2, 1), 255);
    EXPECT_EQ(0x372030u, raw(dst.get(), 1, 0));  // red 16 + 40 * 255 / 256 = 55
    // Source green is 255, which makes the dodge divisor 255 - 255 = 0; the expected result there
    // is 255 and not a division. Source blue is 0 and gives the old value back: 48 * 256 / 255 =
    // 48.
    blend::fillRect(kDodge, dst.get(), at(0, 0, 1, 1), 0x00FF00FFu);
    EXPECT_EQ(0x37FF30u, raw(dst.get(), 0, 0));  // 55 * 256 / 255 = 55, green 255
}

TEST(BlendPixelSizes, XrgbDestinationDropsAlpha) {
    Surface src = argb32(1, 1), dst = xrgb32(1, 1);
    setRgba(src.get(), 0, 0, Rgba{10, 20, 30, 200});
    setRaw(dst.get(), 0, 0, 0xAB000000);  // stray bits outside the masks
    blend::blitUnscaled(kMatte, src.get(), dst.get(), at(0, 0), 255);
    // Each channel is scaled by 255 >> 8, so 10, 20 and 30 lose one. The top byte must come out as
    // 0, without the stray 0xAB or the source's A.
    EXPECT_EQ((9u << 16) | (19u << 8) | 29u, raw(dst.get(), 0, 0));
}

TEST(BlendPixelSizes, PalettisedReadsGreyAndIgnoresWrites) {
    Surface src8 = palettised8(1, 1), dst = xrgb32(1, 1);
    blend::blitUnscaled(kAlpha, src8.get(), dst.get(), at(0, 0), 128);
    // Every channel, alpha too, reads 127: t = 63, 127 * 63 >> 8 = 31.
    EXPECT_EQ((Rgba{31, 31, 31, 0}), rgba(dst.get(), 0, 0));

    Surface src = argb32(1, 1), dst8 = palettised8(1, 1);
    setRgba(src.get(), 0, 0, Rgba{255, 255, 255, 255});
    // The index 5 serves as a marker: after the three drawing calls below it must still be there.
    setRaw(dst8.get(), 0, 0, 5);
    blend::blitUnscaled(kAdditive, src.get(), dst8.get(), at(0, 0), 200);
    blend::blitScaled(kAlpha, src.get(), dst8.get(), at(0, 0, 1, 1), 200);
    blend::fillRect(kAdditive, dst8.get(), at(0, 0, 1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(5u, raw(dst8.get(), 0, 0));
}

// ---------------------------------------------------------------- rectangle fills

TEST(BlendFills, ArithmeticAndEarlyOuts) {
    // The alpha byte is a switch and not a weight: with 1 the additive row still adds the whole
    // 0x40, 100 + 64 = 164, while with 0 nothing is drawn. Multiplying by white has to be skipped,
    // since the arithmetic would give 100 * 255 >> 8 = 99. In the dodge row red is 100 * 256 /
    // (255 - 128) = 201.
    struct Fill {
        const char* name;
        BlendMode mode;
        std::uint32_t colour;
        Rgba expected;
    } fills[] = {
        {"additive", kAdditive, 0x40E60001u, {164, 255, 200, 77}},
        {"multiply", kMultiply, 0x80FF0001u, {50, 49, 0, 77}},
        {"dodge", kDodge, 0x80FF0001u, {201, 255, 200, 77}},
        {"additive black", kAdditive, 0x000000FFu, {100, 50, 200, 77}},
        {"multiply white", kMultiply, 0xFFFFFFFFu, {100, 50, 200, 77}},
        {"alpha byte 0", kAdditive, 0xFFFFFF00u, {100, 50, 200, 77}},
        {"dodge alpha byte 0", kDodge, 0x80808000u, {100, 50, 200, 77}},
    };
    for (const Fill& f : fills) {
        Surface dst = argb32(1, 1);
        fill(dst.get(), kDest);
        EXPECT_EQ(0, blend::fillRect(f.mode, dst.get(), at(0, 0, 1, 1), f.colour));
        EXPECT_EQ(f.expected, rgba(dst.get(), 0, 0)) << f.name;
    }
}

TEST(BlendFills, StayInsideTheClipRectangle) {
    Surface dst = xrgb32(4, 1);
    SDL_Rect clip = at(1, 0, 2, 1);
    SDL_SetClipRect(dst.get(), &clip);
    // The rectangle sticks out on both sides of the clip. The colour adds 1 to red, so a pixel
    // drawn twice would show 2.
    blend::fillRect(kAdditive, dst.get(), at(-5, 0, 100, 1), 0x010000FFu);
    EXPECT_EQ(0u, raw(dst.get(), 0, 0));
    EXPECT_EQ(1u << 16, raw(dst.get(), 1, 0));
    EXPECT_EQ(1u << 16, raw(dst.get(), 2, 0));
    EXPECT_EQ(0u, raw(dst.get(), 3, 0));
}

// ---------------------------------------------------------------- clipping and stepping

namespace {

// A source whose pixel (x, y) has red 10 + 20x and green 10 + 20y; a matte
// blit at o = 255 turns 10 + 20k into (10 + 20k) * 255 >> 8.
Surface coordinateSource(int w, int h) {
    Surface s = argb32(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) setRgba(s.get(), x, y, Rgba{10u + 20u * x, 10u + 20u * y, 0, 255});
    return s;
}

// The source coordinate drawn at (x, y), or -1 when untouched.
int sourceX(SDL_Surface* dst, int x, int y) {
    Rgba c = rgba(dst, x, y);
    // Untouched black has red 0, while column 0 gives 10 * 255 >> 8 = 9, so the two cannot be
    // confused. The largest value looked for, 10 + 20 * 11 = 230, fits a byte; sources must not be
    // wider than 12.
    for (int k = 0; k < 12; ++k)
        if (c.r == ((10u + 20u * k) * 255) >> 8) return k;
    return -1;
}
int sourceY(SDL_Surface* dst, int x, int y) {
    Rgba c = rgba(dst, x, y);
    for (int k = 0; k < 12; ++k)
        if (c.g == ((10u + 20u * k) * 255) >> 8) return k;
    return -1;
}

std::vector<int> rowSources(SDL_Surface* dst, int y) {
    std::vector<int> xs;
    for (int x = 0; x < dst->w; ++x) xs.push_back(sourceX(dst, x, y));
    return xs;
}

}  // namespace

TEST(BlendClipping, UnscaledCutsEachSide) {
    Surface src = coordinateSource(4, 4);
    Surface dst = xrgb32(8, 8);
    // The clip covers 2 to 5 in both directions. The 4x4 picture at (0, 0) keeps its lower right
    // quarter, source 2 and 3, and the one at (4, 4) its upper left, source 0 and 1.
    SDL_Rect clip = at(2, 2, 4, 4);
    SDL_SetClipRect(dst.get(), &clip);
    blend::blitUnscaled(kMatte, src.get(), dst.get(), at(0, 0), 255);  // left and top cut
    blend::blitUnscaled(kMatte, src.get(), dst.get(), at(4, 4), 255);  // right and bottom cut
    EXPECT_EQ((std::vector<int>{-1, -1, 2, 3, -1, -1, -1, -1}), rowSources(dst.get(), 2));
    EXPECT_EQ(3, sourceY(dst.get(), 2, 3));
    EXPECT_EQ((std::vector<int>{-1, -1, -1, -1, 0, 1, -1, -1}), rowSources(dst.get(), 5));
    EXPECT_EQ(1, sourceY(dst.get(), 4, 5));
    EXPECT_EQ(-1, sourceX(dst.get(), 4, 6));
    EXPECT_EQ(-1, sourceX(dst.get(), 1, 2));
}

TEST(BlendClipping, UnscaledEntirelyOutsideDrawsNothing) {
    Surface src = coordinateSource(2, 2);
    Surface dst = xrgb32(4, 4);
    // Two pixels wide at x = -2 ends exactly where the surface begins, and y = 4 in the next call
    // is the first row past the end. Having nothing to draw still returns 0.
    EXPECT_EQ(0, blend::blitUnscaled(kMatte, src.get(), dst.get(), at(-2, 0), 255));
    EXPECT_EQ(0, blend::blitUnscaled(kMatte, src.get(), dst.get(), at(0, 4), 255));
    for (int y = 0; y < 4; ++y) EXPECT_EQ((std::vector<int>{-1, -1, -1, -1}), rowSources(dst.get(), y));
}

TEST(BlendStepping, SampleSequences) {
    struct Seq {
        int src, dst;
        std::vector<int> expected;
    } seqs[] = {{2, 4, {0, 0, 1, 1}}, {3, 2, {0, 1}}, {5, 3, {0, 1, 3}}};
    for (const Seq& s : seqs) {
        std::vector<int> got(s.dst);
        blend::stretchSteps(0, s.src, s.dst, s.dst, got.data());
        EXPECT_EQ(s.expected, got) << s.src << " -> " << s.dst;
    }
    std::vector<int> wide(800);
    // These steps are not plain truncation: 3 * 1024 / 800 = 3.84 would give 3, but the fourth
    // sample is 4, because an error term decides when to step further.
    blend::stretchSteps(0, 1024, 800, 800, wide.data());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 4, 5}), std::vector<int>(wide.begin(), wide.begin() + 5));
    EXPECT_EQ(1022, wide.back());
}

TEST(BlendStepping, LargeStretchStaysInsideTheSource) {
    // One pixel onto four would step to column 1 at the last pixel.
    std::vector<int> got(4);
    blend::stretchSteps(0, 1, 4, 4, got.data());
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), got);
    Surface src = coordinateSource(2, 1), dst = xrgb32(9, 1);
    // The source's red and green are at least 10, so each painted pixel is above 0 (10 * 254 >> 8
    // = 9), and a 0 means a gap. At 254 matte copies; at 255 it would blend.
    blend::blitScaled(kMatte, src.get(), dst.get(), at(0, 0, 9, 1), 254);
    for (int x = 0; x < 9; ++x) EXPECT_NE(0u, raw(dst.get(), x, 0)) << x;
}

TEST(BlendStepping, StretchedBlitsSampleTheSequenceInBothDirections) {
    Surface src = coordinateSource(5, 5), dst = xrgb32(3, 3);
    blend::blitScaled(kAlpha, src.get(), dst.get(), at(0, 0, 3, 3), 255);
    for (int y = 0; y < 3; ++y) {
        // Alpha at A = 255: (s * 255 >> 8) + 0, the same figures as matte.
        EXPECT_EQ((std::vector<int>{0, 1, 3}), rowSources(dst.get(), y));
        // Source and destination are square, so rows must follow the same sequence as columns;
        // this catches a mix-up of the two step tables.
        EXPECT_EQ((std::vector<int>{0, 1, 3})[y], sourceY(dst.get(), 0, y));
    }
    Surface up = xrgb32(4, 1), two = coordinateSource(2, 1);
    blend::blitScaled(kAlpha, two.get(), up.get(), at(0, 0, 4, 1), 255);
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1}), rowSources(up.get(), 0));
}

TEST(BlendClipping, StretchedLeftCutRestartsTheErrorTerm) {
    // 10 -> 7: fx = 0.7; a clip 3 pixels in starts at source 3 / 0.7 = 4.28 -> 4,
    // then steps 4, 5, 6, 8 with a fresh error term.
    Surface src = coordinateSource(10, 1), dst = xrgb32(7, 1);
    SDL_Rect clip = at(3, 0, 4, 1);
    SDL_SetClipRect(dst.get(), &clip);
    blend::blitScaled(kAlpha, src.get(), dst.get(), at(0, 0, 7, 1), 255);
    // Counted from source column 4 the steps are 0, 1, 2, 4, so the jump of two falls on the
    // fourth visible pixel.
    EXPECT_EQ((std::vector<int>{-1, -1, -1, 4, 5, 6, 8}), rowSources(dst.get(), 0));
}

TEST(BlendClipping, StretchedCutsOnTheOtherSides) {
    Surface src = coordinateSource(4, 4), dst = xrgb32(8, 8);
    SDL_Rect clip = at(0, 2, 3, 6);
    SDL_SetClipRect(dst.get(), &clip);
    blend::blitScaled(kAlpha, src.get(), dst.get(), at(0, 0, 8, 8), 255);
    // Top cut of 2 at fy = 2 starts at source row 1; right cut at column 3.
    EXPECT_EQ((std::vector<int>{0, 0, 1, -1, -1, -1, -1, -1}), rowSources(dst.get(), 2));
    EXPECT_EQ(1, sourceY(dst.get(), 0, 2));
    EXPECT_EQ(1, sourceY(dst.get(), 0, 3));
    EXPECT_EQ(2, sourceY(dst.get(), 0, 4));
    // Row 1 lies above the clip and must stay black.
    EXPECT_EQ(-1, sourceX(dst.get(), 0, 1));
}

TEST(BlendLocking, RleSourceIsLockedBeforeItsPixelsAreRead) {
    Surface src = argb32(4, 2), scratch = xrgb32(4, 2), dst = xrgb32(4, 2);
    fill(src.get(), Rgba{200, 100, 50, 255});
    // The flag alone changes no pixels. SDL encodes the surface when it is first blitted, which is
    // why the scratch blit comes before the calls under test.
    SDL_SetAlpha(src.get(), SDL_SRCALPHA | SDL_RLEACCEL, 255);
    SDL_Rect where = at(0, 0);
    SDL_BlitSurface(src.get(), nullptr, scratch.get(), &where);  // encodes the source
    ASSERT_TRUE(SDL_MUSTLOCK(src.get()));
    EXPECT_EQ(0, blend::blitUnscaled(kMatte, src.get(), dst.get(), at(0, 0), 128));
    // Covers only the first two pixels of row 1, which the matte blit above has already set to
    // (100, 50, 25). There green becomes 50 + (100 * 255 >> 8) = 149, red saturates, and pixel 2
    // keeps the matte result.
    EXPECT_EQ(0, blend::blitScaled(kAdditive, src.get(), dst.get(), at(0, 1, 2, 1), 255));
    EXPECT_EQ((Rgba{100, 50, 25, 0}), rgba(dst.get(), 3, 0));
    EXPECT_EQ((Rgba{255, 149, 74, 0}), rgba(dst.get(), 1, 1));  // + 200 * 255 / 256 = 199 ...
    EXPECT_EQ((Rgba{100, 50, 25, 0}), rgba(dst.get(), 2, 1));
    // A software surface shows that the need for a lock came from the RLE encoding and not from
    // video memory.
    EXPECT_FALSE(src->flags & SDL_HWSURFACE);
}
