// SPDX-License-Identifier: GPL-3.0-or-later
// The per-format pixel routines and the vector loops must give exactly the
// results of the generic routines; these tests compare them on many pixels.
#include <SDL_gfxPrimitives.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "render/blend.h"
#include "render/blend_simd.h"
#include "render/pixel_access.h"
#include "surfaces.h"

using namespace testsurf;

namespace {

// rand() may give as few as 15 bits, so one call is shifted into the top bits and another fills
// the low ones. The alpha byte of a 32-bit pixel is therefore random too.
std::uint32_t randomWord() { return (static_cast<std::uint32_t>(std::rand()) << 17) ^ std::rand(); }

bool samePx(const blend::Px& a, const blend::Px& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Reads and writes of `Fast` against the generic routine on one surface.
template <class Fast>
void compareWithGeneric(SDL_Surface* s) {
    // An ASSERT leaves only this function, which must return void for it; the test that called it
    // goes on with the next format.
    ASSERT_TRUE(Fast::fits(s->format));
    Fast fast(s->format);
    blend::AccessGeneric generic(s->format);
    Uint8* p = static_cast<Uint8*>(s->pixels);
    Uint8 other[4];
    for (int i = 0; i < 2000; ++i) {
        std::uint32_t v = randomWord();
        std::memcpy(p, &v, s->format->BytesPerPixel);
        ASSERT_TRUE(samePx(generic.read(p), fast.read(p))) << std::hex << v;
        ASSERT_EQ(generic.readR(p), fast.readR(p));
        // Channels are masked to 0..255, the range a Px read from an 8-bit channel has.
        blend::Px x{randomWord() & 255, randomWord() & 255, randomWord() & 255, randomWord() & 255};
        // Both writes start from the same old bytes, so a routine that treats the spare bits
        // differently from the generic one shows up in the memcmp.
        std::memcpy(other, p, 4);
        generic.write(p, x);
        fast.write(other, x);
        ASSERT_EQ(0, std::memcmp(p, other, s->format->BytesPerPixel)) << x.r << " " << x.g << " " << x.b;
    }
}

}  // namespace

TEST(PixelAccess, FormatRoutinesMatchTheGenericOne) {
    // A fixed seed makes a failure repeat with the same pixels.
    std::srand(5);
    compareWithGeneric<blend::Access32Bytes>(argb32(1, 1).get());
    compareWithGeneric<blend::Access32Bytes>(xrgb32(1, 1).get());
    compareWithGeneric<blend::Access565>(rgb565(1, 1).get());
    // Red sits in the lowest byte here, the reverse of the surfaces above, so a routine that
    // assumed one channel order would fail.
    Surface abgr(SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000));
    compareWithGeneric<blend::Access32Bytes>(abgr.get());
}

TEST(PixelAccess, OnlyPlainLayoutsTakeTheFastRoutines) {
    // Same depth as 565 but with five bits of green, so the bit count alone must not decide.
    Surface rgb555(SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 16, 0x7C00, 0x03E0, 0x001F, 0));
    EXPECT_FALSE(blend::Access565::fits(rgb555->format));
    // Ten-bit channels fill 32 bits without lying on byte boundaries.
    Surface wide(SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0x3FF00000, 0x000FFC00, 0x000003FF, 0));
    EXPECT_FALSE(blend::Access32Bytes::fits(wide->format));
    EXPECT_FALSE(blend::Access32Bytes::fits(rgb565(1, 1)->format));
}

