// SPDX-License-Identifier: GPL-3.0-or-later
// Text measured and cut into lines before any glyph picture is loaded:
// every character, one byte or several, takes the room of an 'n'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/glyph_font.h"
#include "screens/text_wrap.h"

namespace {

TEST(TextWrap, ALetterBeyondAsciiTakesTheRoomOfOneLetter) {
    const GlyphFont font;  // no glyph loaded
    EXPECT_EQ(textWidth(font, 1.0f, "Gr\xC3\xBC\xC3\x9F" "e"), textWidth(font, 1.0f, "Gruse"));
    EXPECT_EQ(textWidth(font, 0.5f, "\xE2\x80\x99"), textWidth(font, 0.5f, "n"));
    const int five = textWidth(font, 1.0f, "nnnnn");
    const std::vector<std::string> lines = wrapText(font, 1.0f, "f\xC3\xBC\x6E\x66 \xC3\xA9t\xC3\xA9s", five);
    EXPECT_EQ(lines, (std::vector<std::string>{"f\xC3\xBCnf", "\xC3\xA9t\xC3\xA9s"}));
}

}  // namespace
