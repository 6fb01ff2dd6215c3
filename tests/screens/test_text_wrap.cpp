// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/text_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/text_run.h"

namespace {

const std::string kHint =
    "Only one cell of row 4 can hold a 7: the others see a 7 in their row, column or box, "
    "so the 7 goes there.";

// Wrapping measures with textWidth while a drawn run has its own advance; if the two differed, a
// line judged to fit could run past its box. Accented, Greek and Cyrillic letters are included.
TEST(TextWrap, WidthsAreTheRunsAdvances) {
    for (const char* t : {"Zoë Núñez", "Ωμέγα", "Жанна", "O'Brien & Co."}) {
        EXPECT_EQ(textAdvance(menuFont(), 0.75f, t), textWidth(menuFont(), 0.75f, t)) << t;
        EXPECT_GT(textWidth(menuFont(), 1.0f, t), textWidth(menuFont(), 0.6f, t)) << t;
    }
}

TEST(TextWrap, LinesFitTheWidthAndKeepEveryWordInOrder) {
    for (int width : {980, 600, 300}) {
        const std::vector<std::string> lines = wrapText(menuFont(), 0.75f, kHint, width);
        ASSERT_FALSE(lines.empty());
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_LE(textWidth(menuFont(), 0.75f, line), width) << line;
            EXPECT_NE(' ', line.front());
            EXPECT_NE(' ', line.back());
            joined += (joined.empty() ? "" : " ") + line;
        }
        // Joining the lines with single spaces must give the sentence back, which rules out lost,
        // doubled or reordered words.
        EXPECT_EQ(kHint, joined) << width;
        // Each line but the last is full: its next word would not have fitted.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            // A line of one word has no space; find then gives npos and substr takes the whole
            // line.
            const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
            EXPECT_GT(textWidth(menuFont(), 0.75f, lines[i] + " " + next), width) << lines[i];
        }
    }
    EXPECT_EQ(2u, wrapText(menuFont(), 0.75f, kHint, 980).size());
    // That is at least four lines at 300 px.
    EXPECT_LT(3u, wrapText(menuFont(), 0.75f, kHint, 300).size());
}

// The long word is neither split nor dropped, so a returned line may be wider than the asked
// width. Text of spaces alone gives no lines at all, so a caller can't count on a first one.
TEST(TextWrap, AWordWiderThanTheBoxStandsAlone) {
    const std::vector<std::string> lines = wrapText(menuFont(), 1.0f, "a Αντιδιαμετρικός b", 60);
    EXPECT_EQ((std::vector<std::string>{"a", "Αντιδιαμετρικός", "b"}), lines);
    EXPECT_TRUE(wrapText(menuFont(), 1.0f, "   ", 60).empty());
}

}  // namespace
