// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/text_style.h"

TextStyle& menuFont() {
    static TextStyle* style = new TextStyle;
    return *style;
}
