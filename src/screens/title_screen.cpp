#include "screens/title_screen.h"

TitleScreen& titleScreen() {
    static TitleScreen* screen = new TitleScreen();  // lives until exit
    return *screen;
}
