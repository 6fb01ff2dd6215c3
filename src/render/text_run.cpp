// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/text_run.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/utf8.h"
#include "render/display_list.h"
#include "render/screen_map.h"

namespace {

// Paints strings into pictures with glow, shadow, rim and graded fill, and keeps them in a cache.
// TextRuns::run looks a run up and on a miss calls paintRun, which cuts the text into one-font
// segments, stamps their alpha into a mask, derives the other planes from that mask and blends
// them into a surface. Painting works in physical pixels, text scale times window scale, and run
// converts the measures back to logical ones. The cache list stays ordered from least to most
// recently used, which eviction relies on. textAdvance and textMiddle measure without painting.
int pixelsPerEm(const TextStyle& style, float k) { return std::max(1, static_cast<int>(std::lround(style.em * k))); }

// A stretch of text drawn with one font.
struct Segment {
    TTF_Font* font;
    std::string text;
};

// The text cut where the font that has its characters changes. Control
// characters are left out; damaged bytes become U+FFFD.
std::vector<Segment> segments(const TextStyle& style, int px, const std::string& text) {
    std::vector<Segment> out;
    std::size_t n = 0;
    // The step n is set by decode on each pass, so the characters skipped below still move the
    // position on.
    for (std::size_t at = 0; at < text.size(); at += n) {
        const char32_t cp = utf8::decode(text, at, &n);
        if (cp < 32 || cp == 127) continue;
        TTF_Font* f = fontFaces().fontFor(style.face, px, cp);
        if (!f) continue;
        // Only the last segment is compared, which keeps the text in order: two letters, a symbol
        // from another font and a third letter make three segments, not two.
        if (out.empty() || out.back().font != f) out.push_back(Segment{f, std::string()});
        utf8::append(out.back().text, cp);
    }
    return out;
}

// A segment that cannot be measured counts as zero wide. paintRun uses this for both the total and
// the pen, so the two agree.
int segmentWidth(const Segment& s) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(s.font, s.text.c_str(), &w, &h) == 0 ? w : 0;
}

// One channel of coverage, 0..1, over the run's picture.
struct Plane {
    int w = 0, h = 0;
    std::vector<float> v;
    Plane(int w_, int h_) : w(w_), h(h_), v(static_cast<std::size_t>(w_) * h_, 0.0f) {}
};

// Adds the alpha of a rendered segment at (left, top).
void stamp(Plane& mask, SDL_Surface* s, int left, int top) {
    SDL_LockSurface(s);
    const SDL_PixelFormat* f = s->format;
    for (int y = 0; y < s->h; ++y) {
        const int my = top + y;
        // The top is the baseline less the font's ascent and can be negative: a baseline of 20
        // with an ascent of 24 starts at -4, and the first four rows are dropped.
        if (my < 0 || my >= mask.h) continue;
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const int mx = left + x;
            if (mx < 0 || mx >= mask.w) continue;
            const float a = static_cast<float>((row[x] & f->Amask) >> f->Ashift) / 255.0f;
            float& m = mask.v[my * mask.w + mx];
            // Neighbouring segments may overlap, so the sum is capped to keep coverage within
            // 0..1.
            m = std::min(1.0f, m + a);
        }
    }
    SDL_UnlockSurface(s);
}

// The plane inside a border of `pad` empty pixels, so that filters read
// their neighbours without looking for the edges.
Plane padded(const Plane& p, int pad) {
    Plane out(p.w + 2 * pad, p.h + 2 * pad);
    for (int y = 0; y < p.h; ++y) std::copy_n(&p.v[y * p.w], p.w, &out.v[(y + pad) * out.w + pad]);
    return out;
}

// The mask grown by `radius` pixels, with a soft edge of one pixel.
Plane dilated(const Plane& mask, float radius) {
    // The farthest whole-pixel distance that can still have weight, so it also serves as the
    // padding that keeps every tap inside the plane.
    const int reach = static_cast<int>(std::ceil(radius + 0.5f));
    const Plane in = padded(mask, reach);
    struct Tap {
        int offset;
        float weight;
    };
    std::vector<Tap> taps;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full weight up to half a pixel inside the radius, falling to nothing half a pixel
            // outside. For radius 2, a distance of 1 weighs 1, a distance of 2 weighs 0.5 and a
            // distance of 3 weighs 0.
            const float w = std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            // Offsets are flat indexes into the padded plane, so they are built with its width,
            // not the mask's.
            if (w > 0.0f) taps.push_back(Tap{dy * in.w + dx, w});
        }
    Plane out(mask.w, mask.h);
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x) {
            const float* centre = &in.v[(y + reach) * in.w + x + reach];
            float best = 0.0f;
            // The strongest tap wins instead of a sum, so the rim's coverage does not build up
            // where many mask pixels are near.
            for (const Tap& t : taps) best = std::max(best, centre[t.offset] * t.weight);
            out.v[y * out.w + x] = best;
        }
    return out;
}

