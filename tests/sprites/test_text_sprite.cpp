// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/text_sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utf8.h"
#include "input_test_support.h"
#include "render/image_cache.h"
#include "render/screen_map.h"
#include "render/text_run.h"
#include "sprites/fake_images.h"

namespace {

// Texts in the menu lettering (the installed Comfortaa) at scale 1.
class TextSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        screenMap().setPhysicalSize(1024, 768);
        sdltest::startFrame();
    }
    void TearDown() override {
        sdltest::startFrame();
        fakeimages::freeAll();
    }

    // (x, y, w, h) of every command of the frame.
    static std::vector<Rect> drawn(TextSprite& t) {
        sdltest::startFrame();
        t.draw();
        std::vector<Rect> out;
        for (const DisplayCmd& c : sdltest::frameCommands()) out.push_back(Rect(c.x, c.y, c.w, c.h));
        return out;
    }

    TextStyle& font = menuFont();
};

TEST_F(TextSpriteTest, ATextIsOneRunPlacedByItsAlignment) {
    const std::string words = "Zoë Núñez";
    const int advance = textAdvance(font, 1.0f, words);
    ASSERT_GT(advance, 80);
    const struct {
        std::int32_t alignment;
        int left, caret;
    } cases[] = {{TextSprite::kAlignLeft, 300, 300 + advance},
                 {TextSprite::kAlignRight, 300 - advance, 300 - advance},
                 {TextSprite::kAlignCentre, 300 - advance / 2 - 3, 300 - advance / 2 + advance}};
    for (const auto& c : cases) {
        TextSprite t(&font, 300, 40, c.alignment);
        t.text = words;
        const std::vector<Rect> r = drawn(t);
        ASSERT_EQ(1u, r.size()) << c.alignment;
        EXPECT_EQ(Point(c.left, 40), Point(r[0].x, r[0].y)) << c.alignment;
        // The picture holds the advance and the margins for the rim and shadow.
        EXPECT_EQ(advance + 6, r[0].w) << c.alignment;
        EXPECT_EQ(36, r[0].h) << c.alignment;
        EXPECT_EQ(c.caret, t.caret.x) << c.alignment;
        EXPECT_EQ(advance, t.layoutWidth());
    }
    sdltest::startFrame();
    TextSprite t(&font, 0, 0);
    t.text = words;
    t.draw();
    for (const DisplayCmd& c : sdltest::frameCommands()) {
        EXPECT_EQ(kSurf | kAlpha, c.kind);
        EXPECT_EQ(255u, c.value);
        EXPECT_EQ(255, c.opacity);
    }
}

TEST_F(TextSpriteTest, ScaleSizesTheRunAndItsAdvance) {
    TextSprite t(&font, 10, 20);
    t.text = "Difficult";
    const Rect natural = drawn(t)[0];
    t.scale = 1.0005f;  // counts as 1: natural size
    EXPECT_EQ(natural, drawn(t)[0]);
    t.scale = 0.5f;
    const Rect half = drawn(t)[0];
    EXPECT_EQ(18, half.h);
    EXPECT_NEAR(natural.w / 2, half.w, 4);
    EXPECT_EQ(t.layoutWidth(), textAdvance(font, 0.5f, t.text));
    EXPECT_EQ(10 + t.layoutWidth(), t.caret.x);
}

TEST_F(TextSpriteTest, ScaledRoundsHalvesUp) {
    TextSprite t;
    const struct {
        float scale;
        int v, expected;
    } cases[] = {{1.5f, 3, 5}, {1.5f, -3, -4}, {0.5f, 1, 1}, {0.5f, -1, 0}, {2.0f, 14, 28}, {1.0f, -6, -6}, {0.25f, 5, 1}};
    for (const auto& c : cases) {
        t.scale = c.scale;
        EXPECT_EQ(c.expected, t.scaled(c.v)) << c.scale << " x " << c.v;
    }
}

TEST_F(TextSpriteTest, NothingDrawnWithoutFontOrWithAnUnknownAlignment) {
    TextSprite t(nullptr, 0, 0);
    t.text = "ab";
    EXPECT_TRUE(drawn(t).empty());
    EXPECT_EQ(0, t.layoutWidth());
    t.font = &font;
    t.alignment = 3;
    t.caret.x = 77;
    EXPECT_TRUE(drawn(t).empty());
    EXPECT_EQ(77, t.caret.x);
}

