// SPDX-License-Identifier: GPL-3.0-or-later
// Every button of the captions' table letters its words over its bare
// plates: translated, in its state's look, lowered with the pressed plate,
// inside its box.
#include "screens/button_captions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/translate.h"
#include "render/screen_map.h"
#include "render/text_run.h"
#include "screens/captions.h"
#include "sprites/button_pictures.h"
#include "sprites/fake_images.h"

namespace {

// Buttons are built from a stem, drawn once in a chosen state, and judged by the commands that one
// frame records: the plate first, the caption second. The expected caption is asked of textRuns()
// with the same style, share and words, so comparing image pointers shows that the button lettered
// exactly that run. All buttons stand at one fixed point, which is subtracted again wherever a
// caption is measured against its box. The language catalogue, the recorded frame and the fake
// images are shared between tests, so the fixture resets them after each.
const Point kAt(100, 200);

class ButtonCaptions : public testing::Test {
protected:
    void SetUp() override { screenMap().setPhysicalSize(1024, 768); }
    // The catalogue is put back so that a language chosen by one test does not reach the next. The
    // frame is restarted before the images are freed because recorded commands hold pointers to
    // them.
    void TearDown() override {
        useCatalogue("", "");
        sdltest::startFrame();
        fakeimages::freeAll();
    }

    // A button set up from `stem` as the screens do, its plates blank pictures.
    static void setUp(ButtonSprite& button, ImageCache& cache, const char* stem) {
        // This call must come before the loop: it fills in the caption and the real pictures, and
        // the loop then replaces each state's picture with a blank one of 400 by 100.
        setButtonPictures(button, cache, {stem, true, nullptr}, &ImageCache::getLazy);
        for (int s = 0; s < ButtonSprite::kStateCount; ++s) button.images[s] = fakeimages::make("plate", 400, 100);
        button.setPositionPoint(kAt);
    }

    // The commands the button draws in `state`.
    static std::vector<DisplayCmd> drawn(ButtonSprite& button, ButtonState state) {
        button.setState(state);
        // Restarting the frame drops the commands of earlier draws, so the returned list holds
        // this one draw and can be counted.
        sdltest::startFrame();
        button.draw();
        return sdltest::frameCommands();
    }
};

// A button's stem names no file: no extension after its last folder.
bool isStem(const std::string& picture) { return picture.find('.', picture.rfind('/')) == std::string::npos; }

TEST_F(ButtonCaptions, EveryButtonOfTheTableDrawsItsTranslatedWordsInsideItsBox) {
    int stems = 0, translated = 0;
    for (const char* language : {"", "de"}) {
        ASSERT_TRUE(useCatalogue(language, VELMORA_LOCALE_BUILD_DIR));
        for (const Caption& c : captions()) {
            if (!isStem(c.picture)) continue;
            ++stems;
            ImageCache cache;
            ButtonSprite button;
            setUp(button, cache, c.picture);
            const std::string words = tr(c.words);
            // The comparison adds 1 when the catalogue changed the words and 0 when it left them
            // alone.
            translated += words != c.words;
            EXPECT_EQ(words, button.caption.text) << c.picture;
            const std::vector<DisplayCmd> cmds = drawn(button, ButtonState::Up);
            ASSERT_EQ(2u, cmds.size()) << c.picture;
            const LetteredCaption& lettered = button.caption;
            // The run must be asked for with the share the button settled on, not a full one,
            // since a caption that was narrowed to fit has a different image.
            const TextRun& run = textRuns().run(captionStyle(lettered.look, ButtonState::Up, c.px), lettered.share,
                                                words);
            EXPECT_EQ(run.image, cmds[1].image) << c.picture;
            EXPECT_GE(lettered.share, kLeastShare) << c.picture;
            // The run's image begins `inset` pixels before its first letter. With a box starting
            // at 20 and an inset of 6, an image drawn at x 114 gives 114 + 6 - 100 = 20, just
            // inside.
            const int left = cmds[1].x + run.inset - kAt.x;
            EXPECT_GE(left, c.box.x) << "[" << language << "] " << words;
            EXPECT_LE(left + run.advance, c.box.x + c.box.w) << "[" << language << "] " << words;
        }
    }
    // Stems are counted once per language; this and the next check keep the loop from passing
    // because it met no buttons or no translations.
    EXPECT_GT(stems, 40);  // both languages
    EXPECT_GT(translated, 20);  // the German words were drawn, not the English
}

TEST_F(ButtonCaptions, TheCaptionTakesItsStatesLookAndSinksWithThePressedPlate) {
    ImageCache cache;
    ButtonSprite button;
    setUp(button, cache, ".i/menu/mainmenu");
    std::vector<DisplayCmd> byState[ButtonSprite::kStateCount];
    // The index doubles as the ButtonState: 0 is Up, 1 Over and 2 Down, which the position checks
    // below rely on.
    for (int s = 0; s < ButtonSprite::kStateCount; ++s) {
        byState[s] = drawn(button, static_cast<ButtonState>(s));
        ASSERT_EQ(2u, byState[s].size());
        const TextStyle& style = captionStyle(ButtonLook::Plate, static_cast<ButtonState>(s), 38);
        EXPECT_EQ(textRuns().run(style, button.caption.share, "Main menu").image, byState[s][1].image) << s;
    }
    const DisplayCmd& up = byState[0][1];
    const DisplayCmd& down = byState[2][1];
    EXPECT_EQ(Point(up.x, up.y + 2 * 1), Point(down.x, down.y));  // at 1x: 2 px lower
    EXPECT_EQ(up.y, byState[1][1].y);
    const TextStyle& upStyle = captionStyle(ButtonLook::Plate, ButtonState::Up, 38);
    const TextStyle& over = captionStyle(ButtonLook::Plate, ButtonState::Over, 38);
    const TextStyle& off = captionStyle(ButtonLook::Plate, ButtonState::Off, 38);
    // The low byte of a colour is read as its opacity, so a glow with 0 there does not show: the
    // caption glows under the pointer and not at rest.
    EXPECT_EQ(0u, upStyle.glowColour & 255u);
    EXPECT_NE(0u, over.glowColour & 255u);
    EXPECT_NE(upStyle.fillTop, over.fillTop);
    EXPECT_GT(upStyle.rim, 0.0f);
    EXPECT_EQ(0.0f, off.rim);
    EXPECT_LT(off.shadowColour & 255u, upStyle.shadowColour & 255u);
}

TEST_F(ButtonCaptions, ThePlayScreensIconButtonsAndTheLitPencilHaveTheirOwnLooks) {
    EXPECT_EQ(ButtonLook::Plate, captionForStem(".i/game/newpuzzle").look);
    EXPECT_EQ(ButtonLook::Tool, captionForStem(".i/game/undo").look);
    EXPECT_EQ(ButtonLook::Tool, captionForStem(".i/game/pencil").look);
    EXPECT_EQ(ButtonLook::ToolOn, captionForStem(".i/game/pencil_on").look);
    // A stem without a caption gives null words rather than an empty text.
    EXPECT_EQ(nullptr, captionForStem(".i/game/pad1").words);
    // Dark letters on the gold plate, without the light one's outline.
    const TextStyle& lit = captionStyle(ButtonLook::ToolOn, ButtonState::Up, 20);
    // The top byte is the colour's first channel; below 0x80 it is in the darker half.
    EXPECT_LT(lit.fillTop >> 24, 0x80u);
    EXPECT_EQ(0.0f, lit.rim);
}

}  // namespace
