// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/text_wrap.h"

#include <sstream>

#include "render/text_run.h"

// Breaks text greedily: wrapText() adds words to a line until textWidth() finds the next one too
// wide.
int textWidth(const TextStyle& style, float scale, const std::string& text) { return textAdvance(style, scale, text); }

std::vector<std::string> wrapText(const TextStyle& style, float scale, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // A line's first word is taken unmeasured, so an overlong word never leaves an empty line
        // before it.
        if (!line.empty() && textWidth(style, scale, longer) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}
