// The title screen: loads the registered pictures and sounds, then waits for a click.
#pragma once

#include "app/tde.h"

class TitleScreen : public MenuTDE {
public:
};

// The one screen, built on first use and kept until exit.
TitleScreen& titleScreen();
