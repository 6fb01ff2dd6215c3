// SPDX-License-Identifier: GPL-3.0-or-later
// The words that stand on the game's pictures: button captions, headings,
// the lines of the dialogs and the screens, the how-to-play page. Each is
// marked for translation with the picture it belongs to and the box its
// words must stay in, so that a picture painted without lettering gets its
// words drawn over it in the player's language (the whole pictures by
// PictureWords, in the look their painter in tools/pictures gives them).
#pragma once

#include <vector>

#include "core/geometry.h"

// Menu glyphs are Comfortaa Bold at this size: lettering of `px` pixels is
// the glyph font at scale px / kGlyphFontPx.
constexpr int kGlyphFontPx = 27;

// How a caption is lettered, after the painter of its picture.
enum class CaptionLook {
    Label,            // Comfortaa Bold, cream, a soft shadow
    LabelGold,        // ... gold
    LabelMuted,       // ... a muted lilac, the ends of the sliders
    LabelSoft,        // ... a pale lilac, a remark under the lines
    PanelCaption,     // Comfortaa Bold, gold, a small shadow: the play screen's panel
    Title,            // Comfortaa Bold, cream to gold, a dark glow and a shadow: a screen's title
    Heading,          // Comfortaa Bold, cream to gold, a shadow: a dialog's heading
    Line,             // Comfortaa Regular, pale, a shadow: a dialog's line
    Remark,           // Comfortaa Regular, gold: a dialog's small last line
    Celebration,      // Comfortaa Bold, cream to gold, a dark rim and glow: the puzzle-solved captions
    CelebrationRose,  // ... rose
    ButtonFace,       // Comfortaa Bold, gold, a dark rim: a caption on a button's plate
    Paragraph,        // Open Sans Regular, pale, a soft shadow: running text
    Prompt,           // Comfortaa Bold, cream to gold, a warm glow and a shadow: the title's prompts
};

enum class CaptionAlign { Centre, Left, Right };

struct Caption {
    const char* picture;  // the picture file, or a button's path stem for all its looks
    const char* words;    // English, marked with N_(): translate with tr()
    Rect box;             // where the words may stand, in the picture's pixels at 1x
    int px;               // the lettering's size at 1x
    int lines;            // the most lines the words may be wrapped onto at box.w
    CaptionLook look = CaptionLook::Label;
    CaptionAlign align = CaptionAlign::Centre;  // in the box; always centred between its top and foot
};

// The captions of one whole picture (its file path), in the table's order.
std::vector<const Caption*> captionsOf(const char* picture);

// Every caption of every picture, pictures in the order of the manifest.
const std::vector<Caption>& captions();

// The how-to-play page: sections of a heading and a paragraph, set one
// under the other in a column of the page's glass panel.
struct HowToPlaySection {
    const char* heading;  // marked with N_()
    const char* text;     // marked with N_(); wrapped at the column's width
};

struct HowToPlayColumn {
    Rect box;         // the column, in screen pixels at 1x: nothing may run below it
    int headingPx;    // the size of a heading's lettering
    int headingStep;  // how far down a heading moves the next line
    int textPx;       // the size of the paragraphs' lettering
    int lineStep;     // how far down each line of a paragraph moves the next
    int sectionGap;   // added after each section
};

const std::vector<HowToPlaySection>& howToPlaySections();
const HowToPlayColumn& howToPlayColumn();
