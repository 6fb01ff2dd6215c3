// SPDX-License-Identifier: GPL-3.0-or-later
// SSE2 forms of the alpha and additive loops, four pixels at a time in
// 16-bit lanes. The products s * t and d * (255 - t) stay below 65536, the
// shifts are the same >> 8 as in the portable loops, and an additive sum
// above 255 saturates in the final pack, so the results match bit for bit.
#include "render/blend_simd.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace blend {
namespace simd {

namespace {

#if defined(__SSE2__)

// Both surfaces hold byte channels with R, G and B in the same bytes. A
// source without an alpha byte is opaque: its spare byte is read as 255.
bool eligible(const SDL_Surface* src, const SDL_Surface* dst) {
    const SDL_PixelFormat* s = src->format;
    const SDL_PixelFormat* d = dst->format;
    return Access32Bytes::fits(s) && Access32Bytes::fits(d) && s->Rshift == d->Rshift && s->Gshift == d->Gshift &&
           s->Bshift == d->Bshift;
}

// The shift of the byte that holds no colour: the alpha byte, or the spare one.
int alphaShiftOf(const SDL_PixelFormat* f) {
    if (f->Amask) return f->Ashift;
    Uint32 spare = ~(f->Rmask | f->Gmask | f->Bmask);
    int shift = 0;
    while (!(spare & 0xFFu)) {
        spare >>= 8;
        shift += 8;
    }
    return shift;
}

enum class Blend { kAlpha, kAdditive };

// Per-call constants of the vector kernel.
struct Kernel {
    __m128i zero, c255, byteFF, opacity, alphaShift, forceOpaque, alphaBits, rgbMask, keepMask;
    unsigned o;
    bool full;  // weight by A itself rather than (A * o) >> 8
    bool sourceAlpha;

    Kernel(const SDL_Surface* src, const SDL_Surface* dst, unsigned o_, bool full_)
        : o(o_), full(full_), sourceAlpha(src->format->Amask != 0) {
        zero = _mm_setzero_si128();
        c255 = _mm_set1_epi16(255);
        byteFF = _mm_set1_epi32(0xFF);
        opacity = _mm_set1_epi32(static_cast<int>(o));
        const int shift = alphaShiftOf(src->format);
        alphaShift = _mm_cvtsi32_si128(shift);
        forceOpaque = _mm_set1_epi32(src->format->Amask ? 0 : static_cast<int>(0xFFu << shift));
        alphaBits = _mm_set1_epi32(static_cast<int>(src->format->Amask));
        const SDL_PixelFormat* d = dst->format;
        rgbMask = _mm_set1_epi32(static_cast<int>(d->Rmask | d->Gmask | d->Bmask));
        keepMask = _mm_set1_epi32(static_cast<int>(d->Amask));  // the destination's own alpha byte
    }

    // Four source pixels with alpha 0 leave the destination as it is (an
    // opaque source has no alpha bits and never counts as transparent).
    bool transparent(__m128i s) const {
        return sourceAlpha && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBits), zero)) == 0xFFFF;
    }

    template <Blend B>
    __m128i apply(__m128i s, __m128i d) const {
        s = _mm_or_si128(s, forceOpaque);
        __m128i a = _mm_and_si128(_mm_srl_epi32(s, alphaShift), byteFF);
        __m128i t = full ? a : _mm_srli_epi32(_mm_mullo_epi16(a, opacity), 8);
        __m128i skip = _mm_cmpeq_epi32(t, zero);
        __m128i t2 = _mm_or_si128(t, _mm_slli_epi32(t, 16));
        __m128i tlo = _mm_unpacklo_epi32(t2, t2), thi = _mm_unpackhi_epi32(t2, t2);
        __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
        __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
        __m128i rlo, rhi;
        if (B == Blend::kAlpha) {
            rlo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(slo, tlo), 8),
                                _mm_srli_epi16(_mm_mullo_epi16(dlo, _mm_sub_epi16(c255, tlo)), 8));
            rhi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(shi, thi), 8),
                                _mm_srli_epi16(_mm_mullo_epi16(dhi, _mm_sub_epi16(c255, thi)), 8));
        } else {
            rlo = _mm_add_epi16(dlo, _mm_srli_epi16(_mm_mullo_epi16(slo, tlo), 8));
            rhi = _mm_add_epi16(dhi, _mm_srli_epi16(_mm_mullo_epi16(shi, thi), 8));
        }
        __m128i r = _mm_packus_epi16(rlo, rhi);
        r = _mm_or_si128(_mm_and_si128(r, rgbMask), _mm_and_si128(d, keepMask));
        return _mm_or_si128(_mm_and_si128(skip, d), _mm_andnot_si128(skip, r));
    }

    // One pixel through the same arithmetic, for row ends.
    template <Blend B>
    void one(const Uint8* s, Uint8* d) const {
        Uint32 sv, dv;
        std::memcpy(&sv, s, 4);
        std::memcpy(&dv, d, 4);
        __m128i out = apply<B>(_mm_cvtsi32_si128(static_cast<int>(sv)), _mm_cvtsi32_si128(static_cast<int>(dv)));
        dv = static_cast<Uint32>(_mm_cvtsi128_si32(out));
        std::memcpy(d, &dv, 4);
    }
};

