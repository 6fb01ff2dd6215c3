// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardview/pencil_digit.h"

#include "render/display_list.h"
#include "render/image_cache.h"

// Draws a pencil mark over its optional glow, which is submitted first to lie beneath and skipped
// while its image is not loaded.
PencilDigit::PencilDigit(Image* image, int x, int y, int value) : Sprite(image, x, y), value(value) {}

void PencilDigit::draw() {
    if (glow && glow->isLoaded())
        displayList().submit(makeCmd(Rect(x, y, glow->width(), glow->height()), kSurf, kAlpha, glow, 255, 255));
    Sprite::draw();
}