// The mask moved down by `drop` whole pixels and blurred with a Gaussian of `sigma`.
Plane shadowOf(const Plane& mask, float sigma, int drop) {
    // Sigma must be above zero, which paintRun checks before calling. The kernel is cut off at
    // three sigmas: sigma 2 reaches 6 pixels each way, 13 taps.
    const int reach = std::max(1, static_cast<int>(std::ceil(sigma * 3.0f)));
    std::vector<float> kernel(2 * reach + 1);
    float sum = 0.0f;
    for (int i = -reach; i <= reach; ++i) sum += kernel[i + reach] = std::exp(-0.5f * i * i / (sigma * sigma));
    // Weights that add up to one leave the inside of a large solid area at its full coverage.
    for (float& k : kernel) k /= sum;
    const Plane in = padded(mask, reach + std::abs(drop));
    const int pad = reach + std::abs(drop);
    // The blur runs across and then down, 26 reads a pixel for 13 taps instead of 169. The first
    // pass keeps the padding rows, because the second reads above and below the mask.
    Plane across(mask.w, in.h), out(mask.w, mask.h);
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < mask.w; ++x) {
            const float* row = &in.v[y * in.w + x + pad];
            float s = 0.0f;
            for (int i = -reach; i <= reach; ++i) s += kernel[i + reach] * row[i];
            across.v[y * mask.w + x] = s;
        }
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x) {
            // Subtracting the drop moves the picture down: with a drop of 2, row 10 is centred on
            // mask row 8. The padding includes the drop's size, so the reads stay in range for
            // either sign.
            const float* column = &across.v[(y + pad - drop) * mask.w + x];
            float s = 0.0f;
            for (int i = -reach; i <= reach; ++i) s += kernel[i + reach] * column[i * mask.w];
            out.v[y * mask.w + x] = s;
        }
    return out;
}

// Colours run 0..255 but alpha runs 0..1, so that it can be multiplied by coverage directly.
struct Colour {
    float r, g, b, a;
};

Colour colourOf(std::uint32_t rgba) {
    return Colour{static_cast<float>(rgba >> 24), static_cast<float>((rgba >> 16) & 255),
                  static_cast<float>((rgba >> 8) & 255), static_cast<float>(rgba & 255) / 255.0f};
}