TEST_F(TextSpriteTest, EditableFieldShowsTheBlinkingCaret) {
    TextSprite t(&font, 200, 300);
    t.caret.image = fakeimages::make("caret", 2, 24);
    t.caret.y = 322;
    t.setEditable(true);
    EXPECT_TRUE(t.isEditable());
    t.tick(0, 10);
    EXPECT_EQ((std::vector<Rect>{{200, 322, 2, 24}}), drawn(t));  // empty text: only the caret
    t.text = "a";
    const int a = textAdvance(font, 1.0f, "a");
    EXPECT_EQ((std::vector<Rect>{{200, 300, a + 6, 36}, {200 + a, 322, 2, 24}}), drawn(t));
    t.tick(0, 600);  // 610 ms: the caret is in its off-part
    EXPECT_EQ(1u, drawn(t).size());
    t.setEditable(false);
    t.tick(0, 400);
    EXPECT_EQ(1u, drawn(t).size());
}

using inputtest::keyDown;

// Key codes with no name of their own in Key: a modifier key pressed alone,
// and the first of the codes of a keyboard's national characters.
constexpr int kLeftShift = 304;
constexpr int kFirstNationalKey = 160;

// A key press that types `character` (what the keyboard's layout makes of it).
InputEvent typed(int key, std::uint32_t character) { return keyDown(key, 0, character); }

class TextEntryTest : public TextSpriteTest {
protected:
    // The field after one key press; `used` gets whether it took the key.
    std::string after(const std::string& before, const InputEvent& e, bool* used = nullptr) {
        TextSprite t(&font, 0, 0);
        t.setEditable(true);
        t.maxLength = 5;
        t.text = before;
        const bool took = t.handleEvent(e);
        if (used) *used = took;
        return t.text;
    }
};

TEST_F(TextEntryTest, KeysWithoutATranslation) {
    const struct {
        const char* before;
        int sym;
        bool used;
        const char* after;
    } cases[] = {
        {"", 'a', true, "a"},
        {"ab", '7', true, "ab7"},
        {"ab", Key::Keypad0 + 7, true, "ab7"},
        {"ab", Key::KeypadMinus, true, "ab-"},
        {"ab", Key::KeypadPlus, true, "ab"},
        {"ab", '.', true, "ab."},
        {"abcde", 'a', true, "abcde"},  // at the maximum length of 5
        {"", Key::Space, true, ""},        // never a leading space
        {"ab", Key::Space, true, "ab "},
        {"abcde", Key::Space, true, "abcde"},
        {"ab", Key::Backspace, true, "a"},
        {"ab", Key::Delete, true, "a"},
        {"", Key::Backspace, true, ""},
        {"", Key::Return, true, ""},
        {"ab", Key::Return, false, "ab"},
        {"ab", Key::KeypadEnter, false, "ab"},
        {"ab", kLeftShift, true, "ab"},
        {"ab", Key::Tab, true, "ab"},
    };
    for (const auto& c : cases) {
        bool used = false;
        EXPECT_EQ(c.after, after(c.before, keyDown(c.sym), &used)) << "'" << c.before << "' + " << c.sym;
        EXPECT_EQ(c.used, used) << "'" << c.before << "' + " << c.sym;
    }
}

