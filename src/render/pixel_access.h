// SPDX-License-Identifier: GPL-3.0-or-later
// Per-pixel read and write routines of the blend code, chosen per surface by
// its bytes per pixel: dedicated 2- and 4-byte routines and a generic one
// that handles 2, 3 and 4 bytes (and reads grey 127 from palettised 1-byte
// surfaces, whose writes it drops).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace blend {

// One pixel as four 8-bit channel values (held in unsigned ints).
struct Px {
    unsigned r = 0, g = 0, b = 0, a = 0;
};

// The channel layout of a surface, copied out of its SDL_PixelFormat.
struct Layout {
    Uint32 rm, gm, bm, am;
    Uint8 rs, gs, bs, as;
    Uint8 rl, gl, bl, al;

    explicit Layout(const SDL_PixelFormat* f)
        : rm(f->Rmask), gm(f->Gmask), bm(f->Bmask), am(f->Amask),
          rs(f->Rshift), gs(f->Gshift), bs(f->Bshift), as(f->Ashift),
          rl(f->Rloss), gl(f->Gloss), bl(f->Bloss), al(f->Aloss) {}

    // Low bits are not filled in: a 5-bit channel of 31 reads as 248, a
    // channel without a mask reads as 0.
    static unsigned channel(Uint32 p, Uint32 m, Uint8 s, Uint8 l) {
        return static_cast<Uint8>(((p & m) >> s) << l);
    }
    static Uint32 place(unsigned c, Uint32 m, Uint8 s, Uint8 l) { return ((c >> l) << s) & m; }

    Px unpack(Uint32 p) const {
        Px x;
        x.r = channel(p, rm, rs, rl);
        x.g = channel(p, gm, gs, gl);
        x.b = channel(p, bm, bs, bl);
        x.a = channel(p, am, as, al);
        return x;
    }
    unsigned unpackR(Uint32 p) const { return channel(p, rm, rs, rl); }
    // The whole pixel is replaced; bits outside the four masks become 0.
    Uint32 pack(const Px& x) const {
        return place(x.r, rm, rs, rl) | place(x.g, gm, gs, gl) | place(x.b, bm, bs, bl) | place(x.a, am, as, al);
    }
};

// 2-byte pixels.
struct Access16 {
    Layout f;
    static constexpr int bytes = 2;
    explicit Access16(const SDL_PixelFormat* fmt) : f(fmt) {}
    static Uint32 load(const Uint8* p) {
        Uint16 v;
        std::memcpy(&v, p, 2);
        return v;
    }
    Px read(const Uint8* p) const { return f.unpack(load(p)); }
    unsigned readR(const Uint8* p) const { return f.unpackR(load(p)); }
    void write(Uint8* p, const Px& x) const {
        Uint16 v = static_cast<Uint16>(f.pack(x));
        std::memcpy(p, &v, 2);
    }
};

// 4-byte pixels.
struct Access32 {
    Layout f;
    static constexpr int bytes = 4;
    explicit Access32(const SDL_PixelFormat* fmt) : f(fmt) {}
    static Uint32 load(const Uint8* p) {
        Uint32 v;
        std::memcpy(&v, p, 4);
        return v;
    }
    Px read(const Uint8* p) const { return f.unpack(load(p)); }
    unsigned readR(const Uint8* p) const { return f.unpackR(load(p)); }
    void write(Uint8* p, const Px& x) const {
        Uint32 v = f.pack(x);
        std::memcpy(p, &v, 4);
    }
};

// 4-byte pixels whose channels are whole bytes without loss (the video
// formats and every converted picture): channels are read and written as
// bytes, which avoids variable shifts. A byte outside the masks is written 0.
struct Access32Bytes {
    static constexpr int bytes = 4;
    int ri, gi, bi, ai, zi;  // byte index of R, G, B, A (-1: none), the spare byte (-1: none)

    // True when the format qualifies.
    static bool fits(const SDL_PixelFormat* f) {
        if (f->BytesPerPixel != 4 || f->Rloss || f->Gloss || f->Bloss) return false;
        for (Uint32 m : {f->Rmask, f->Gmask, f->Bmask})
            if (!byteMask(m)) return false;
        Uint32 r = f->Rmask, g = f->Gmask, b = f->Bmask, a = f->Amask;
        if ((r & g) || (r & b) || (g & b) || (a & (r | g | b))) return false;
        return a == 0 || (f->Aloss == 0 && byteMask(a));
    }
    explicit Access32Bytes(const SDL_PixelFormat* f)
        : ri(index(f->Rshift)), gi(index(f->Gshift)), bi(index(f->Bshift)),
          ai(f->Amask ? index(f->Ashift) : -1), zi(f->Amask ? -1 : 6 - ri - gi - bi) {}

