// SPDX-License-Identifier: GPL-3.0-or-later
// Image blits and the mask tint.
//
//   Locking      - the source first, then the destination
//   Clipping     - unscaled as SDL_UpperBlit; stretched with float ratios
//   Stepping     - nearest-neighbour sample tables from an integer error term
//   Loops        - one per (source access, destination access, mode) triple
//   Entry points
#include "render/blend.h"

#include <cstring>
#include <vector>

#include "render/blend_ops.h"
#include "render/blend_simd.h"

namespace blend {

namespace {

// ---------------------------------------------------------------- Locking

// Locks the surfaces that need it for the lifetime of the object.
class SurfaceLocks {
public:
    SurfaceLocks(SDL_Surface* src, SDL_Surface* dst) {
        if (SDL_MUSTLOCK(src)) {
            if (SDL_LockSurface(src) < 0) return;
            lockedSrc = src;
        }
        if (SDL_MUSTLOCK(dst)) {
            if (SDL_LockSurface(dst) < 0) {
                release();
                return;
            }
            lockedDst = dst;
        }
        ok = true;
    }
    ~SurfaceLocks() { release(); }
    SurfaceLocks(const SurfaceLocks&) = delete;
    SurfaceLocks& operator=(const SurfaceLocks&) = delete;
    bool locked() const { return ok; }

private:
    void release() {
        if (lockedDst) SDL_UnlockSurface(lockedDst);
        if (lockedSrc) SDL_UnlockSurface(lockedSrc);
        lockedDst = lockedSrc = nullptr;
    }
    SDL_Surface* lockedSrc = nullptr;
    SDL_Surface* lockedDst = nullptr;
    bool ok = false;
};

// ---------------------------------------------------------------- Clipping

// The part of the source drawn and where it lands.
struct Span {
    int sx = 0, sy = 0, sw = 0, sh = 0;  // source start and (scaled only) size
    int dx = 0, dy = 0, dw = 0, dh = 0;  // destination rectangle
};

bool clipUnscaled(const SDL_Surface* src, const SDL_Surface* dst, const SDL_Rect& at, Span& s) {
    const SDL_Rect& c = dst->clip_rect;
    s.dx = at.x;
    s.dy = at.y;
    s.dw = src->w;
    s.dh = src->h;
    int left = c.x - s.dx;
    if (left > 0) {
        s.dw -= left;
        s.sx += left;
        s.dx = c.x;
    }
    int right = s.dx + s.dw - (c.x + c.w);
    if (right > 0) s.dw -= right;
    int top = c.y - s.dy;
    if (top > 0) {
        s.dh -= top;
        s.sy += top;
        s.dy = c.y;
    }
    int bottom = s.dy + s.dh - (c.y + c.h);
    if (bottom > 0) s.dh -= bottom;
    return s.dw > 0 && s.dh > 0;
}

// Cuts `cut` destination pixels from one side; the source loses cut / ratio,
// truncated.
int sourceCut(int cut, float ratio) { return static_cast<int>(static_cast<float>(cut) / ratio); }

bool clipScaled(const SDL_Surface* src, const SDL_Surface* dst, const SDL_Rect& target, Span& s) {
    if (target.w == 0 || target.h == 0 || src->w <= 0 || src->h <= 0) return false;
    const SDL_Rect& c = dst->clip_rect;
    float fx = static_cast<float>(target.w) / static_cast<float>(src->w);
    float fy = static_cast<float>(target.h) / static_cast<float>(src->h);
    s = Span{0, 0, src->w, src->h, target.x, target.y, target.w, target.h};
    int left = c.x - s.dx;
    if (left > 0) {
        int k = sourceCut(left, fx);
        s.sx += k;
        s.sw -= k;
        s.dx += left;
        s.dw -= left;
    }
    int right = s.dx + s.dw - (c.x + c.w);
    if (right > 0) {
        s.sw -= sourceCut(right, fx);
        s.dw -= right;
    }
    int top = c.y - s.dy;
    if (top > 0) {
        int k = sourceCut(top, fy);
        s.sy += k;
        s.sh -= k;
        s.dy += top;
        s.dh -= top;
    }
    int bottom = s.dy + s.dh - (c.y + c.h);
    if (bottom > 0) {
        s.sh -= sourceCut(bottom, fy);
        s.dh -= bottom;
    }
    return s.sw > 0 && s.sh > 0 && s.dw > 0 && s.dh > 0;
}

// ---------------------------------------------------------------- Stepping

// Sample tables, kept between calls so a frame allocates nothing.
std::vector<int>& columnTable() {
    static std::vector<int>* table = new std::vector<int>();
    return *table;
}
std::vector<int>& rowTable() {
    static std::vector<int>* table = new std::vector<int>();
    return *table;
}

// The sampled source positions, each multiplied by `scale` (the pixel size
// for columns, 1 for rows).
const int* steps(std::vector<int>& table, int start, int srcSize, int dstSize, int count, int scale) {
    if (table.size() < static_cast<std::size_t>(count)) table.resize(count);
    int* out = table.data();
    stretchSteps(start, srcSize, dstSize, count, out);
    if (scale != 1)
        for (int i = 0; i < count; ++i) out[i] *= scale;
    return out;
}

// ---------------------------------------------------------------- Loops

template <class S, class D, class Op>
inline void blendPixel(const S& sa, const D& da, const Op& op, const Uint8* s, Uint8* d) {
    Px sp = SourceKind<Op>::read(sa, s);
    if (op.skip(sp)) return;
    Px dp;
    if (Op::kReadsDst) dp = da.read(d);
    op.apply(sp, dp);
    da.write(d, dp);
}

// The loops work on local copies of the access routines and the operation:
// writes through the pixel pointers may alias anything reachable by
// reference, and would force the layouts to be reloaded for every pixel.
template <class S, class D, class Op>
void runUnscaled(const S saIn, const D daIn, const Op opIn, const SDL_Surface* src, SDL_Surface* dst,
                 const Span& s) {
    const S sa = saIn;
    const D da = daIn;
    const Op op = opIn;
    const Uint8* srow = static_cast<const Uint8*>(src->pixels) + s.sy * src->pitch + s.sx * sa.bytes;
    Uint8* drow = static_cast<Uint8*>(dst->pixels) + s.dy * dst->pitch + s.dx * da.bytes;
    for (int y = 0; y < s.dh; ++y, srow += src->pitch, drow += dst->pitch) {
        const Uint8* sp = srow;
        Uint8* dp = drow;
        for (int x = 0; x < s.dw; ++x, sp += sa.bytes, dp += da.bytes) blendPixel(sa, da, op, sp, dp);
    }
}

// `cols` holds source byte offsets within a row, `rows` source row numbers.
template <class S, class D, class Op>
void runScaled(const S saIn, const D daIn, const Op opIn, const SDL_Surface* src, SDL_Surface* dst,
               const Span& s, const int* cols, const int* rows) {
    const S sa = saIn;
    const D da = daIn;
    const Op op = opIn;
    const Uint8* pixels = static_cast<const Uint8*>(src->pixels);
    Uint8* drow = static_cast<Uint8*>(dst->pixels) + s.dy * dst->pitch + s.dx * da.bytes;
    for (int y = 0; y < s.dh; ++y, drow += dst->pitch) {
        const Uint8* srow = pixels + rows[y] * src->pitch;
        Uint8* dp = drow;
        for (int x = 0; x < s.dw; ++x, dp += da.bytes) blendPixel(sa, da, op, srow + cols[x], dp);
    }
}

template <class Op>
void unscaled(const Op& op, SDL_Surface* src, SDL_Surface* dst, const Span& s) {
    withSourceAccess(src->format, [&](const auto& sa) {
        withAccess(dst->format, [&](const auto& da) { runUnscaled(sa, da, op, src, dst, s); });
    });
}

template <class Op>
void scaled(const Op& op, SDL_Surface* src, SDL_Surface* dst, const Span& s, int fullW, int fullH) {
    const int* offsets = steps(columnTable(), s.sx, src->w, fullW, s.dw, src->format->BytesPerPixel);
    const int* rows = steps(rowTable(), s.sy, src->h, fullH, s.dh, 1);
    if (simd::scaled(op, src, dst, s.dx, s.dy, s.dw, s.dh, offsets, rows)) return;
    withSourceAccess(src->format, [&](const auto& sa) {
        withAccess(dst->format, [&](const auto& da) { runScaled(sa, da, op, src, dst, s, offsets, rows); });
    });
}

template <class Op>
void unscaledFast(const Op& op, SDL_Surface* src, SDL_Surface* dst, const Span& s) {
    if (!simd::unscaled(op, src, dst, s.sx, s.sy, s.dx, s.dy, s.dw, s.dh)) unscaled(op, src, dst, s);
}

void drawUnscaled(BlendMode mode, SDL_Surface* src, SDL_Surface* dst, const Span& s, unsigned o) {
    switch (mode) {
    case kMatte:
        unscaled(MatteUnscaled{o}, src, dst, s);
        break;
    case kAlpha:
        unscaledFast(AlphaT{o}, src, dst, s);
        break;
    case kAdditive:
        unscaledFast(AdditiveT{o}, src, dst, s);
        break;
    case kMultiply:
        unscaled(MultiplyT{o}, src, dst, s);
        break;
    case kDodge:
        unscaled(DodgeT{o}, src, dst, s);
        break;
    }
}

void drawScaled(BlendMode mode, SDL_Surface* src, SDL_Surface* dst, const Span& s, const SDL_Rect& target,
                unsigned o) {
    int W = target.w, H = target.h;
    if (o == 255) {
        switch (mode) {
        case kMatte:  // a stretched matte blit at full opacity blends by A
        case kAlpha:
            return scaled(AlphaFull{}, src, dst, s, W, H);
        case kAdditive:
            return scaled(AdditiveFull{}, src, dst, s, W, H);
        case kMultiply:
            return scaled(MultiplyFull{}, src, dst, s, W, H);
        case kDodge:
            return scaled(DodgeFull{}, src, dst, s, W, H);
        }
        return;
    }
    switch (mode) {
    case kMatte:
        return scaled(MatteScaled{o}, src, dst, s, W, H);
    case kAlpha:
        return scaled(AlphaT{o}, src, dst, s, W, H);
    case kAdditive:
        return scaled(AdditiveT{o}, src, dst, s, W, H);
    case kMultiply:
        return scaled(MultiplyT{o}, src, dst, s, W, H);
    case kDodge:
        return scaled(DodgeT{o}, src, dst, s, W, H);
    }
}

bool samePixelFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b) {
    return a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask && a->Amask == b->Amask;
}

// Copies the rows of a picture in the destination's own format.
void copyRows(const SDL_Surface* src, SDL_Surface* dst, const Span& s) {
    const int bpp = src->format->BytesPerPixel;
    const Uint8* srow = static_cast<const Uint8*>(src->pixels) + s.sy * src->pitch + s.sx * bpp;
    Uint8* drow = static_cast<Uint8*>(dst->pixels) + s.dy * dst->pitch + s.dx * bpp;
    for (int y = 0; y < s.dh; ++y, srow += src->pitch, drow += dst->pitch) std::memcpy(drow, srow, s.dw * bpp);
}

// The full-opacity alpha blit has always been SDL's own blit, and draws
// exactly what SDL draws. A picture with per-pixel alpha over a 32-bit
// destination goes through our vector form of SDL's arithmetic, faster than
// SDL's scalar loop; an opaque picture held without alpha in the
// destination's format is a row copy, as in SDL, but through the C
// library's faster memcpy; anything else is still handed to SDL.
int blitFullAlpha(SDL_Surface* src, SDL_Surface* dst, const SDL_Rect& at) {
    const Uint32 flags = src->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY | SDL_RLEACCEL);
    const bool perPixelAlpha = flags == SDL_SRCALPHA && src->format->Amask != 0;
    const bool plainCopy = flags == 0 && samePixelFormat(src->format, dst->format);
    if (perPixelAlpha || plainCopy) {
        SurfaceLocks locks(src, dst);
        if (!locks.locked()) return -1;
        Span s;
        if (!clipUnscaled(src, dst, at, s)) return 0;
        if (plainCopy) {
            copyRows(src, dst, s);
            return 0;
        }
        if (simd::unscaledSdlAlpha(src, dst, s.sx, s.sy, s.dx, s.dy, s.dw, s.dh)) return 0;
    }
    SDL_Rect where{at.x, at.y, 0, 0};
    return SDL_UpperBlit(src, nullptr, dst, &where) < 0 ? -1 : 0;
}

