#include "screens/choose_player_screen.h"

ChoosePlayerScreen& choosePlayerScreen() {
    static ChoosePlayerScreen* screen = new ChoosePlayerScreen();  // lives until exit
    return *screen;
}
