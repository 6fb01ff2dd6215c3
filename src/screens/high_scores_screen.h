// The hall of fame screen: the ten fastest solved puzzles.
#pragma once

#include "app/tde.h"

class HighScoresScreen : public MenuTDE {
public:
};

// The one screen, built on first use and kept until exit.
HighScoresScreen& highScoresScreen();
