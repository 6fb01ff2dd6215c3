// SPDX-License-Identifier: GPL-3.0-or-later
// Text laid out on lines of a width: words kept whole, measured in a text
// style at a scale.
#pragma once

#include <string>
#include <vector>

#include "render/text_style.h"

// The width `text` takes in `style` at `scale`, in logical pixels.
int textWidth(const TextStyle& style, float scale, const std::string& text);
// The words of `text` on lines no wider than maxWidth (a longer word stands alone).
std::vector<std::string> wrapText(const TextStyle& style, float scale, const std::string& text, int maxWidth);
