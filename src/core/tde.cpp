#include "core/tde.h"

AppState appStateFromBits(unsigned bits) {
    AppState s;
    s.active = (bits & SDL_APPACTIVE) != 0;
    s.inputFocus = (bits & SDL_APPINPUTFOCUS) != 0;
    s.mouseFocus = (bits & SDL_APPMOUSEFOCUS) != 0;
    return s;
}

bool isKeyPress(const SDL_Event* event, int sym) {
    return event && event->type == SDL_KEYDOWN && event->key.keysym.sym == sym;
}

void TDE::tick(std::uint32_t, std::uint32_t) {}
void TDE::draw() {}
std::uint32_t TDE::restTime() const { return 0; }

bool TDE::handleEvent(const SDL_Event* event) {
    if (!event) return true;
    if (event->type == SDL_QUIT) return false;
    if (isKeyPress(event, SDLK_ESCAPE)) return false;
    return true;
}

void TDE::load(ImageCache&) {}
void TDE::refresh() {}
void TDE::focusLost(AppState*) {}
void TDE::focusGained(AppState*) {}
void TDE::activated(AppState*) {}
void TDE::deactivated(AppState*) {}
void TDE::onPushed() {}
void TDE::onPopped() {}
void TDE::settleAt(const Point&) {}