template <Blend B>
void unscaledRows(const Kernel& k, const Uint8* srow, int spitch, Uint8* drow, int dpitch, int w, int h) {
    for (int y = 0; y < h; ++y, srow += spitch, drow += dpitch) {
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(srow + 4 * x));
            if (k.transparent(s)) continue;
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(drow + 4 * x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(drow + 4 * x), k.apply<B>(s, d));
        }
        for (; x < w; ++x) k.one<B>(srow + 4 * x, drow + 4 * x);
    }
}

Uint32 at(const Uint8* row, int offset) {
    Uint32 v;
    std::memcpy(&v, row + offset, 4);
    return v;
}

template <Blend B>
void scaledRows(const Kernel& k, const SDL_Surface* src, Uint8* drow, int dpitch, int w, int h, const int* cols,
                const int* rows) {
    const Uint8* pixels = static_cast<const Uint8*>(src->pixels);
    for (int y = 0; y < h; ++y, drow += dpitch) {
        const Uint8* srow = pixels + rows[y] * src->pitch;
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            __m128i s = _mm_set_epi32(static_cast<int>(at(srow, cols[x + 3])), static_cast<int>(at(srow, cols[x + 2])),
                                      static_cast<int>(at(srow, cols[x + 1])), static_cast<int>(at(srow, cols[x])));
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(drow + 4 * x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(drow + 4 * x), k.apply<B>(s, d));
        }
        for (; x < w; ++x) k.one<B>(srow + cols[x], drow + 4 * x);
    }
}

template <Blend B>
bool runUnscaled(unsigned o, bool full, SDL_Surface* src, SDL_Surface* dst, int sx, int sy, int dx, int dy, int w,
                 int h) {
    if (!eligible(src, dst)) return false;
    Kernel k(src, dst, o, full);
    const Uint8* srow = static_cast<const Uint8*>(src->pixels) + sy * src->pitch + 4 * sx;
    Uint8* drow = static_cast<Uint8*>(dst->pixels) + dy * dst->pitch + 4 * dx;
    unscaledRows<B>(k, srow, src->pitch, drow, dst->pitch, w, h);
    return true;
}

template <Blend B>
bool runScaled(unsigned o, bool full, SDL_Surface* src, SDL_Surface* dst, int dx, int dy, int w, int h,
               const int* cols, const int* rows) {
    if (!eligible(src, dst)) return false;
    Kernel k(src, dst, o, full);
    Uint8* drow = static_cast<Uint8*>(dst->pixels) + dy * dst->pitch + 4 * dx;
    scaledRows<B>(k, src, drow, dst->pitch, w, h, cols, rows);
    return true;
}

// SDL 1.2's per-pixel-alpha blit of an ARGB source (alpha in the top byte)
// over the same colour bytes: d + ((s - d) * A >> 8) per channel, computed
// as (s * A + d * (256 - A)) >> 8, which is at most 255 * 256 and so fits
// 16-bit lanes; A = 255 copies the colour and A = 0 leaves the pixel. Every
// destination bit outside the colour is kept, as SDL keeps it. Four pixels
// that are all transparent or all opaque skip the arithmetic.
struct SdlAlpha {
    __m128i zero = _mm_setzero_si128();
    __m128i c256 = _mm_set1_epi16(256);
    __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    __m128i rgb, keep;

