#include "screens/options_screen.h"

OptionsScreen& optionsScreen() {
    static OptionsScreen* screen = new OptionsScreen();  // lives until exit
    return *screen;
}
