#include "sudoku/play_screen.h"

PlayScreen& playScreen() {
    static PlayScreen* screen = new PlayScreen();  // lives until exit
    return *screen;
}
