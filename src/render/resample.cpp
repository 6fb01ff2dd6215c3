// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// For one axis: the source pixels each destination pixel draws from, with
// weights that add up to one.
struct Taps {
    std::vector<int> first;      // per destination pixel: its first source pixel
    std::vector<int> count;      // per destination pixel: how many follow
    std::vector<float> weights;  // `count` weights per destination pixel, in order
};

// Shrinking, each new pixel is the mean of the source it covers, every
// source pixel weighted by how much of it lies under the new one (area
// averaging: sharp, and no source pixel is skipped). Growing, it is the
// linear blend of the two source pixels nearest its centre.
Taps tapsFor(int from, int to) {
    Taps t;
    const double ratio = static_cast<double>(from) / to;
    t.first.resize(to);
    t.count.resize(to);
    for (int d = 0; d < to; ++d) {
        double lo, hi;
        if (ratio >= 1.0) {
            lo = d * ratio;
            hi = (d + 1) * ratio;
        } else {
            const double centre = (d + 0.5) * ratio;
            lo = centre - 0.5;  // a source pixel's footprint around the centre
            hi = centre + 0.5;
        }
        const int first = std::max(0, static_cast<int>(std::floor(lo)));
        const int last = std::min(from - 1, static_cast<int>(std::ceil(hi)) - 1);
        std::vector<double> w;
        double sum = 0;
        for (int s = first; s <= last; ++s) {
            w.push_back(std::max(0.0, std::min<double>(s + 1, hi) - std::max<double>(s, lo)));
            sum += w.back();
        }
        t.first[d] = first;
        t.count[d] = last - first + 1;
        for (double v : w) t.weights.push_back(static_cast<float>(sum > 0 ? v / sum : 1.0 / w.size()));
    }
    return t;
}

// Where the channels sit in a pixel: red, green, blue, alpha.
struct Channels {
    std::uint32_t shift[4];
    bool hasAlpha;
};

Channels channelsOf(const SDL_PixelFormat* f) { return {{f->Rshift, f->Gshift, f->Bshift, f->Ashift}, f->Amask != 0}; }

// The source's rows as four floats a pixel (the colours multiplied by
// alpha, then alpha), resized across, one row at a time as the pass down
// asks for them. The rows one new row draws from are consecutive and move
// only forwards, so a ring as deep as the widest filter holds them all.
class AcrossRows {
public:
    AcrossRows(SDL_Surface* source, const Channels& c, const Taps& across, int width, int depth)
        : src(source), ch(c), taps(across), w(width), held(depth, -1),
          ring(static_cast<std::size_t>(depth) * width * 4), unpacked(static_cast<std::size_t>(source->w) * 4) {}

    const float* row(int y) {
        const std::size_t slot = static_cast<std::size_t>(y) % held.size();
        float* out = &ring[slot * w * 4];
        if (held[slot] != y) {
            resize(y, out);
            held[slot] = y;
        }
        return out;
    }

private:
    void resize(int y, float* out) {
        const Uint32* px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        for (int x = 0; x < src->w; ++x) {
            const float a = ch.hasAlpha ? static_cast<float>((px[x] >> ch.shift[3]) & 255) / 255.0f : 1.0f;
            for (int k = 0; k < 3; ++k) unpacked[x * 4 + k] = static_cast<float>((px[x] >> ch.shift[k]) & 255) * a;
            unpacked[x * 4 + 3] = a;
        }
        std::size_t t = 0;
        for (std::size_t d = 0; d < w; ++d) {
            float sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < taps.count[d]; ++k, ++t) {
                const float* p = &unpacked[static_cast<std::size_t>(taps.first[d] + k) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += p[c] * taps.weights[t];
            }
            for (int c = 0; c < 4; ++c) out[d * 4 + c] = sum[c];
        }
    }

    SDL_Surface* src;
    Channels ch;
    const Taps& taps;
    std::size_t w;
    std::vector<int> held;  // the source row in each slot of the ring, -1 for none
    std::vector<float> ring;
    std::vector<float> unpacked;
};

Uint32 byteOf(float v) { return static_cast<Uint32>(std::min(255.0f, std::max(0.0f, v)) + 0.5f); }

Uint32 packed(const float* sum, const Channels& c) {
    const float a = std::min(1.0f, std::max(0.0f, sum[3]));
    const float unweight = a > 0 ? 1.0f / a : 0.0f;
    Uint32 v = 0;
    for (int ch = 0; ch < 3; ++ch) v |= byteOf(sum[ch] * unweight) << c.shift[ch];
    if (c.hasAlpha) v |= byteOf(a * 255.0f) << c.shift[3];
    return v;
}

}  // namespace

SDL_Surface* resampleSurface(SDL_Surface* source, int width, int height) {
    if (!source || width <= 0 || height <= 0 || source->format->BytesPerPixel != 4) return nullptr;
    const SDL_PixelFormat* f = source->format;
    SDL_Surface* out = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!out) return nullptr;
    if (SDL_MUSTLOCK(source) && SDL_LockSurface(source) < 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    const Channels c = channelsOf(f);
    const Taps across = tapsFor(source->w, width), down = tapsFor(source->h, height);
    AcrossRows rows(source, c, across, width, *std::max_element(down.count.begin(), down.count.end()));
    // Down the columns: each new row is the weighted sum of whole rows.
    std::vector<float> sum(static_cast<std::size_t>(width) * 4);
    std::size_t w = 0;
    for (int y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (int k = 0; k < down.count[y]; ++k, ++w) {
            const float* row = rows.row(down.first[y] + k);
            const float wt = down.weights[w];
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += row[i] * wt;
        }
        Uint32* px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < width; ++x) px[x] = packed(&sum[static_cast<std::size_t>(x) * 4], c);
    }
    if (SDL_MUSTLOCK(source)) SDL_UnlockSurface(source);
    return out;
}
