// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the whole pictures drawn over them: each screen and dialog
// draws its picture's captions in the language in use, every catalogue's
// captions stay in their boxes, and the how-to-play page lays out every
// section of every catalogue in its column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/translate.h"
#include "render/text_run.h"
#include "screens/caption_look.h"
#include "screens/how_to_play_page.h"
#include "screens/menu_test_support.h"
#include "screens/text_wrap.h"

using namespace menutest;

namespace {

const char* const kLanguages[] = {"", "de", "fr", "es"};

void use(const char* language) { ASSERT_TRUE(useCatalogue(language, VELMORA_LOCALE_BUILD_DIR)); }

bool wholePicture(const Caption& c) {
    const std::string path = c.picture;
    return path.size() > 4 && path.find('.', path.size() - 4) != std::string::npos;
}

// The texts of the lines whose painted runs were submitted this frame.
std::vector<std::string> drawnTexts(PictureWords& words) {
    std::vector<Image*> drawn;
    for (const DisplayCmd& c : sdltest::frameCommands()) drawn.push_back(c.image);
    std::vector<std::string> out;
    for (const auto& line : words.lines()) {
        Image* run = textRuns().run(*line->font, line->unitScale() ? 1.0f : line->scale, line->text).image;
        if (std::find(drawn.begin(), drawn.end(), run) != drawn.end()) out.push_back(line->text);
    }
    return out;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) all += t + " ";
    return all;
}

class PictureWordsTest : public MenuScreenTest {
protected:
    void TearDown() override {
        useCatalogue("", "");
        MenuScreenTest::TearDown();
    }
};

struct Shown {
    const char* name;
    const char* picture;
    std::function<PictureWords&()> show;  // puts it on view and returns its words
    std::function<void()> draw;
};

const Shown kShown[] = {
    {"hall of fame", ".i/menu/highscores_bg.jpg",
     [] () -> PictureWords& { pushScreen(&highScoresScreen()); return highScoresScreen().words; },
     [] { highScoresScreen().draw(); }},
    {"how to play", ".i/menu/howtoplay_bg.jpg",
     [] () -> PictureWords& { pushScreen(&howToPlayScreen()); return howToPlayScreen().words; },
     [] { howToPlayScreen().draw(); }},
    {"quit question", ".i/menu/popup_quit_bg.png",
     [] () -> PictureWords& { mainMenuScreen().quitDialog.open(); return mainMenuScreen().quitDialog.words; },
     [] { mainMenuScreen().quitDialog.draw(); }},
};

TEST_F(PictureWordsTest, ScreensAndDialogsDrawTheirPicturesWordsInTheLanguageInUse) {
    for (const Shown& s : kShown) {
        PictureWords& words = s.show();
        for (const char* language : {"de", ""}) {
            use(language);
            sdltest::startFrame();
            s.draw();
            const std::string drawn = joined(drawnTexts(words));
            for (const Caption* c : captionsOf(s.picture)) {
                // A caption wrapped onto lines reads the same joined up.
                EXPECT_NE(drawn.find(std::string(tr(c->words)) + " "), std::string::npos)
                    << s.name << " [" << language << "] \"" << tr(c->words) << "\" not drawn in: " << drawn;
            }
        }
        clearScreens();
    }
}

TEST_F(PictureWordsTest, WordsFollowThePictureTheirSpriteShows) {
    Sprite panel(imageCache().getLazy(".i/menu/popup_quit_bg.png"), 120, 162);
    PictureWords words(&panel);
    ASSERT_EQ(words.lines().size(), captionsOf(".i/menu/popup_quit_bg.png").size());
    const int y = words.lines()[0]->y;
    panel.y += 50;
    EXPECT_EQ(words.lines()[0]->y, y + 50);
    panel.image = imageCache().getLazy(".i/menu/popup_typename_bg.png");
    ASSERT_EQ(words.lines().size(), 1u);
    EXPECT_EQ(words.lines()[0]->text, "Please type your name");
}

// Every caption of a whole picture, in every catalogue, laid out as the
// game draws it: on no more lines than its box has, each no wider than the
// box, shrunk by no more than a caption may be.
TEST_F(PictureWordsTest, EveryCatalogueKeepsTheCaptionsInTheirBoxes) {
    for (const char* language : kLanguages) {
        use(language);
        for (const Caption& c : captions()) {
            if (!wholePicture(c)) continue;
            const std::vector<WordsLine> lines = layOutCaption(c, Point(0, 0));
            ASSERT_FALSE(lines.empty()) << c.words;
            EXPECT_LE(static_cast<int>(lines.size()), c.lines) << "[" << language << "] " << tr(c.words);
            for (const WordsLine& line : lines) {
                EXPECT_GE(line.scale, kSmallestCaptionShare - 0.006f) << "[" << language << "] " << line.text;
                EXPECT_LE(textWidth(*line.style, line.scale, line.text), c.box.w)
                    << "[" << language << "] " << c.picture << ": \"" << line.text << "\"";
            }
        }
    }
}

TEST_F(PictureWordsTest, CaptionsStandInTheirBoxesAsAligned) {
    use("");
    for (const Caption& c : captions()) {
        if (!wholePicture(c) || c.lines != 1) continue;
        const WordsLine line = layOutCaption(c, Point(100, 40)).front();
        const int width = textWidth(*line.style, line.scale, line.text);
        const int inset = static_cast<int>(std::lround(line.style->margin * line.scale));
        // where the letters start, as the text sprite places them
        const int left = line.alignment == TextSprite::kAlignCentre  ? line.at.x - width / 2
                         : line.alignment == TextSprite::kAlignRight ? line.at.x - width + inset
                                                                     : line.at.x + inset;
        EXPECT_GE(left, 100 + c.box.x - 1) << c.words;
        EXPECT_LE(left + width, 100 + c.box.x + c.box.w + 1) << c.words;
        // the middle of the face at the middle of the box
        const float middle = static_cast<float>(line.at.y) + line.style->baseline * line.scale -
                             textMiddle(*line.style, line.scale);
        EXPECT_NEAR(middle, 40 + c.box.y + c.box.h / 2.0f, 1.0f) << c.words;
    }
}

TEST_F(PictureWordsTest, TheHowToPlayPageLaysOutEverySectionInItsColumn) {
    const HowToPlayColumn& column = howToPlayColumn();
    for (const char* language : kLanguages) {
        use(language);
        const HowToPlayPage page = layOutHowToPlay();
        EXPECT_GE(page.share, kSmallestCaptionShare - 0.006f) << language;
        EXPECT_LE(page.bottom, column.box.y + column.box.h) << language;
        std::string text;
        for (const WordsLine& line : page.lines) {
            EXPECT_LE(textWidth(*line.style, line.scale, line.text), column.box.w) << "[" << language << "] " << line.text;
            EXPECT_GE(line.at.y, column.box.y - 20) << line.text;
            text += line.text + " ";
        }
        std::string expected;
        for (const HowToPlaySection& s : howToPlaySections())
            expected += std::string(tr(s.heading)) + " " + tr(s.text) + " ";
        EXPECT_EQ(text, expected) << language;
    }
}

}  // namespace