    explicit SdlAlpha(const SDL_PixelFormat* d) {
        const int colour = static_cast<int>(d->Rmask | d->Gmask | d->Bmask);
        rgb = _mm_set1_epi32(colour);
        keep = _mm_set1_epi32(~colour);
    }
    __m128i half(__m128i s8, __m128i d8) const {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s8, 0xFF), 0xFF);  // each pixel's A in its four lanes
        __m128i sum = _mm_add_epi16(_mm_mullo_epi16(s8, a), _mm_mullo_epi16(d8, _mm_sub_epi16(c256, a)));
        return _mm_srli_epi16(sum, 8);
    }
    __m128i four(__m128i s, __m128i d) const {
        __m128i sa = _mm_and_si128(s, alphaBits);
        __m128i transparent = _mm_cmpeq_epi32(sa, zero);
        __m128i opaque = _mm_cmpeq_epi32(sa, alphaBits);
        const int clear = _mm_movemask_epi8(transparent), full = _mm_movemask_epi8(opaque);
        if (clear == 0xFFFF) return d;
        __m128i r;
        if (full == 0xFFFF) {
            r = s;
        } else {
            r = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                 half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
            r = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, r));
        }
        r = _mm_or_si128(_mm_and_si128(r, rgb), _mm_and_si128(d, keep));
        return _mm_or_si128(_mm_and_si128(transparent, d), _mm_andnot_si128(transparent, r));
    }
};

void sdlAlphaRows(const SdlAlpha& k, const Uint8* srow, int spitch, Uint8* drow, int dpitch, int w, int h) {
    for (int y = 0; y < h; ++y, srow += spitch, drow += dpitch) {
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(srow + 4 * x));
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(drow + 4 * x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(drow + 4 * x), k.four(s, d));
        }
        for (; x < w; ++x) {
            Uint32 sv, dv;
            std::memcpy(&sv, srow + 4 * x, 4);
            std::memcpy(&dv, drow + 4 * x, 4);
            dv = static_cast<Uint32>(_mm_cvtsi128_si32(
                k.four(_mm_cvtsi32_si128(static_cast<int>(sv)), _mm_cvtsi32_si128(static_cast<int>(dv)))));
            std::memcpy(drow + 4 * x, &dv, 4);
        }
    }
}

// d * (256 - a) + c * a stays below 65536, so 16-bit lanes hold it; the
// shift of the non-negative sum is the floor SDL_gfx takes of d * 256 +
// (c - d) * a.
void boxRows(SDL_Surface* dst, const SDL_Rect& r, __m128i colourA, __m128i inverseA, __m128i rgbMask) {
    const __m128i zero = _mm_setzero_si128();
    Uint8* row = static_cast<Uint8*>(dst->pixels) + r.y * dst->pitch + 4 * r.x;
    for (int y = 0; y < r.h; ++y, row += dst->pitch) {
        int x = 0;
        auto blendFour = [&](__m128i d) {
            __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inverseA), colourA);
            __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inverseA), colourA);
            return _mm_and_si128(_mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8)), rgbMask);
        };
        for (; x + 4 <= r.w; x += 4) {
            __m128i* p = reinterpret_cast<__m128i*>(row + 4 * x);
            _mm_storeu_si128(p, blendFour(_mm_loadu_si128(p)));
        }
        for (; x < r.w; ++x) {
            Uint32 v;
            std::memcpy(&v, row + 4 * x, 4);
            v = static_cast<Uint32>(_mm_cvtsi128_si32(blendFour(_mm_cvtsi32_si128(static_cast<int>(v)))));
            std::memcpy(row + 4 * x, &v, 4);
        }
    }
}

#endif  // __SSE2__

}  // namespace

#if defined(__SSE2__)

