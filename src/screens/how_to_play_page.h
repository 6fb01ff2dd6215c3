// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the how-to-play page laid out in its column: each section's
// heading, then its paragraph wrapped at the column's width, translated.
// Where a language's page runs longer than the column, the paragraphs are
// set smaller (their lines closer with them) until it fits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/tde.h"
#include "screens/picture_words.h"

struct HowToPlayPage {
    std::vector<WordsLine> lines;  // headings and paragraph lines, top to bottom
    float share = 1.0f;            // the paragraphs' size against their own
    int bottom = 0;                // where the last section ends
};

HowToPlayPage layOutHowToPlay();

// Draws the page's lines, laid out again when the language changed.
class HowToPlayText : public TDE {
public:
    void draw() override;
    // The sprites for the language in use.
    const std::vector<std::unique_ptr<TextSprite>>& lines();

private:
    std::string laidFor;
    bool laid = false;
    std::vector<std::unique_ptr<TextSprite>> sprites;
};
