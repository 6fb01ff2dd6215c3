// The main menu, the hub every menu screen returns to.
#pragma once

#include "app/tde.h"

class MainMenuScreen : public MenuTDE {
public:
};

// The one screen, built on first use and kept until exit.
MainMenuScreen& mainMenuScreen();
