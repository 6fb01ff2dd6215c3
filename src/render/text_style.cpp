#include "render/text_style.h"

TextStyle& menuFont() {
    static TextStyle* style = new TextStyle;
    return *style;
}
