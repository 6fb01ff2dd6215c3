// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/splash_screen.h"

#include "audio/music_ctl.h"
#include "render/display_list.h"
#include "render/image_cache.h"
#include "render/screen_map.h"
#include "screens/screen_stack.h"
#include "screens/title_screen.h"

namespace {

const Point kLogoPosition(312, 184);

}  // namespace

int logoOpacity(std::uint32_t total) {
    // Integer arithmetic rounds down: 500 ms gives 500 * 255 / 1000 = 127.
    if (total < 1000) return static_cast<int>(total * 255 / 1000);
    if (total < 2000) return 255;
    // The test keeps the unsigned subtraction from wrapping; at 2500 ms, 500 ms remain and the
    // result is 127 again.
    if (total < SplashScreen::kDuration) return static_cast<int>((SplashScreen::kDuration - total) * 255 / 1000);
    return -1;
}

void SplashScreen::load(ImageCache& cache) {
    logo.image = cache.getLoaded(kLogoPath);
    logo.setPositionPoint(kLogoPosition);
}

void SplashScreen::tick(std::uint32_t now, std::uint32_t dt) {
    // The title screen's pictures and sounds load while the logo shows, so
    // the title takes a click as soon as it has faded in.
    loadSlice(now, kLoadSliceMs, titleScreen().ticks);
    total += dt;
    if (total < kDuration) return;
    // The splash leaves first, so the title fades in from black on an empty stack.
    popScreen();
    switchScreen(&titleScreen());
}

void SplashScreen::draw() {
    const Rect whole = screenMap().logicalScreen();
    displayList().submit(makeCmd(whole, kRect, kAlpha, nullptr, 0x000000FFu, 255));
    const int opacity = logoOpacity(total);
    if (opacity < 0 || !logo.image || !logo.image->isLoaded()) return;
    displayList().submit(makeSurfCmd(logo.image, logo.getPosition(), 255, static_cast<std::uint8_t>(opacity)));
}

bool SplashScreen::handleEvent(const InputEvent&) { return false; }

void SplashScreen::onPopped() {
    imageCache().unload(logo.image);
    musicCtl().playMenuMusic();
}

SplashScreen& splashScreen() {
    static SplashScreen* screen = new SplashScreen();  // lives until exit
    return *screen;
}