// With unicode translation the field takes the character typed, not the
// key's symbol: capitals, shifted keys and letters of any script the faces
// draw, as the player typed them; the length counts characters.
TEST_F(TextEntryTest, TheTypedCharacterIsTakenWhenTheFacesDrawIt) {
    const struct {
        const char* what;
        const char* before;
        int sym;
        std::uint32_t unicode;
        const char* after;
    } cases[] = {
        {"shift+a", "ab", 'a', 'A', "abA"},
        {"shift+1 is !", "ab", '1', '!', "ab!"},
        {"shift+7 is &", "ab", '7', '&', "ab&"},
        {"an apostrophe", "O", '\'', '\'', "O'"},
        {"? on a layout where the key is /", "ab", '/', '?', "ab?"},
        {"e diaeresis", "Zo", 0xEB, 0xEB, "Zoë"},
        {"n tilde after four letters", "Núñe", Key::None, 0xF1, "Núñeñ"},
        {"a sixth character", "ÿéçàù", Key::None, 'x', "ÿéçàù"},
        {"Greek omega", "ab", Key::None, 0x3A9, "abΩ"},
        {"Cyrillic zhe", "ab", Key::None, 0x416, "abЖ"},
        {"a private-use character no face draws", "ab", Key::None, 0xE000, "ab"},
        {"a C1 control", "ab", Key::None, 0x85, "ab"},
        {"space", "ab", Key::Space, ' ', "ab "},
        {"backspace after a two-byte letter", "Zoë", Key::Backspace, 8, "Zo"},
        {"backspace after a Greek letter", "Ωμ", Key::Backspace, 8, "Ω"},
        {"return", "ab", Key::Return, 13, "ab"},
        {"keypad 7 with num lock", "ab", Key::Keypad0 + 7, '7', "ab7"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.after, after(c.before, typed(c.sym, c.unicode))) << c.what;
}

TEST_F(TextSpriteTest, EntryNeedsAnEditableFieldAKeyPressAndAFont) {
    TextSprite t;
    InputEvent a = keyDown('a');
    EXPECT_FALSE(t.handleEvent(a));
    EXPECT_EQ("", t.text);
    t.setEditable(true);
    EXPECT_FALSE(t.handleEvent(inputtest::keyUp('a')));
    EXPECT_FALSE(t.handleEvent(InputEvent()));
    // No font shows nothing, so nothing is typed; the key still counts as used.
    EXPECT_TRUE(t.handleEvent(a));
    EXPECT_EQ("", t.text);
    // No limit by default.
    t.font = &font;
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(t.handleEvent(a));
    EXPECT_EQ(std::string(40, 'a'), t.text);
}

TEST(KeyToChar, MapsAsciiAndTheKeypad) {
    const struct {
        int sym, ch;
    } cases[] = {{'a', 'a'},
                 {'z', 'z'},
                 {'0', '0'},
                 {'-', '-'},
                 {Key::Space, ' '},
                 {127, 127},
                 {Key::Keypad0, '0'},
                 {Key::Keypad9, '9'},
                 {Key::KeypadMinus, '-'},
                 {Key::KeypadPlus, 0},
                 {Key::KeypadPeriod, 0},
                 {Key::KeypadEnter, 0},
                 {Key::Up, 0},
                 {kFirstNationalKey, 0}};
    for (const auto& c : cases) EXPECT_EQ(c.ch, keyToChar(c.sym)) << c.sym;
}

}  // namespace

// The labels the play screen's info box shows: the ones too wide are shrunk
// to the box and stay centred on x; the others keep their natural size.
TEST_F(TextSpriteTest, FitTextShrinksATooWideLabelIntoItsWidthAndKeepsItCentred) {
    const int kMax = 256, kCentre = 848;
    const struct {
        const char* name;
        bool shrinks;
    } cases[] = {{"Easy", false},
                 {"Difficult", false},
                 {"Custom: naked single", true},
                 {"Custom: locked candidates", true},
                 {"Жанна: Ωμέγα", false},
                 {"Custom: x-wing and swordfish chains", true}};
    for (const auto& c : cases) {
        TextSprite t(&font, kCentre, 100, TextSprite::kAlignCentre);
        t.text = c.name;
        fitText(t, kMax);
        EXPECT_EQ(c.shrinks, t.scale < 1.0f) << c.name;
        EXPECT_LE(t.layoutWidth(), kMax) << c.name;
        const std::vector<Rect> run = drawn(t);
        ASSERT_EQ(1u, run.size()) << c.name;
        // The picture holds margins of 3 pixels (at most) around the letters.
        EXPECT_GE(run[0].x, kCentre - kMax / 2 - 3) << c.name;
        EXPECT_LE(run[0].x + run[0].w, kCentre + kMax / 2 + 3) << c.name;
        EXPECT_NEAR(kCentre, run[0].x + run[0].w / 2, 1) << c.name;
        if (c.shrinks) {
            EXPECT_GT(t.layoutWidth(), kMax * 9 / 10) << c.name << " shrunk more than it needed";
        }
    }
}
