// Minimal recording display list: keeps the commands of the frame and fills
// rectangles; the tile compositor replaces it.
#include "render/display_list.h"

#include "render/screen_map.h"

struct DisplayList::Impl {
    std::vector<SDL_Rect> rects;
    int width = 0, height = 0;
};

DisplayCmd makeSurfCmd(Image* image, Point p, std::uint32_t value, std::uint8_t opacity) {
    DisplayCmd c;
    c.kind = kSurf | kAlpha;
    c.image = image;
    c.x = p.x;
    c.y = p.y;
    c.value = value;
    c.opacity = opacity;
    return c;
}

DisplayCmd makeCmd(const Rect& rect, std::int32_t type, std::int32_t mode, Image* image,
                   std::uint32_t value, std::uint8_t opacity) {
    DisplayCmd c;
    c.kind = type | mode;
    c.image = image;
    c.x = rect.x;
    c.y = rect.y;
    c.w = rect.w;
    c.h = rect.h;
    c.value = value;
    c.opacity = opacity;
    return c;
}

DisplayList::DisplayList() : impl(new Impl) {}
DisplayList::~DisplayList() {
    invalidate();
    delete impl;
}

void DisplayList::init(int width, int height, int n) {
    (void)n;
    invalidate();
    impl->width = width;
    impl->height = height;
}

void DisplayList::invalidate() {
    for (DisplayCmd* c : current) delete c;
    current.clear();
    impl->rects.clear();
}

void DisplayList::submit(const DisplayCmd& cmd) {
    DisplayCmd* c = new DisplayCmd(cmd);
    Rect r = screenMap().toPhysical(Rect(c->x, c->y, c->w, c->h));
    c->x = r.x;
    c->y = r.y;
    c->w = r.w;
    c->h = r.h;
    current.push_back(c);
}

void DisplayList::recalc() {
    impl->rects.clear();
    if (!current.empty())
        impl->rects.push_back(SDL_Rect{0, 0, static_cast<Uint16>(impl->width), static_cast<Uint16>(impl->height)});
}

void DisplayList::exec(SDL_Surface* screen) {
    for (DisplayCmd* c : current) {
        if ((c->kind & 7) != kRect) continue;
        SDL_Rect r{static_cast<Sint16>(c->x), static_cast<Sint16>(c->y), static_cast<Uint16>(c->w),
                   static_cast<Uint16>(c->h)};
        Uint8 scaleBy = c->opacity;
        Uint32 colour = SDL_MapRGB(screen->format, ((c->value >> 24) & 255) * scaleBy / 255,
                                   ((c->value >> 16) & 255) * scaleBy / 255, ((c->value >> 8) & 255) * scaleBy / 255);
        SDL_FillRect(screen, &r, colour);
    }
}

int DisplayList::updateRects(SDL_Rect** rects) {
    *rects = impl->rects.data();
    return static_cast<int>(impl->rects.size());
}

void DisplayList::endFrame() { invalidate(); }

DisplayList& displayList() {
    static DisplayList* list = new DisplayList();  // lives until exit
    return *list;
}