namespace {

// Random source with every alpha class (0, 255, in between) and a random
// destination with stray bits in its spare byte.
void randomise(SDL_Surface* src, SDL_Surface* dst) {
    for (int y = 0; y < src->h; ++y)
        for (int x = 0; x < src->w; ++x) {
            std::uint32_t v = randomWord();
            // Kinds 0 and 1 force alpha to 0 and 255, about a quarter of the pixels each. Left to
            // chance, either value would turn up about once in 256 pixels.
            int kind = std::rand() % 4;
            if (kind == 0) v &= 0x00FFFFFF;
            if (kind == 1) v |= 0xFF000000;
            setRaw(src, x, y, v);
        }
    for (int y = 0; y < dst->h; ++y)
        for (int x = 0; x < dst->w; ++x) setRaw(dst, x, y, randomWord());
}

// The same blit onto an XRGB surface (vector loops) and onto an XBGR one
// (portable loops) must give the same channels.
void compareLoops(BlendMode mode, bool stretched, std::uint8_t o) {
    const int w = 37, h = 5;
    Surface src = argb32(w, h), fast = xrgb32(w + 3, h + 2);
    Surface portable(SDL_CreateRGBSurface(SDL_SWSURFACE, w + 3, h + 2, 32, 0xFF, 0xFF00, 0xFF0000, 0));
    randomise(src.get(), fast.get());
    for (int y = 0; y < fast->h; ++y)
        for (int x = 0; x < fast->w; ++x) {
            std::uint32_t v = raw(fast.get(), x, y);
            // Swaps red and blue and keeps green and the spare byte: 0xAA112233 becomes
            // 0xAA332211. Both surfaces then show the same picture.
            setRaw(portable.get(), x, y,
                   (v & 0xFF000000) | ((v >> 16) & 255) | (v & 0xFF00) | ((v & 255) << 16));
        }
    SDL_Rect target{1, 1, static_cast<Uint16>(stretched ? w + 2 : w), static_cast<Uint16>(stretched ? h + 1 : h)};
    // The clip spans columns 2 to 37 while the target starts at column 1, so drawing has to begin
    // one column into the target. The stretched target, 39 wide, also loses columns 38 and 39 on
    // the right.
    SDL_Rect clip{2, 1, static_cast<Uint16>(w - 1), static_cast<Uint16>(h + 1)};
    SDL_SetClipRect(fast.get(), &clip);
    SDL_SetClipRect(portable.get(), &clip);
    if (stretched) {
        blend::blitScaled(mode, src.get(), fast.get(), target, o);
        blend::blitScaled(mode, src.get(), portable.get(), target, o);
    } else {
        blend::blitUnscaled(mode, src.get(), fast.get(), target, o);
        blend::blitUnscaled(mode, src.get(), portable.get(), target, o);
    }
    for (int y = 0; y < fast->h; ++y)
        for (int x = 0; x < fast->w; ++x) {
            std::uint32_t f = raw(fast.get(), x, y), p = raw(portable.get(), x, y);
            // The same swap undoes itself. The spare byte takes part in the comparison, so both
            // loops must leave it alike.
            std::uint32_t swapped = (p & 0xFF000000) | ((p >> 16) & 255) | (p & 0xFF00) | ((p & 255) << 16);
            ASSERT_EQ(swapped, f) << "mode " << mode << " o " << int(o) << " at " << x << "," << y;
        }
}

}  // namespace

TEST(PixelAccess, VectorLoopsMatchThePortableLoops) {
    std::srand(11);
    for (std::uint8_t o : {1, 2, 77, 128, 200, 254, 255}) {
        compareLoops(kAdditive, false, o);
        compareLoops(kAlpha, true, o);
        compareLoops(kMatte, true, o);
        if (o != 255) compareLoops(kAlpha, false, o);
    }
}

// The vector alpha box must give SDL_gfx's boxRGBA pixels exactly, for every
// opacity, on a random screen, inside a clip rectangle that cuts it.
TEST(PixelAccess, VectorAlphaBoxMatchesSdlGfx) {
    std::srand(13);
    // The counter is an int because a Uint8 would wrap from 255 to 0 and the loop would never end.
    for (int alpha = 0; alpha < 256; ++alpha) {
        const Uint8 r = std::rand() & 255, g = std::rand() & 255, b = std::rand() & 255;
        Surface ours = xrgb32(23, 6), theirs = xrgb32(23, 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 23; ++x) {
                std::uint32_t v = randomWord();
                setRaw(ours.get(), x, y, v);
                setRaw(theirs.get(), x, y, v);
            }
        SDL_Rect clip{1, 1, 20, 4};
        SDL_SetClipRect(ours.get(), &clip);
        SDL_SetClipRect(theirs.get(), &clip);
        // boxRGBA takes inclusive corners and clips for itself, while boxAlpha is handed the box
        // already cut: columns 2 to 20 make 19, rows 1 to 4 make 4. As 19 is no multiple of 4 or
        // 8, a loop taking that many pixels at once has some left over.
        SDL_Rect box{2, 1, 19, 4};  // the corners (2, 0) .. (21, 4) cut by the clip
        ASSERT_TRUE(blend::simd::boxAlpha(ours.get(), box, r, g, b, static_cast<Uint8>(alpha)));
        boxRGBA(theirs.get(), 2, 0, 21, 4, r, g, b, static_cast<Uint8>(alpha));
        // The whole surface is compared, not just the box, so a write outside the clip is caught
        // too.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 23; ++x)
                ASSERT_EQ(raw(theirs.get(), x, y), raw(ours.get(), x, y)) << "alpha " << alpha << " at " << x << "," << y;
    }
}
