#include "screens/choose_game_screen.h"

ChooseGameScreen& chooseGameScreen() {
    static ChooseGameScreen* screen = new ChooseGameScreen();  // lives until exit
    return *screen;
}
