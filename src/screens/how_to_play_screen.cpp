#include "screens/how_to_play_screen.h"

HowToPlayScreen& howToPlayScreen() {
    static HowToPlayScreen* screen = new HowToPlayScreen();  // lives until exit
    return *screen;
}
