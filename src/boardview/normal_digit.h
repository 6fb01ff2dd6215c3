// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite of a cell's normal digit. It fades in over `fadeMs` (the givens
// of a new puzzle take a second; every other digit is shown at once).
#pragma once

#include <cstdint>

#include "sprites/fade_sprite.h"
#include "boardview/board_pooled.h"

class NormalDigit : public FadeInSprite, public BoardPooled {
public:
    NormalDigit(Image* image, int x, int y, int digit, std::uint32_t fadeMs);

    int digit;  // 1..9
};
