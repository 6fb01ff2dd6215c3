#include "screens/splash_screen.h"

SplashScreen& splashScreen() {
    static SplashScreen* screen = new SplashScreen();  // lives until exit
    return *screen;
}
