// The play screen: the board, its buttons, the clock and the solved dialog.
#pragma once

#include "app/tde.h"

class PlayScreen : public TDE {
public:
};

// The one screen, built on first use and kept until exit.
PlayScreen& playScreen();
