// SPDX-License-Identifier: GPL-3.0-or-later
// The per-pixel arithmetic of every blend mode, as small value types the
// blit loops are instantiated with. s = source pixel, d = destination pixel
// (its alpha is written back unless the mode says otherwise), o = opacity,
// t = (A * o) >> 8 with A the source alpha.
#pragma once

#include <algorithm>
#include <type_traits>

#include "render/pixel_access.h"

namespace blend {

inline unsigned sat(unsigned v) { return std::min(v, 255u); }

inline unsigned dodgeChannel(unsigned d, unsigned s) {
    // s < 255 here, so the divisor is never 0.
    return s == 255 ? 255 : sat((d * 256) / (255 - s));
}

// Blends weighted by t = (A * o) >> 8; skips pixels where t = 0.
struct AlphaT {
    unsigned o;
    static constexpr bool kReadsDst = true;
    unsigned t(const Px& s) const { return (s.a * o) >> 8; }
    bool skip(const Px& s) const { return t(s) == 0; }
    void apply(const Px& s, Px& d) const {
        unsigned w = t(s);
        // The two terms add up to at most 254: no saturation needed.
        d.r = ((s.r * w) >> 8) + ((d.r * (255 - w)) >> 8);
        d.g = ((s.g * w) >> 8) + ((d.g * (255 - w)) >> 8);
        d.b = ((s.b * w) >> 8) + ((d.b * (255 - w)) >> 8);
    }
};

struct AdditiveT {
    unsigned o;
    static constexpr bool kReadsDst = true;
    unsigned t(const Px& s) const { return (s.a * o) >> 8; }
    bool skip(const Px& s) const { return t(s) == 0; }
    void apply(const Px& s, Px& d) const {
        unsigned w = t(s);
        d.r = sat(d.r + (s.r * w) / 256);
        d.g = sat(d.g + (s.g * w) / 256);
        d.b = sat(d.b + (s.b * w) / 256);
    }
};

// The destination mixed by t with its full multiply, so that a faint source
// darkens faintly (weighting the source itself would pull towards black).
inline unsigned multiplyMix(unsigned d, unsigned s, unsigned w) {
    return ((((d * s) >> 8) * w) >> 8) + ((d * (255 - w)) >> 8);
}

struct MultiplyT {
    unsigned o;
    static constexpr bool kReadsDst = true;
    unsigned t(const Px& s) const { return (s.a * o) >> 8; }
    bool skip(const Px& s) const { return t(s) == 0; }
    void apply(const Px& s, Px& d) const {
        unsigned w = t(s);
        d.r = multiplyMix(d.r, s.r, w);
        d.g = multiplyMix(d.g, s.g, w);
        d.b = multiplyMix(d.b, s.b, w);
    }
};

struct DodgeT {
    unsigned o;
    static constexpr bool kReadsDst = true;
    unsigned t(const Px& s) const { return (s.a * o) >> 8; }
    bool skip(const Px& s) const { return t(s) == 0; }
    void apply(const Px& s, Px& d) const {
        unsigned w = t(s);
        // The divisor is on the weighted s, at most 253 since t < 255, so it
        // is never 0 and a faint white brightens faintly.
        d.r = sat((d.r * 256) / (255 - ((s.r * w) >> 8)));
        d.g = sat((d.g * 256) / (255 - ((s.g * w) >> 8)));
        d.b = sat((d.b * 256) / (255 - ((s.b * w) >> 8)));
    }
};

// Unscaled matte: the source colour times o, the source's own alpha kept;
// the destination is neither read nor kept. At o = 255 a channel of 255
// becomes 254: the unscaled path has no special case for full opacity.
struct MatteUnscaled {
    unsigned o;
    static constexpr bool kReadsDst = false;
    bool skip(const Px&) const { return false; }
    void apply(const Px& s, Px& d) const {
        d.r = (s.r * o) >> 8;
        d.g = (s.g * o) >> 8;
        d.b = (s.b * o) >> 8;
        d.a = s.a;
    }
};

// Stretched matte below full opacity: all four channels times o.
struct MatteScaled {
    unsigned o;
    static constexpr bool kReadsDst = false;
    bool skip(const Px&) const { return false; }
    void apply(const Px& s, Px& d) const {
        d.r = (s.r * o) >> 8;
        d.g = (s.g * o) >> 8;
        d.b = (s.b * o) >> 8;
        d.a = (s.a * o) >> 8;
    }
};

// Stretched blits at full opacity: weighted by A itself, no opacity
// multiply; pixels with A = 0 are skipped.
struct AlphaFull {
    static constexpr bool kReadsDst = true;
    bool skip(const Px& s) const { return s.a == 0; }
    void apply(const Px& s, Px& d) const {
        unsigned w = s.a;
        d.r = ((s.r * w) >> 8) + ((d.r * (255 - w)) >> 8);
        d.g = ((s.g * w) >> 8) + ((d.g * (255 - w)) >> 8);
        d.b = ((s.b * w) >> 8) + ((d.b * (255 - w)) >> 8);
    }
};

struct AdditiveFull {
    static constexpr bool kReadsDst = true;
    bool skip(const Px& s) const { return s.a == 0; }
    void apply(const Px& s, Px& d) const {
        d.r = sat(d.r + (s.r * s.a) / 256);
        d.g = sat(d.g + (s.g * s.a) / 256);
        d.b = sat(d.b + (s.b * s.a) / 256);
    }
};

// A only switches the pixel on; the colour is not weighted by it.
struct MultiplyFull {
    static constexpr bool kReadsDst = true;
    bool skip(const Px& s) const { return s.a == 0; }
    void apply(const Px& s, Px& d) const {
        d.r = (d.r * s.r) >> 8;
        d.g = (d.g * s.g) >> 8;
        d.b = (d.b * s.b) >> 8;
    }
};

struct DodgeFull {
    static constexpr bool kReadsDst = true;
    bool skip(const Px& s) const { return s.a == 0; }
    void apply(const Px& s, Px& d) const {
        d.r = dodgeChannel(d.r, s.r);
        d.g = dodgeChannel(d.g, s.g);
        d.b = dodgeChannel(d.b, s.b);
    }
};

// Mask tint: v = the mask's red channel; each colour channel C adds
// (C * o * v) >> 16. No pixel is skipped.
struct MaskTint {
    unsigned cr, cg, cb, o;
    static constexpr bool kReadsDst = true;
    static constexpr bool kMaskOnly = true;
    bool skip(const Px&) const { return false; }
    void apply(const Px& s, Px& d) const {
        unsigned v = s.r;
        d.r = sat(d.r + ((cr * o * v) >> 16));
        d.g = sat(d.g + ((cg * o * v) >> 16));
        d.b = sat(d.b + ((cb * o * v) >> 16));
    }
};

// Reads the whole source pixel, or only the red channel for a mask.
template <class Op, class = void>
struct SourceKind {
    template <class S>
    static Px read(const S& a, const Uint8* p) { return a.read(p); }
};
template <class Op>
struct SourceKind<Op, std::enable_if_t<Op::kMaskOnly>> {
    template <class S>
    static Px read(const S& a, const Uint8* p) {
        Px x;
        x.r = a.readR(p);
        return x;
    }
};

}  // namespace blend
