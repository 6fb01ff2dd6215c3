// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/text_wrap.h"

#include <sstream>

#include "render/image_cache.h"

namespace {

const int kUnloadedGlyphWidth = 22;

}  // namespace

int textWidth(const GlyphFont& font, float scale, const std::string& text) {
    int width = 0;
    for (char c : text) {
        // A character beyond ASCII counts once, at its first byte.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
        if (c == ' ') {
            width += spaceAdvance(font);
            continue;
        }
        const Image* g = glyphFor(font, static_cast<unsigned char>(c));
        width += (glyphLoaded(g) ? g->width() : kUnloadedGlyphWidth) + font.spacing;
    }
    return static_cast<int>(static_cast<float>(width) * scale + 0.5f);
}

std::vector<std::string> wrapText(const GlyphFont& font, float scale, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && textWidth(font, scale, longer) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}
