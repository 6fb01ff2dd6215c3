// SPDX-License-Identifier: GPL-3.0-or-later
// Every catalogue's words in the boxes the game sets them in, at 1x, laid
// out by the game's own text layout with the faces the game draws them in:
// a translation that runs past its box (or onto more lines than the box
// has) fails here, with its language and its words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/translate.h"
#include "playerdata/difficulty.h"
#include "render/text_style.h"
#include "screens/captions.h"
#include "screens/play_controls.h"
#include "screens/text_boxes.h"
#include "screens/text_wrap.h"
#include "sdl_test_support.h"
#include "sprites/text_sprite.h"
#include "sudoku/hint_positions.h"
#include "sudoku/hint_session.h"
#include "sudoku/solver.h"

namespace {

const char* const kLanguages[] = {"", "de", "fr", "es"};
// A caption may be set smaller than its size down to this share of it, as
// the pictures' painter shrinks a caption to its box.
constexpr float kSmallestShare = 0.8f;
// The longest name a player can type (14 characters), of ordinary letters.
const char* const kLongName = "Marie-Christin";

// Each test in the languages in turn; English again afterwards.
class TranslationFit : public testing::Test {
protected:
    void TearDown() override { useCatalogue("", ""); }

    static void use(const char* language) { ASSERT_TRUE(useCatalogue(language, VELMORA_LOCALE_BUILD_DIR)); }

    // The width of one line as the text sprite that draws it lays it out.
    static int lineWidth(const std::string& line, float scale, TextStyle& style = menuFont()) {
        TextSprite sprite(&style, 0, 0);
        sprite.text = line;
        sprite.scale = scale;
        return sprite.layoutWidth();
    }

    // The lines `text` takes at `scale` within `width`; none when a line
    // (a single long word) runs past it.
    static std::vector<std::string> lay(const std::string& text, float scale, int width,
                                        TextStyle& style = menuFont()) {
        const std::vector<std::string> lines = wrapText(style, scale, text, width);
        for (const std::string& line : lines)
            if (lineWidth(line, scale, style) > width) return {};
        return lines;
    }

    static bool fits(const std::string& text, float scale, int width, int lines, TextStyle& style = menuFont()) {
        const std::vector<std::string> laid = lay(text, scale, width, style);
        return !laid.empty() && static_cast<int>(laid.size()) <= lines;
    }
};

TEST_F(TranslationFit, EveryCaptionStaysInItsBox) {
    for (const char* language : kLanguages) {
        use(language);
        for (const Caption& c : captions()) {
            const std::string words = tr(c.words);
            const float scale = static_cast<float>(c.px) / kGlyphFontPx;
            EXPECT_TRUE(fits(words, scale, c.box.w, c.lines) || fits(words, scale * kSmallestShare, c.box.w, c.lines))
                << "[" << language << "] " << c.picture << ": \"" << words << "\" is "
                << lineWidth(words, scale * kSmallestShare) << " wide at its smallest, its box " << c.box.w;
        }
    }
}

// The page's height with its paragraphs set at `share` of `scale` (their
// line steps shrinking with them), or -1 when a line runs past the column.
int pageHeight(const HowToPlayColumn& column, float scale, float share) {
    int height = 0;
    for (const HowToPlaySection& section : howToPlaySections()) {
        const std::vector<std::string> lines = wrapText(menuFont(), scale * share, tr(section.text), column.box.w);
        for (const std::string& line : lines)
            if (textWidth(menuFont(), scale * share, line) > column.box.w) return -1;
        height += column.headingStep + column.sectionGap +
                  static_cast<int>(static_cast<float>(lines.size() * column.lineStep) * share + 0.5f);
    }
    return height;
}

bool pageFits(const HowToPlayColumn& column, float scale, float share) {
    const int height = pageHeight(column, scale, share);
    return height >= 0 && height <= column.box.h;
}

// The page's paragraphs are painted today in a narrower face than the menu
// glyphs. Set in the glyphs, the English page fills the column at some
// size; each language must fit there, or smaller by no more than a caption
// may be.
TEST_F(TranslationFit, TheHowToPlayPageStaysInItsColumn) {
    const HowToPlayColumn& column = howToPlayColumn();
    const float headingScale = static_cast<float>(column.headingPx) / kGlyphFontPx;
    use("");
    float scale = static_cast<float>(column.textPx) / kGlyphFontPx;
    while (scale > 0.2f && !pageFits(column, scale, 1.0f)) scale -= 0.01f;
    for (const char* language : kLanguages) {
        use(language);
        for (const HowToPlaySection& section : howToPlaySections())
            EXPECT_TRUE(fits(tr(section.heading), headingScale, column.box.w, 1))
                << "[" << language << "] heading \"" << tr(section.heading) << "\"";
        EXPECT_TRUE(pageFits(column, scale, 1.0f) || pageFits(column, scale, kSmallestShare))
            << "[" << language << "] the page runs past the panel's foot: "
            << pageHeight(column, scale, kSmallestShare) << " high at its smallest, the column " << column.box.h;
    }
}

TEST_F(TranslationFit, TheTextsTheScreensWriteStayInTheirRoom) {
    for (const char* language : kLanguages) {
        use(language);
        const std::string welcome = formatText(tr("Welcome, {1}! If this is not you, click here."), {kLongName});
        EXPECT_LE(lineWidth(welcome, 1.0f), kWelcomeWidth) << "[" << language << "] " << welcome;
        for (unsigned long count : {1ul, 3ul, 12ul}) {
            const std::string solved =
                formatText(trn("Solved with {1} hint", "Solved with {1} hints", count), {std::to_string(count)});
            EXPECT_LE(lineWidth(solved, 1.0f), kSolvedLineWidth) << "[" << language << "] " << solved;
        }
        for (int d = 0; d < kDifficultyCount; ++d) {
            const std::string name = difficultyName(d);
            EXPECT_LE(lineWidth(name, 1.0f), kInfoTextWidth) << "[" << language << "] " << name;
            EXPECT_LE(lineWidth(name, 1.0f), kDifficultyColumnWidth) << "[" << language << "] " << name;
        }
    }
}

// Every press of a hint on a position of each technique, the words that
// offer to keep its marks added where the game adds them, on the lines
// under the board at their smaller size, in the sentences' face.
TEST_F(TranslationFit, EveryHintSentenceStaysOnTheLinesUnderTheBoard) {
    const HintLayout& small = kHintLayouts[1];
    for (const char* language : kLanguages) {
        use(language);
        for (const hint_positions::Position& position : hint_positions::kPositions) {
            sudoku::Grid board{}, solution{};
            ASSERT_TRUE(sudoku::fromString(position.board, board));
            ASSERT_EQ(sudoku::countSolutions(board, 2, &solution), 1);
            sudoku::HintSession session;
            for (int press = 0; press < 4; ++press) {
                session.press(board, solution, sudoku::RuledOut{}, 0);
                const std::string words = session.text() + " " + tr("Press M to keep the faint marks.");
                EXPECT_TRUE(fits(words, small.scale, kHintTextWidth, kHintLines[1], sentenceFont()))
                    << "[" << language << "] " << sudoku::techniqueName(position.technique) << ", press "
                    << press + 1 << ": " << words;
            }
        }
    }
}

}  // namespace