    Px read(const Uint8* p) const {
        Px x;
        x.r = p[ri];
        x.g = p[gi];
        x.b = p[bi];
        x.a = ai >= 0 ? p[ai] : 0;
        return x;
    }
    unsigned readR(const Uint8* p) const { return p[ri]; }
    void write(Uint8* p, const Px& x) const {
        p[ri] = static_cast<Uint8>(x.r);
        p[gi] = static_cast<Uint8>(x.g);
        p[bi] = static_cast<Uint8>(x.b);
        if (ai >= 0)
            p[ai] = static_cast<Uint8>(x.a);
        else
            p[zi] = 0;
    }

private:
    static bool byteMask(Uint32 m) { return m == 0xFFu || m == 0xFF00u || m == 0xFF0000u || m == 0xFF000000u; }
    static int index(int shift) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        return shift / 8;
#else
        return 3 - shift / 8;
#endif
    }
};

// 2-byte 5-6-5 pixels with the shifts fixed at compile time.
struct Access565 {
    static constexpr int bytes = 2;
    static bool fits(const SDL_PixelFormat* f) {
        return f->BytesPerPixel == 2 && f->Rmask == 0xF800 && f->Gmask == 0x07E0 && f->Bmask == 0x001F &&
               f->Amask == 0;
    }
    explicit Access565(const SDL_PixelFormat*) {}
    Px read(const Uint8* p) const {
        Uint32 v = Access16::load(p);
        Px x;
        x.r = (v >> 8) & 0xF8;
        x.g = (v >> 3) & 0xFC;
        x.b = (v << 3) & 0xF8;
        return x;
    }
    unsigned readR(const Uint8* p) const { return (Access16::load(p) >> 8) & 0xF8; }
    void write(Uint8* p, const Px& x) const {
        Uint16 v = static_cast<Uint16>(((x.r >> 3) << 11) | ((x.g >> 2) << 5) | (x.b >> 3));
        std::memcpy(p, &v, 2);
    }
};

// Any pixel size, tested per pixel. Three-byte pixels are assembled in
// SDL's byte order for the machine, as the native 2- and 4-byte reads are.
struct AccessGeneric {
    Layout f;
    int bytes;
    explicit AccessGeneric(const SDL_PixelFormat* fmt) : f(fmt), bytes(fmt->BytesPerPixel) {}

    Uint32 load(const Uint8* p) const {
        switch (bytes) {
        case 2:
            return Access16::load(p);
        case 3:
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
            return p[0] | (p[1] << 8) | (p[2] << 16);
#else
            return (p[0] << 16) | (p[1] << 8) | p[2];
#endif
        case 4:
            return Access32::load(p);
        default:
            return 0;
        }
    }
    Px read(const Uint8* p) const {
        if (bytes < 2 || bytes > 4) return Px{127, 127, 127, 127};
        return f.unpack(load(p));
    }
    unsigned readR(const Uint8* p) const {
        if (bytes < 2 || bytes > 4) return 127;
        return f.unpackR(load(p));
    }
    void write(Uint8* p, const Px& x) const {
        Uint32 v = f.pack(x);
        switch (bytes) {
        case 2: {
            Uint16 v16 = static_cast<Uint16>(v);
            std::memcpy(p, &v16, 2);
            break;
        }
        case 3:
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
            p[0] = static_cast<Uint8>(v);
            p[1] = static_cast<Uint8>(v >> 8);
            p[2] = static_cast<Uint8>(v >> 16);
#else
            p[0] = static_cast<Uint8>(v >> 16);
            p[1] = static_cast<Uint8>(v >> 8);
            p[2] = static_cast<Uint8>(v);
#endif
            break;
        case 4:
            std::memcpy(p, &v, 4);
            break;
        default:
            break;  // palettised surfaces are not drawn on
        }
    }
};

// Calls fn with the access routines chosen for the surface's format.
template <class Fn>
void withAccess(const SDL_PixelFormat* f, Fn&& fn) {
    switch (f->BytesPerPixel) {
    case 2:
        if (Access565::fits(f))
            fn(Access565(f));
        else
            fn(Access16(f));
        break;
    case 4:
        if (Access32Bytes::fits(f))
            fn(Access32Bytes(f));
        else
            fn(Access32(f));
        break;
    default:
        fn(AccessGeneric(f));
        break;
    }
}

// A source routine that reads alpha 255 on a surface without an alpha
// channel: an opaque picture is held without one (SDL then copies its rows)
// and must blend exactly as the same picture with alpha 255 everywhere.
template <class S>
struct OpaqueSource : S {
    explicit OpaqueSource(const S& s) : S(s) {}
    Px read(const Uint8* p) const {
        Px x = S::read(p);
        x.a = 255;
        return x;
    }
};

// withAccess for the source of a blit: a 2-, 3- or 4-byte format without an
// alpha mask reads as opaque (palettised sources keep their grey 127).
template <class Fn>
void withSourceAccess(const SDL_PixelFormat* f, Fn&& fn) {
    if (f->Amask != 0 || f->BytesPerPixel < 2 || f->BytesPerPixel > 4) {
        withAccess(f, fn);
        return;
    }
    withAccess(f, [&](const auto& a) { fn(OpaqueSource<std::decay_t<decltype(a)>>(a)); });
}

}  // namespace blend
