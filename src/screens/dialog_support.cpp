// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/dialog_support.h"

#include "render/display_list.h"
#include "render/screen_map.h"

void drawDialogDimmer() {
    // The whole screen, whatever its physical size, in logical pixels.
    const Rect whole = screenMap().logicalScreen();
    displayList().submit(makeCmd(whole, kRect, kAlpha, nullptr, 0x000000FFu, kDimmerOpacity));
}

std::string playerNameFrom(const std::string& typed) {
    // Only trailing spaces go: " Ann  " gives last = 3 and returns " Ann".
    const std::size_t last = typed.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : typed.substr(0, last + 1);
}
