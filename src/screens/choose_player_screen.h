// The player selection screen: pick, create or delete one of five players.
#pragma once

#include "app/tde.h"

class ChoosePlayerScreen : public MenuTDE {
public:
};

// The one screen, built on first use and kept until exit.
ChoosePlayerScreen& choosePlayerScreen();
