// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/text_style.h"

// Hands out two shared styles, each built on the first call and never freed; sentenceFont keeps
// TextStyle's defaults except for face and size.
TextStyle& menuFont() {
    static TextStyle* style = new TextStyle;
    return *style;
}

TextStyle& sentenceFont() {
    static TextStyle* style = [] {
        TextStyle* s = new TextStyle;
        s->face = Typeface::Sans;
        s->em = 26.0f;  // the x-height of Comfortaa at 27
        return s;
    }();
    return *style;
}
