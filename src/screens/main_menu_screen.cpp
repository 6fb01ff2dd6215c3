#include "screens/main_menu_screen.h"

MainMenuScreen& mainMenuScreen() {
    static MainMenuScreen* screen = new MainMenuScreen();  // lives until exit
    return *screen;
}
