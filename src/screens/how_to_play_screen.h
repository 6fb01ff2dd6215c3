// The how-to-play screen with the rules and the show-before-each-game box.
#pragma once

#include "app/tde.h"

class HowToPlayScreen : public MenuTDE {
public:
};

// The one screen, built on first use and kept until exit.
HowToPlayScreen& howToPlayScreen();