Colour mix(const Colour& a, const Colour& b, float t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// `top` laid over `under` with coverage `cover` (straight alpha).
Colour over(const Colour& under, const Colour& top, float cover) {
    const float a = top.a * cover;
    const float out = a + under.a * (1.0f - a);
    // Nothing visible in either layer: returning here avoids dividing by zero below.
    if (out <= 0.0f) return Colour{0, 0, 0, 0};
    const float keep = under.a * (1.0f - a);
    // Straight alpha needs the division by the new alpha. With half-opaque paint on a half-opaque
    // layer, a = 0.5, keep = 0.25 and out = 0.75, so the top gives two thirds of the colour.
    return Colour{(top.r * a + under.r * keep) / out, (top.g * a + under.g * keep) / out,
                  (top.b * a + under.b * keep) / out, out};
}

// The smallest length not under `length` that the window's mapping gives back
// exactly, so that the picture is drawn pixel for pixel, not stretched.
int exactLength(int length, float scale) {
    // At scale 1.25 a length of 102 fails, since it goes to 82 logical and back to 103; 103 goes
    // to 82 and returns, so it is chosen. After four tries the length is used as it is.
    for (int n = length; n < length + 4; ++n)
        if (scaledLength(static_cast<int>(std::lround(n / scale)), scale) == n) return n;
    return length;
}

// The glow, shadow, rim and fill planes of a run; an empty plane paints nothing.
struct Layers {
    Plane glow, shadow, rim, fill;
};

SDL_Surface* toSurface(const Layers& planes, const TextStyle& style, int inkTop, int inkBottom) {
    const Plane& fill = planes.fill;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, fill.w, fill.h, 32, 0xFF000000u,
                                          0x00FF0000u, 0x0000FF00u, 0x000000FFu);
    if (!s) return nullptr;
    const Colour halo = colourOf(style.glowColour);
    const Colour shade = colourOf(style.shadowColour), edge = colourOf(style.rimColour);
    // Coverage zero makes over() keep what is beneath, so a skipped effect needs no branch in the
    // pixel loop. Planes that are not empty must have the fill's size, as they share one index.
    auto at = [](const Plane& p, int i) { return p.v.empty() ? 0.0f : p.v[i]; };
    const Colour top = colourOf(style.fillTop), bottom = colourOf(style.fillBottom);
    const float span = static_cast<float>(std::max(1, inkBottom - inkTop));
    SDL_LockSurface(s);
    for (int y = 0; y < fill.h; ++y) {
        // The fill changes only from row to row. With ink from 10 to 30, row 20 is an even mix;
        // rows outside the ink keep the nearer end colour.
        const Colour paint = mix(top, bottom, std::clamp((y - inkTop) / span, 0.0f, 1.0f));
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < fill.w; ++x) {
            const int i = y * fill.w + x;
            Colour c{0, 0, 0, 0};
            // Painted from back to front, so the order of these four calls decides what covers
            // what.
            c = over(c, halo, at(planes.glow, i));
            c = over(c, shade, at(planes.shadow, i));
            c = over(c, edge, at(planes.rim, i));
            c = over(c, paint, fill.v[i]);
            auto byte = [](float v) { return static_cast<Uint32>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
            row[x] = byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a * 255.0f);
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

}  // namespace

// Leaves out the window's scale, so layout does not change with the window. The advance in a
// TextRun is measured at the physical size and scaled back, and may differ slightly by rounding.
int textAdvance(const TextStyle& style, float textScale, const std::string& text) {
    int width = 0;
    for (const Segment& s : segments(style, pixelsPerEm(style, textScale), text)) width += segmentWidth(s);
    return width;
}

float textMiddle(const TextStyle& style, float textScale) {
    // Measured large, so that the rounding of small sizes does not show.
    constexpr float kMeasure = 8.0f;
    const int px = pixelsPerEm(style, textScale * kMeasure);
    TTF_Font* f = fontFaces().font(style.face, px);
    if (!f) return 0.35f * style.em * textScale;
    // SDL_ttf gives the descent as a negative number, so half the sum is the middle's height above
    // the baseline: ascent 96 and descent -32 give 32, or 4 after undoing the enlargement.
    return static_cast<float>(TTF_FontAscent(f) + TTF_FontDescent(f)) / 2.0f / kMeasure;
}

// Here k is physical pixels per style unit. Null comes back when no character can be drawn, with
// the advance 0 and the inset not written, or when the surface cannot be made, with both already
// set.
SDL_Surface* paintRun(const TextStyle& style, float k, const std::string& text, int* advance, int* inset) {
    *advance = 0;
    const int px = pixelsPerEm(style, k);
    const std::vector<Segment> parts = segments(style, px, text);
    if (parts.empty()) return nullptr;
    const float screen = screenMap().scale();
    const int margin = static_cast<int>(std::ceil(style.margin * k));
    const int baseline = static_cast<int>(std::lround(style.baseline * k));
    int width = 0;
    for (const Segment& s : parts) width += segmentWidth(s);
    *advance = width;
    if (inset) *inset = margin;
    // The margin on both sides leaves room for the effects, which are computed only within the
    // mask's bounds.
    Plane mask(exactLength(width + 2 * margin, screen),
               exactLength(std::max(1, static_cast<int>(std::lround(style.lineHeight * k))), screen));
    int pen = margin;
    for (const Segment& s : parts) {
        // The colour has no effect on the result, since stamp reads only the alpha.
        SDL_Color white = {255, 255, 255, 0};
        if (SDL_Surface* drawn = TTF_RenderUTF8_Blended(s.font, s.text.c_str(), white)) {
            stamp(mask, drawn, pen, baseline - TTF_FontAscent(s.font));
            SDL_FreeSurface(drawn);
        }
        // The pen moves on even if rendering failed, so later segments stay where the advance
        // expects them.
        pen += segmentWidth(s);
    }
    // The fill's gold deepens from the capitals' height down to the baseline.
    const int inkTop = baseline - static_cast<int>(std::lround(0.72f * px));
    const Plane none(0, 0);
    const int drop = static_cast<int>(std::lround(style.shadowDrop * k));
    // A glow colour with zero alpha would paint nothing, so its blur is not computed.
    const bool glows = style.glowBlur > 0.0f && (style.glowColour & 255u);
    const Layers planes{glows ? shadowOf(mask, style.glowBlur * k, 0) : none,
                        style.shadowBlur > 0.0f ? shadowOf(mask, style.shadowBlur * k, drop) : none,
                        style.rim > 0.0f ? dilated(mask, style.rim * k) : none, mask};
    SDL_Surface* painted = toSurface(planes, style, inkTop, baseline);
    // Without a video mode (yet) the picture stays in its own RGBA layout.
    return painted && SDL_GetVideoSurface() ? convertForDrawing(painted) : painted;
}

// ---- the cache ---------------------------------------------------------------

TextRuns::TextRuns(std::size_t byteBudget) : budget(byteBudget) {
    // The records carry made-up names with no picture file behind them, so a missing file is
    // nothing to report.
    records.setMissingFileHandler([](const std::string&) {});
}

TextRuns::~TextRuns() = default;

// The reference stays good until the entry is evicted, which cannot happen in the frame of its
// last request or the one after. Callers should ask again each frame instead of keeping it.
const TextRun& TextRuns::run(const TextStyle& style, float textScale, const std::string& text) {
    const float screen = screenMap().scale();
    const TextStyle* const styleId = &style;
    // The key holds the style's address, not its contents, so a style must stay in place and
    // unchanged while its runs are cached. The fixed-size parts come first, so the text needs no
    // separator.
    std::string key(reinterpret_cast<const char*>(&styleId), sizeof styleId);
    key.append(reinterpret_cast<const char*>(&textScale), sizeof textScale);
    key.append(reinterpret_cast<const char*>(&screen), sizeof screen);
    key += text;
    const std::uint64_t now = displayList().frameCount();
    auto found = index.find(key);
    if (found != index.end()) {
        // Moves the entry to the recently used end without invalidating the iterator that the
        // index holds.
        entries.splice(entries.end(), entries, found->second);
        found->second->frame = now;
        return found->second->run;
    }
    Entry e;
    e.key = key;
    e.frame = now;
    e.run.image = freeRecord();
    const float k = textScale * screen;
    int advance = 0, inset = 0;
    // A run without a picture is cached too, so text with nothing to draw is not tried again on
    // each call.
    if (SDL_Surface* s = paintRun(style, k, text, &advance, &inset)) {
        e.bytes = static_cast<std::size_t>(s->pitch) * s->h;
        records.adopt(e.run.image, s, screen);
    }
    e.run.advance = static_cast<int>(std::lround(advance / screen));
    e.run.inset = static_cast<int>(std::lround(inset / screen));
    held += e.bytes;
    entries.push_back(std::move(e));
    // Taken from the stored entry, because the move has emptied e.
    index[entries.back().key] = std::prev(entries.end());
    // Pictures grow with the square of the window's scale, and so does the budget: 1.25 allows
    // 1.5625 times as much, while scales under 1 keep the full amount. The new entry carries the
    // current frame, so it survives this call.
    shrinkTo(static_cast<std::size_t>(budget * std::max(1.0f, screen * screen)));
    return entries.back().run;
}

void TextRuns::trim() { shrinkTo(0); }

void TextRuns::shrinkTo(std::size_t limit) {
    const std::uint64_t now = displayList().frameCount();
    while ((held > limit || entries.size() > kMostRuns) && !entries.empty()) {
        Entry& oldest = entries.front();
        // At frame 10 an entry last used in frame 9 stops the loop and one from frame 8 is
        // dropped. The limit can therefore be exceeded while many runs are in use.
        if (oldest.frame + 1 >= now) break;  // drawn in this frame or the last: so is every newer one
        held -= oldest.bytes;
        records.unload(oldest.run.image);
        spare.push_back(oldest.run.image);
        index.erase(oldest.key);
        // Comes last, because oldest refers into this entry and its key is still needed for the
        // index.
        entries.pop_front();
    }
}

// Evicted records are used again before new ones are made, so their number follows the most runs
// held at once, not all the texts ever shown.
Image* TextRuns::freeRecord() {
    if (!spare.empty()) {
        Image* image = spare.back();
        spare.pop_back();
        return image;
    }
    return records.getLazy("text run " + std::to_string(made++));
}

TextRuns& textRuns() {
    static TextRuns* runs = new TextRuns;
    return *runs;
}
