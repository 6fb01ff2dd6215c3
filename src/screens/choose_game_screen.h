// The difficulty selection screen.
#pragma once

#include "app/tde.h"

class ChooseGameScreen : public MenuTDE {
public:
};

// The one screen, built on first use and kept until exit.
ChooseGameScreen& chooseGameScreen();
