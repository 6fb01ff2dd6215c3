// The new-player screen of the very first run: asks for the first name.
#pragma once

#include "app/tde.h"

class NewPlayerScreen : public MenuTDE {
public:
};

// The one screen, built on first use and kept until exit.
NewPlayerScreen& newPlayerScreen();
