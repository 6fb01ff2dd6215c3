// The dirty-tile compositor.
//
//   Commands     - building draw commands
//   Recording    - submit and tile registration
//   Comparison   - recalc: dirty tiles, horizontal runs, vertical merge
//   Drawing      - exec and the execution of one command
//   Frames       - endFrame, invalidate, init
#include "render/display_list.h"

#include <SDL_gfxPrimitives.h>

#include "memory/small_block_pool.h"
#include "render/blend.h"
#include "render/image_cache.h"
#include "render/screen_map.h"

namespace {

// The command pointers are borrowed: one command sits in the list of each tile it touches, while
// DisplayList::current and Impl::previous own it.
struct Tile {
    Rect r;
    std::vector<DisplayCmd*> previous;
    std::vector<DisplayCmd*> current;
    bool dirty = false;
};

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

// Strict comparisons: touching a tile's edge from outside does not count. A
// command of zero width or height touches no tile, even inside one.
bool overlaps(const Rect& t, const DisplayCmd& c) {
    if (c.w == 0 || c.h == 0) return false;
    return t.x < c.x + c.w && c.x < t.x + t.w && t.y < c.y + c.h && c.y < t.y + t.h;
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

// Here previous owns last frame's commands, and runs and merged are scratch space for recalc. Each
// recalc replaces updates but appends to execRects, which endFrame and invalidate empty, so the
// two match when recalc runs once per frame.
struct DisplayList::Impl {
    int n = 0;
    std::vector<Tile> tiles;  // row by row, left to right
    std::vector<DisplayCmd*> previous;
    std::vector<Rect> runs;
    std::vector<Rect> merged;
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

void DisplayList::submit(const DisplayCmd& cmd) {
    DisplayCmd* c = poolNew<DisplayCmd>(cmd);
    // Tiles are in physical pixels, so the mapping has to come before the overlap test.
    Rect r = screenMap().toPhysical(Rect(c->x, c->y, c->w, c->h));
    c->x = r.x;
    c->y = r.y;
    c->w = r.w;
    c->h = r.h;
    // A command that touches no tile is still kept here, so that endFrame can release it later.
    current.push_back(c);
    for (Tile& t : impl->tiles)
        if (overlaps(t.r, *c)) t.current.push_back(c);
}

// ---------------------------------------------------------------- Comparison

void DisplayList::recalc() {
    Impl& m = *impl;
    m.runs.clear();
    for (std::size_t i = 0; i < m.tiles.size(); ++i) {
        Tile& t = m.tiles[i];
        t.dirty = !sameCommands(t.previous, t.current);
        if (!t.dirty) continue;
        // A run must not wrap into the next row: with n = 4, tiles 3 and 4 are neighbours in the
        // vector but lie at opposite ends of the screen.
        bool rowStart = i % m.n == 0;
        // The left neighbour's flag was set earlier in this same pass, so the last run is the one
        // that ends at it.
        if (!rowStart && m.tiles[i - 1].dirty)
            m.runs.back().w += t.r.w;
        else
            m.runs.push_back(t.r);
    }
    m.merged.clear();
    for (const Rect& run : m.runs) {
        Rect* below = nullptr;
        for (Rect& q : m.merged) {
            // Only a run with the same x and width directly underneath is joined, so no clean tile
            // is included. With 100x50 tiles, (0,0,200,50) and (0,50,200,50) become (0,0,200,100),
            // while (0,50,100,50) would stay separate.
            if (q.x == run.x && q.w == run.w && q.y + q.h == run.y) {
                below = &q;
                break;
            }
        }
        if (below)
            below->h += run.h;
        else
            m.merged.push_back(run);
    }
    m.updates.clear();
    for (const Rect& q : m.merged) {
        m.updates.push_back(narrow(q.x, q.y, q.w, q.h));
        m.execRects.push_back(q);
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

void execRect(SDL_Surface* screen, const DisplayCmd& c, BlendMode mode, const SDL_Rect& r) {
    // The lowest byte is not used here: 0x336699FF gives 0x33, 0x66 and 0x99, and opacity comes
    // from the command.
    Uint8 red = (c.value >> 24) & 255, green = (c.value >> 16) & 255, blue = (c.value >> 8) & 255;
    switch (mode) {
    case kMatte: {
        SDL_Rect fill = r;  // SDL_FillRect clips the rectangle it is given
        SDL_FillRect(screen, &fill, SDL_MapRGBA(screen->format, red, green, blue, c.opacity));
        break;
    }
    case kAlpha:
        // boxRGBA takes inclusive corners: the last column and row are x + w - 1 and y + h - 1.
        if (r.w == 0 || r.h == 0) break;
        // For x = 10 and w = 5 the last column is 14.
        boxRGBA(screen, r.x, r.y, static_cast<Sint16>(r.x + r.w - 1), static_cast<Sint16>(r.y + r.h - 1), red, green,
                blue, c.opacity);
        break;
    default:
        // These modes receive the whole colour value, and the command's opacity plays no part.
        blend::fillRect(mode, screen, r, c.value);
        break;
    }
}

// Equality rejects no mode as well as several: kMatte | kAlpha is 24 and matches nothing.
bool singleMode(std::int32_t mode) {
    return mode == kMatte || mode == kAlpha || mode == kAdditive || mode == kMultiply || mode == kDodge;
}

void execCommand(SDL_Surface* screen, const DisplayCmd& c) {
    // A kind of kSurf | kAlpha is 17, which splits into mode 16 here and type 1 below.
    const BlendMode mode = static_cast<BlendMode>(c.kind & 0xF8);
    if (!singleMode(mode)) return;
    const SDL_Rect r = narrow(c.x, c.y, c.w, c.h);
    switch (c.kind & 7) {
    case kSurf:
        execSurf(screen, c, mode, r);
        break;
    case kIm:
        // The mode is not passed on, yet it must still have passed the singleMode test.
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
        // After the swap, current holds last frame's pointers; they are dropped before releaseAll
        // frees those commands below.
        t.previous.swap(t.current);
        t.current.clear();
    }
    m.updates.clear();
    m.execRects.clear();
    releaseAll(m.previous);
    // releaseAll left m.previous empty, so the swap also gives the next frame an empty list.
    m.previous.swap(current);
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
    // n must not be zero, and the tiles cover the whole surface only when n divides both sides:
    // 800x600 with n = 8 gives 100x75.
    const unsigned tw = static_cast<unsigned>(width) / n, th = static_cast<unsigned>(height) / n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m.tiles[r * n + c].r = Rect(c * tw, r * th, tw, th);
}

DisplayList& displayList() {
    static DisplayList* list = new DisplayList();  // lives until exit
    return *list;
}
