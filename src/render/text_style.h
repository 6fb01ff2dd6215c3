// SPDX-License-Identifier: GPL-3.0-or-later
// How a text is lettered: the face and its size on the logical screen, and
// the paint around it (the look of the game's pictures: a fill that runs
// from cream to gold downwards, a thin dark rim, a soft shadow below and,
// on a lit button's caption, a glow around it).
// Sizes are logical pixels at a text scale of 1; a run is painted at them
// times the text's scale times the window's scale.
#pragma once

#include <cstdint>

#include "render/font_face.h"

struct TextStyle {
    Typeface face = Typeface::Round;
    float em = 27.0f;          // the face's size
    float lineHeight = 36.0f;  // the height of a run's picture
    float baseline = 27.0f;    // from the picture's top
    float margin = 3.0f;       // room left and right of the text for the rim and shadow
    std::uint32_t fillTop = 0xFFFAECFFu;     // 0xRRGGBBAA at the top of the letters
    std::uint32_t fillBottom = 0xF4D69CFFu;  // ... and at the baseline
    float rim = 1.25f;                       // the dark rim's width; 0 draws none
    std::uint32_t rimColour = 0x1C1428E6u;
    float shadowBlur = 1.5f;  // the shadow's softness (Gaussian sigma)
    float shadowDrop = 1.0f;  // how far below the letters it falls
    std::uint32_t shadowColour = 0x000000C8u;
    // A halo around the letters, under the shadow, drawn when both its
    // softness (Gaussian sigma) and its colour's alpha are above 0; keep
    // `margin` and the line's room above and below for it.
    float glowBlur = 0.0f;
    std::uint32_t glowColour = 0x0u;
};

// The lettering of names, labels and short lines: Comfortaa Bold, as the
// pictures' captions.
TextStyle& menuFont();
// The lettering of sentences (the hints): Open Sans Semibold, as the
// how-to-play pages, painted as menuFont.
TextStyle& sentenceFont();
