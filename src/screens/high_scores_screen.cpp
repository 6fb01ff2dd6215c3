#include "screens/high_scores_screen.h"

HighScoresScreen& highScoresScreen() {
    static HighScoresScreen* screen = new HighScoresScreen();  // lives until exit
    return *screen;
}
