// The sprite of one pencil mark; always opaque. It slides to a new place in
// its cell when a mark before it goes away.
#pragma once

#include "sprites/sprite.h"
#include "sudoku/board_pooled.h"

class PencilDigit : public Sprite, public BoardPooled {
public:
    PencilDigit(Image* image, int x, int y, int value);

    int value;  // 1..9
};