bool unscaled(const AlphaT& op, SDL_Surface* src, SDL_Surface* dst, int sx, int sy, int dx, int dy, int w, int h) {
    return runUnscaled<Blend::kAlpha>(op.o, false, src, dst, sx, sy, dx, dy, w, h);
}
bool unscaled(const AdditiveT& op, SDL_Surface* src, SDL_Surface* dst, int sx, int sy, int dx, int dy, int w,
              int h) {
    return runUnscaled<Blend::kAdditive>(op.o, false, src, dst, sx, sy, dx, dy, w, h);
}
bool unscaledSdlAlpha(SDL_Surface* src, SDL_Surface* dst, int sx, int sy, int dx, int dy, int w, int h) {
    // SDL takes this arithmetic only for an ARGB source over the same colour
    // bytes; an opaque picture (no alpha byte) is a plain copy there.
    if (src->format->Amask != 0xFF000000u || !eligible(src, dst)) return false;
    const SdlAlpha k(dst->format);
    const Uint8* srow = static_cast<const Uint8*>(src->pixels) + sy * src->pitch + 4 * sx;
    Uint8* drow = static_cast<Uint8*>(dst->pixels) + dy * dst->pitch + 4 * dx;
    sdlAlphaRows(k, srow, src->pitch, drow, dst->pitch, w, h);
    return true;
}
bool scaled(const AlphaT& op, SDL_Surface* src, SDL_Surface* dst, int dx, int dy, int w, int h, const int* cols,
            const int* rows) {
    return runScaled<Blend::kAlpha>(op.o, false, src, dst, dx, dy, w, h, cols, rows);
}
bool boxAlpha(SDL_Surface* dst, const SDL_Rect& r, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha) {
    const SDL_PixelFormat* f = dst->format;
    if (!Access32Bytes::fits(f) || f->Amask != 0) return false;
    if (alpha == 255) {
        SDL_Rect fill = r;
        SDL_FillRect(dst, &fill, SDL_MapRGB(dst->format, red, green, blue));
        return true;
    }
    // The colour times a, lane by lane in the byte order of a pixel.
    Uint16 lanes[8] = {};
    const Access32Bytes a(f);
    for (int half = 0; half < 2; ++half) {
        lanes[half * 4 + a.ri] = static_cast<Uint16>(red * alpha);
        lanes[half * 4 + a.gi] = static_cast<Uint16>(green * alpha);
        lanes[half * 4 + a.bi] = static_cast<Uint16>(blue * alpha);
    }
    __m128i colourA = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes));
    __m128i inverseA = _mm_set1_epi16(static_cast<short>(256 - alpha));
    __m128i rgbMask = _mm_set1_epi32(static_cast<int>(f->Rmask | f->Gmask | f->Bmask));
    if (SDL_MUSTLOCK(dst) && SDL_LockSurface(dst) < 0) return true;  // nothing drawn, as SDL_gfx
    boxRows(dst, r, colourA, inverseA, rgbMask);
    if (SDL_MUSTLOCK(dst)) SDL_UnlockSurface(dst);
    return true;
}
bool scaled(const AlphaFull&, SDL_Surface* src, SDL_Surface* dst, int dx, int dy, int w, int h, const int* cols,
            const int* rows) {
    return runScaled<Blend::kAlpha>(255, true, src, dst, dx, dy, w, h, cols, rows);
}

#else

bool unscaled(const AlphaT&, SDL_Surface*, SDL_Surface*, int, int, int, int, int, int) { return false; }
bool unscaled(const AdditiveT&, SDL_Surface*, SDL_Surface*, int, int, int, int, int, int) { return false; }
bool unscaledSdlAlpha(SDL_Surface*, SDL_Surface*, int, int, int, int, int, int) { return false; }
bool boxAlpha(SDL_Surface*, const SDL_Rect&, Uint8, Uint8, Uint8, Uint8) { return false; }
bool scaled(const AlphaT&, SDL_Surface*, SDL_Surface*, int, int, int, int, const int*, const int*) { return false; }
bool scaled(const AlphaFull&, SDL_Surface*, SDL_Surface*, int, int, int, int, const int*, const int*) {
    return false;
}

#endif

}  // namespace simd
}  // namespace blend
