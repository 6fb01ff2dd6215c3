// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardview/normal_digit.h"

// Fades a cell's digit in without a wait; a fadeMs of 0 shows it at once.
NormalDigit::NormalDigit(Image* image, int x, int y, int digit, std::uint32_t fadeMs)
    : FadeInSprite(image, x, y), digit(digit) {
    delay = 0;
    duration = fadeMs;
}
