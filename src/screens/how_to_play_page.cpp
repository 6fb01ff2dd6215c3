// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/how_to_play_page.h"

#include <cmath>

#include "core/translate.h"
#include "render/text_run.h"
#include "screens/caption_look.h"
#include "screens/captions.h"
#include "screens/text_wrap.h"

namespace {

// A line of `style` at `scale` whose middle stands `centre` down the screen.
WordsLine lineAt(const TextStyle& style, float scale, const std::string& text, int x, float centre) {
    // The line keeps only the address of the style, so the style must outlive the line.
    WordsLine line;
    line.text = text;
    line.style = &style;
    line.scale = scale;
    line.alignment = TextSprite::kAlignLeft;
    line.at.x = x - static_cast<int>(std::lround(style.margin * scale));
    // Rounding happens here, once per line, from the exact centre; the caller's running position
    // is never rounded, so errors do not add up down the page.
    line.at.y = static_cast<int>(std::lround(centre + textMiddle(style, scale) - style.baseline * scale));
    return line;
}

// Lays out every section with the paragraphs at the given share of their size. Headings, the step
// under them and the gap between sections keep their full size; only the paragraph text and its
// line step shrink.
HowToPlayPage layOutAt(float share) {
    const HowToPlayColumn& column = howToPlayColumn();
    const TextStyle& heading = captionStyle(CaptionLook::LabelGold, column.headingPx);
    const TextStyle& text = captionStyle(CaptionLook::Paragraph, column.textPx);
    const float step = static_cast<float>(column.lineStep) * share;
    HowToPlayPage page;
    page.share = share;
    float y = static_cast<float>(column.box.y);
    for (const HowToPlaySection& section : howToPlaySections()) {
        // A heading's middle stands 14 pixels under its top, a line's half its step.
        page.lines.push_back(lineAt(heading, 1.0f, tr(section.heading), column.box.x, y + 14.0f));
        y += static_cast<float>(column.headingStep);
        // Wrapping is done at the reduced size, so a smaller share can also change where the lines
        // break.
        for (const std::string& line : wrapText(text, share, tr(section.text), column.box.w)) {
            page.lines.push_back(lineAt(text, share, line, column.box.x, y + 0.5f * step));
            y += step;
        }
        // The gap follows the last section too, so it counts towards the bottom that the fit test
        // compares.
        y += static_cast<float>(column.sectionGap);
    }
    page.bottom = static_cast<int>(std::ceil(y));
    return page;
}

}  // namespace

HowToPlayPage layOutHowToPlay() {
    const HowToPlayColumn& column = howToPlayColumn();
    HowToPlayPage page = layOutAt(1.0f);
    // Tries 0.99, 0.98 and so on, each a complete new layout, and stops at the first that fits.
    // The slack of 0.005 absorbs the float error of repeated subtraction, so the smallest share
    // itself is still tried. If even that is too long, its layout is returned and runs past the
    // column.
    for (float share = 0.99f; share >= kSmallestCaptionShare - 0.005f && page.bottom > column.box.y + column.box.h;
         share -= 0.01f)
        page = layOutAt(share);
    return page;
}

const std::vector<std::unique_ptr<TextSprite>>& HowToPlayText::lines() {
    // The flag covers the first call, before any language has been recorded.
    if (laid && laidFor == catalogueInUse()) return sprites;
    // Destroys the old sprites, so a sprite pointer kept from an earlier call does not survive a
    // change of language.
    sprites.clear();
    for (const WordsLine& line : layOutHowToPlay().lines) {
        auto sprite = std::make_unique<TextSprite>(line.style, line.at.x, line.at.y, line.alignment);
        sprite->text = line.text;
        sprite->scale = line.scale;
        sprites.push_back(std::move(sprite));
    }
    laidFor = catalogueInUse();
    laid = true;
    return sprites;
}

void HowToPlayText::draw() {
    for (const std::unique_ptr<TextSprite>& s : lines()) s->draw();
}
