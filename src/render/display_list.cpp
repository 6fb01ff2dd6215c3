// SPDX-License-Identifier: GPL-3.0-or-later
// The dirty-tile compositor.
//
//   Commands     - building draw commands
//   Recording    - submit and tile registration
//   Comparison   - recalc: dirty tiles, horizontal runs, vertical merge
//   Drawing      - exec and the execution of one command
//   Frames       - endFrame, invalidate, init
#include "render/display_list.h"

#include <SDL_gfxPrimitives.h>

#include <algorithm>

#include "memory/small_block_pool.h"
#include "render/blend.h"
#include "render/blend_simd.h"
#include "render/image_cache.h"
#include "render/screen_map.h"

namespace {

struct Tile {
    Rect r;
    std::vector<DisplayCmd*> previous;
    std::vector<DisplayCmd*> current;
    bool dirty = false;
    Rect damage;  // while dirty: the part of r that can look different
};

bool emptyRect(const Rect& r) { return r.w <= 0 || r.h <= 0; }

Rect unite(const Rect& a, const Rect& b) {
    if (emptyRect(a)) return b;
    if (emptyRect(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect intersect(const Rect& a, const Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

// Where a command can change pixels: its rectangle, and one more column and
// row to spare.
Rect reach(const DisplayCmd& c) { return Rect(c.x, c.y, c.w + 1, c.h + 1); }

// Images are compared by pointer, so new pixels under the same Image record with the same geometry
// count as unchanged until invalidate empties the lists.
bool sameCommand(const DisplayCmd& a, const DisplayCmd& b) {
    return a.kind == b.kind && a.image == b.image && a.value == b.value && a.opacity == b.opacity && a.x == b.x &&
           a.y == b.y && a.w == b.w && a.h == b.h;
}

// Tiles are compared by the commands' contents, not their addresses: every
// frame's commands are fresh records.
bool sameCommands(const std::vector<DisplayCmd*>& a, const std::vector<DisplayCmd*>& b) {
    if (a.size() != b.size()) return false;
    // Position matters: the same commands in another order make the tile dirty, because order
    // decides what is painted on top.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!sameCommand(*a[i], *b[i])) return false;
    return true;
}

// The part of a dirty tile that can look different: the reach of every
// command that differs from the one at its place in the previous frame (and
// of the previous one). Outside it the same commands draw in the same order,
// so the pixels there are already right.
Rect damageOf(const Tile& t) {
    Rect box;
    const std::size_t n = std::max(t.previous.size(), t.current.size());
    for (std::size_t k = 0; k < n; ++k) {
        const DisplayCmd* before = k < t.previous.size() ? t.previous[k] : nullptr;
        const DisplayCmd* now = k < t.current.size() ? t.current[k] : nullptr;
        if (before && now && sameCommand(*before, *now)) continue;
        if (before) box = unite(box, reach(*before));
        if (now) box = unite(box, reach(*now));
    }
    return intersect(box, t.r);
}

// True when a command drawn stretched (a surf not at its picture's size, or
// any mask tint) reaches into `r`.
bool stretchedIn(const std::vector<DisplayCmd*>& cmds, const Rect& r) {
    for (const DisplayCmd* c : cmds) {
        const int type = c->kind & 7;
        const SDL_Surface* s = c->image ? c->image->surface : nullptr;
        const bool stretched = type == kIm || (type == kSurf && s && (c->w != s->w || c->h != s->h));
        if (stretched && !emptyRect(intersect(reach(*c), r))) return true;
    }
    return false;
}

// Rounds towards minus infinity, for commands left of or above the screen.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The tiles of one axis that the span [from, from + length) overlaps, as
// [first, last]: tile i covers [i * size, (i + 1) * size) and counts when
// the overlap is strict (touching its edge from outside does not). A span of
// zero length touches none; first > last when nothing is touched.
struct TileSpan {
    int first, last;
};
TileSpan tileSpan(int from, int length, int size, int count, int extent) {
    if (length <= 0 || size <= 0 || from >= extent) return TileSpan{0, -1};
    // The last tile of a row or column reaches the surface's edge (`extent`)
    // and may be wider than the others (1366 / 8 leaves 6 pixels over).
    int first = std::min(std::max(floorDiv(from, size), 0), count - 1);
    int last = std::min(floorDiv(from + length - 1, size), count - 1);
    return TileSpan{first, last};
}

// SDL_Rect holds 16-bit fields, so larger values wrap: a width of 70000 would become 4464.
SDL_Rect narrow(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
}

// Tile lists may still point at these commands, so callers clear those lists first.
void releaseAll(std::vector<DisplayCmd*>& cmds) {
    for (DisplayCmd* c : cmds) poolDelete(c);
    cmds.clear();
}

}  // namespace

struct DisplayList::Impl {
    int n = 0;
    std::vector<Tile> tiles;  // row by row, left to right
    std::vector<DisplayCmd*> previous;
    std::vector<Rect> runs;
    std::vector<Rect> runDamage;  // the damage of each run's tiles
    std::vector<Rect> merged;
    std::vector<Rect> mergedDamage;
    std::vector<Rect> execRects;
    std::vector<SDL_Rect> updates;
};

// ---------------------------------------------------------------- Commands

DisplayCmd makeSurfCmd(Image* image, Point p, std::uint32_t value, std::uint8_t opacity) {
    DisplayCmd c;
    c.kind = kSurf | kAlpha;
    c.image = image;
    c.x = p.x;
    c.y = p.y;
    c.w = image ? image->width() : 0;
    c.h = image ? image->height() : 0;
    c.value = value;
    c.opacity = opacity;
    return c;
}

DisplayCmd makeCmd(const Rect& rect, std::int32_t type, std::int32_t mode, Image* image, std::uint32_t value,
                   std::uint8_t opacity) {
    DisplayCmd c;
    c.kind = type | mode;
    c.image = image;
    c.x = rect.x;
    c.y = rect.y;
    c.w = rect.w;
    c.h = rect.h;
    // Both sides must be zero for the image's size to be used; a rectangle with one zero side
    // keeps it and stays empty.
    if (image && rect.w == 0 && rect.h == 0) {
        c.w = image->width();
        c.h = image->height();
    }
    c.value = value;
    c.opacity = opacity;
    return c;
}

// ---------------------------------------------------------------- Recording

DisplayList::DisplayList() : impl(new Impl) {}

DisplayList::~DisplayList() {
    // The commands must be released while impl still exists, since it holds last frame's list.
    invalidate();
    delete impl;
}

namespace {

bool coversLogicalScreen(const DisplayCmd& cmd) {
    return (cmd.kind & 7) == kSurf && cmd.x == 0 && cmd.y == 0 && cmd.w == ScreenMap::kLogicalWidth &&
           cmd.h == ScreenMap::kLogicalHeight;
}

}  // namespace

void DisplayList::submit(const DisplayCmd& cmd) {
    const ScreenMap& map = screenMap();
    if (map.letterboxed() && coversLogicalScreen(cmd) && !(cmd.kind & kBackdrop)) {
        DisplayCmd backdrop = cmd;
        backdrop.kind |= kBackdrop;
        place(backdrop, map.cover());
    }
    place(cmd, map.toPhysical(Rect(cmd.x, cmd.y, cmd.w, cmd.h)));
}

void DisplayList::place(const DisplayCmd& cmd, const Rect& r) {
    DisplayCmd* c = poolNew<DisplayCmd>(cmd);
    c->x = r.x;
    c->y = r.y;
    c->w = r.w;
    c->h = r.h;
    current.push_back(c);
    // Only the tiles under the command's rectangle, found by division rather
    // than by testing all of them; rows top to bottom, tiles left to right.
    Impl& m = *impl;
    if (m.n == 0) return;
    const Rect& corner = m.tiles.back().r;
    const TileSpan cols = tileSpan(c->x, c->w, m.tiles[0].r.w, m.n, corner.x + corner.w);
    const TileSpan rows = tileSpan(c->y, c->h, m.tiles[0].r.h, m.n, corner.y + corner.h);
    for (int row = rows.first; row <= rows.last; ++row)
        for (int col = cols.first; col <= cols.last; ++col) m.tiles[row * m.n + col].current.push_back(c);
}

// ---------------------------------------------------------------- Comparison

void DisplayList::recalc() {
    Impl& m = *impl;
    m.runs.clear();
    m.runDamage.clear();
    for (std::size_t i = 0; i < m.tiles.size(); ++i) {
        Tile& t = m.tiles[i];
        t.dirty = !sameCommands(t.previous, t.current);
        if (!t.dirty) continue;
        t.damage = damageOf(t);
        bool rowStart = i % m.n == 0;
        if (!rowStart && m.tiles[i - 1].dirty) {
            m.runs.back().w += t.r.w;
            m.runDamage.back() = unite(m.runDamage.back(), t.damage);
        } else {
            m.runs.push_back(t.r);
            m.runDamage.push_back(t.damage);
        }
    }
    m.merged.clear();
    m.mergedDamage.clear();
    for (std::size_t r = 0; r < m.runs.size(); ++r) {
        const Rect& run = m.runs[r];
        std::size_t below = m.merged.size();
        for (std::size_t q = 0; q < m.merged.size(); ++q) {
            const Rect& above = m.merged[q];
            if (above.x == run.x && above.w == run.w && above.y + above.h == run.y) {
                below = q;
                break;
            }
        }
        if (below < m.merged.size()) {
            m.merged[below].h += run.h;
            m.mergedDamage[below] = unite(m.mergedDamage[below], m.runDamage[r]);
        } else {
            m.merged.push_back(run);
            m.mergedDamage.push_back(m.runDamage[r]);
        }
    }
    // The window gets the whole merged tiles; exec only redraws the part of
    // them that can have changed. A stretched picture samples its source
    // from where the clip rectangle starts, so where one is drawn the whole
    // merged rectangle is redrawn, exactly as it always was.
    m.updates.clear();
    for (std::size_t q = 0; q < m.merged.size(); ++q) {
        const Rect& r = m.merged[q];
        m.updates.push_back(narrow(r.x, r.y, r.w, r.h));
        if (stretchedIn(current, r))
            m.execRects.push_back(r);
        else if (!emptyRect(m.mergedDamage[q]))
            m.execRects.push_back(m.mergedDamage[q]);
    }
}

// The pointer leads into the updates vector, so use it before the next recalc, endFrame or
// invalidate.
int DisplayList::updateRects(SDL_Rect** rects) {
    *rects = impl->updates.empty() ? nullptr : impl->updates.data();
    return static_cast<int>(impl->updates.size());
}

const std::vector<Rect>& DisplayList::execRects() const { return impl->execRects; }

// ---------------------------------------------------------------- Drawing

namespace {

void execSurf(SDL_Surface* screen, const DisplayCmd& c, BlendMode mode, const SDL_Rect& r) {
    SDL_Surface* s = c.image ? c.image->surface : nullptr;
    if (!s) return;
    if (r.w == s->w && r.h == s->h)
        blend::blitUnscaled(mode, s, screen, r, c.opacity);
    else
        blend::blitScaled(mode, s, screen, r, c.opacity);
}

// boxRGBA takes inclusive corners: the last column and row are x + w - 1 and
// y + h - 1. A box of at least two columns and rows inside the clip rectangle
// goes through our vector form of SDL_gfx's arithmetic; lines, points and
// surfaces it does not cover are still drawn by SDL_gfx.
void alphaBox(SDL_Surface* screen, const SDL_Rect& r, Uint8 red, Uint8 green, Uint8 blue, Uint8 opacity) {
    if (r.w == 0 || r.h == 0) return;
    const Sint16 x2 = static_cast<Sint16>(r.x + r.w - 1), y2 = static_cast<Sint16>(r.y + r.h - 1);
    if (x2 > r.x && y2 > r.y) {
        const SDL_Rect& clip = screen->clip_rect;
        const int left = std::max<int>(r.x, clip.x), top = std::max<int>(r.y, clip.y);
        const int right = std::min<int>(x2, clip.x + clip.w - 1), bottom = std::min<int>(y2, clip.y + clip.h - 1);
        if (right < left || bottom < top) return;
        const SDL_Rect box = narrow(left, top, right - left + 1, bottom - top + 1);
        if (blend::simd::boxAlpha(screen, box, red, green, blue, opacity)) return;
    }
    boxRGBA(screen, r.x, r.y, x2, y2, red, green, blue, opacity);
}

// The backdrop in each part of the clip rectangle beside the logical screen,
// shaded so that the bands read as a frame around the screen rather than as
// more of it: the two scales of the picture meet at the screen's edge.
constexpr Uint8 kBackdropShade = 110;

void execBackdrop(SDL_Surface* screen, const DisplayCmd& c, BlendMode mode, const SDL_Rect& r) {
    const SDL_Rect clip = screen->clip_rect;
    const Rect whole(clip.x, clip.y, clip.w, clip.h);
    Rect bands[2];
    const int n = screenMap().leftover(bands);
    for (int i = 0; i < n; ++i) {
        const Rect part = intersect(whole, bands[i]);
        if (emptyRect(part)) continue;
        SDL_Rect sub = narrow(part.x, part.y, part.w, part.h);
        SDL_SetClipRect(screen, &sub);
        execSurf(screen, c, mode, r);
        alphaBox(screen, sub, 0, 0, 0, kBackdropShade);
    }
    SDL_SetClipRect(screen, &clip);
}

void execRect(SDL_Surface* screen, const DisplayCmd& c, BlendMode mode, const SDL_Rect& r) {
    Uint8 red = (c.value >> 24) & 255, green = (c.value >> 16) & 255, blue = (c.value >> 8) & 255;
    switch (mode) {
    case kMatte: {
        SDL_Rect fill = r;  // SDL_FillRect clips the rectangle it is given
        SDL_FillRect(screen, &fill, SDL_MapRGBA(screen->format, red, green, blue, c.opacity));
        break;
    }
    case kAlpha:
        alphaBox(screen, r, red, green, blue, c.opacity);
        break;
    default:
        blend::fillRect(mode, screen, r, c.value);
        break;
    }
}

// Equality rejects no mode as well as several: kMatte | kAlpha is 24 and matches nothing.
bool singleMode(std::int32_t mode) {
    return mode == kMatte || mode == kAlpha || mode == kAdditive || mode == kMultiply || mode == kDodge;
}

void execCommand(SDL_Surface* screen, const DisplayCmd& c) {
    const BlendMode mode = static_cast<BlendMode>(c.kind & 0xF8);
    if (!singleMode(mode)) return;
    const SDL_Rect r = narrow(c.x, c.y, c.w, c.h);
    switch (c.kind & 7) {
    case kSurf:
        if (c.kind & kBackdrop)
            execBackdrop(screen, c, mode, r);
        else
            execSurf(screen, c, mode, r);
        break;
    case kIm:
        if (c.image && c.image->surface) blend::maskTint(c.image->surface, screen, r, c.value, c.opacity);
        break;
    case kRect:
        execRect(screen, c, mode, r);
        break;
    default:
        break;
    }
}

}  // namespace

void DisplayList::exec(SDL_Surface* screen) {
    if (!screen) return;
    for (const Rect& q : impl->execRects) {
        SDL_Rect clip = narrow(q.x, q.y, q.w, q.h);
        SDL_SetClipRect(screen, &clip);
        // Every command is replayed for each rectangle, in submission order, so layers stack as
        // before; the clip limits what changes.
        for (const DisplayCmd* c : current) execCommand(screen, *c);
    }
}

// ---------------------------------------------------------------- Frames

void DisplayList::endFrame() {
    Impl& m = *impl;
    for (Tile& t : m.tiles) {
        t.previous.swap(t.current);
        t.current.clear();
    }
    m.updates.clear();
    m.execRects.clear();
    releaseAll(m.previous);
    m.previous.swap(current);
    ++frames;
}

// With empty previous lists, a tile that receives a command next frame compares as changed, while
// one that receives none stays clean.
void DisplayList::invalidate() {
    Impl& m = *impl;
    m.updates.clear();
    m.execRects.clear();
    for (Tile& t : m.tiles) {
        t.previous.clear();
        t.current.clear();
    }
    releaseAll(current);
    releaseAll(m.previous);
}

void DisplayList::init(int width, int height, int n) {
    invalidate();
    Impl& m = *impl;
    m.n = n;
    m.tiles.assign(static_cast<std::size_t>(n) * n, Tile());
    const int tw = width / n, th = height / n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int w = c == n - 1 ? width - c * tw : tw, h = r == n - 1 ? height - r * th : th;
            m.tiles[r * n + c].r = Rect(c * tw, r * th, w, h);
        }
}

DisplayList& displayList() {
    static DisplayList* list = new DisplayList();  // lives until exit
    return *list;
}
