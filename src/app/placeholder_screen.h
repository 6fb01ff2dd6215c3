// A plain screen that stands in for the splash screen until the real
// screens exist: an evening-blue picture that quits on Escape.
#pragma once

#include "app/tde.h"

class PlaceholderScreen : public TDE {
public:
    void draw(SDL_Surface* surface) override;
    bool handleEvent(const SDL_Event* event) override;
};

PlaceholderScreen& placeholderScreen();
