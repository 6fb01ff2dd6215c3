// The first screen: the logo fades in on black and out again.
#pragma once

#include "app/tde.h"

class SplashScreen : public MenuTDE {
public:
};

// The one screen, built on first use and kept until exit.
SplashScreen& splashScreen();