bool knownMode(BlendMode mode) {
    return mode == kMatte || mode == kAlpha || mode == kAdditive || mode == kMultiply || mode == kDodge;
}

}  // namespace

// ---------------------------------------------------------------- Entry points

void stretchSteps(int srcStart, int srcSize, int dstSize, int count, int* out) {
    const int step = srcSize / dstSize;
    const int inc = 2 * (srcSize % dstSize);
    const int last = srcSize - 1;
    int err = 0;
    int pos = srcStart;
    for (int i = 0; i < count; ++i) {
        // Stretching by four or more would step one past the last pixel at
        // the far edge; it samples the last pixel instead.
        out[i] = pos < last ? pos : last;
        if (err < dstSize) {
            err += inc;
        } else {
            err += inc - 2 * dstSize;
            pos += 1;
        }
        pos += step;
    }
}

int blitUnscaled(BlendMode mode, SDL_Surface* src, SDL_Surface* dst, const SDL_Rect& at, std::uint8_t opacity) {
    if (opacity == 0 || !src || !dst || !knownMode(mode)) return 0;
    if (mode == kAlpha && opacity == 255) return blitFullAlpha(src, dst, at);
    SurfaceLocks locks(src, dst);
    if (!locks.locked()) return -1;
    Span s;
    if (clipUnscaled(src, dst, at, s)) drawUnscaled(mode, src, dst, s, opacity);
    return 0;
}

int blitScaled(BlendMode mode, SDL_Surface* src, SDL_Surface* dst, const SDL_Rect& target, std::uint8_t opacity) {
    if (opacity == 0 || !src || !dst || !knownMode(mode)) return 0;
    SurfaceLocks locks(src, dst);
    if (!locks.locked()) return -1;
    Span s;
    if (clipScaled(src, dst, target, s)) drawScaled(mode, src, dst, s, target, opacity);
    return 0;
}

int maskTint(SDL_Surface* mask, SDL_Surface* dst, const SDL_Rect& target, std::uint32_t colour,
             std::uint8_t opacity) {
    if (opacity == 0 || !mask || !dst) return 0;
    SurfaceLocks locks(mask, dst);
    if (!locks.locked()) return -1;
    Span s;
    if (!clipScaled(mask, dst, target, s)) return 0;
    MaskTint op{(colour >> 24) & 255, (colour >> 16) & 255, (colour >> 8) & 255, opacity};
    scaled(op, mask, dst, s, target.w, target.h);
    return 0;
}

}  // namespace blend
