#include "screens/new_player_screen.h"

NewPlayerScreen& newPlayerScreen() {
    static NewPlayerScreen* screen = new NewPlayerScreen();  // lives until exit
    return *screen;
}
