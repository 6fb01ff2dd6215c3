/*
 * Submits a full 1024x768 rectangle with a smaller one over it, and pops the top screen on Escape;
 * other events go to TDE.
 */
#include "app/placeholder_screen.h"

#include "app/screen_stack.h"
#include "render/display_list.h"

void PlaceholderScreen::draw(SDL_Surface*) {
    displayList().submit(makeCmd(Rect(0, 0, 1024, 768), kRect, kMatte, nullptr, 0x1E2A44FFu, 255));
    // Centred: (1024 - 400) / 2 = 312 and (768 - 100) / 2 = 334.
    displayList().submit(makeCmd(Rect(312, 334, 400, 100), kRect, kMatte, nullptr, 0xE8C07AFFu, 255));
}

bool PlaceholderScreen::handleEvent(const SDL_Event* event) {
    if (event && event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_ESCAPE) {
        popScreen();
        return true;
    }
    return TDE::handleEvent(event);
}

PlaceholderScreen& placeholderScreen() {
    static PlaceholderScreen* screen = new PlaceholderScreen();  // lives until exit
    return *screen;
}
