// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite of one pencil mark; always opaque. It stands at its digit's
// place in its cell, its soft highlight, if it has one, under it.
#pragma once

#include "sprites/sprite.h"
#include "boardview/board_pooled.h"

class PencilDigit : public Sprite, public BoardPooled {
public:
    PencilDigit(Image* image, int x, int y, int value);

    // The highlight under the mark, then the mark.
    void draw() override;

    int value;              // 1..9
    Image* glow = nullptr;  // the highlight under it, or none; owned by the image cache
};
