// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/text_sprite.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "input_test_support.h"
#include "render/image_cache.h"
#include "sprites/fake_images.h"

namespace {

// A font like the menu font: glyph 'a' 20x30, 'b' 15x30, 'i' 10x30, spacing -6.
class TextSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        font.spacing = -6;
        font.glyphs['a'] = fakeimages::make("text-a", 20, 30);
        font.glyphs['b'] = fakeimages::make("text-b", 15, 30);
        font.glyphs['i'] = fakeimages::make("text-i", 10, 30);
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

    GlyphFont font;
};

TEST_F(TextSpriteTest, LeftAlignedUsesLowerCaseGlyphsAndSkipsUnknownCharacters) {
    TextSprite t(&font, 100, 50);
    t.text = "Ab";
    EXPECT_EQ((std::vector<Rect>{{100, 50, 20, 30}, {114, 50, 15, 30}}), drawn(t));
    EXPECT_EQ(123, t.caret.x);
    t.text = "a&b";
    EXPECT_EQ((std::vector<Rect>{{100, 50, 20, 30}, {114, 50, 15, 30}}), drawn(t));
    t.text = "a b";  // a space advances by the width of 'i' - 6
    EXPECT_EQ((std::vector<Rect>{{100, 50, 20, 30}, {118, 50, 15, 30}}), drawn(t));

    sdltest::startFrame();
    t.draw();
    for (const DisplayCmd& c : sdltest::frameCommands()) {
        EXPECT_EQ(kSurf | kAlpha, c.kind);
        EXPECT_EQ(255u, c.value);
        EXPECT_EQ(255, c.opacity);
    }
}

TEST_F(TextSpriteTest, UnloadedGlyphsAreSkippedWithoutAdvancing) {
    fakeimages::cache().unload(font.glyphs['a']);
    TextSprite t(&font, 0, 0);
    t.text = "aba";
    EXPECT_EQ((std::vector<Rect>{{0, 0, 15, 30}}), drawn(t));
}

TEST_F(TextSpriteTest, RightAlignedEndsAtXAndLeavesTheCaretAtTheLeftEnd) {
    TextSprite t(&font, 500, 40, TextSprite::kAlignRight);
    t.text = "a b";
    font.yOffset = 3;
    // 'b' (advance 9) covers 491..506, the space moves 4, 'a' (advance 14) starts at 473.
    EXPECT_EQ((std::vector<Rect>{{491, 43, 15, 30}, {473, 43, 20, 30}}), drawn(t));
    EXPECT_EQ(473, t.caret.x);
}

TEST_F(TextSpriteTest, CentredTextTruncatesHalfTheTotalTowardZero) {
    GlyphFont narrow;
    narrow.glyphs['a'] = fakeimages::make("text-narrow", 13, 30);
    narrow.spacing = -6;  // total advance 7
    TextSprite t(&narrow, 300, 0, TextSprite::kAlignCentre);
    t.text = "a";
    EXPECT_EQ((std::vector<Rect>{{297, 0, 13, 30}}), drawn(t));
    EXPECT_EQ(304, t.caret.x);
    narrow.spacing = -20;  // total advance -7
    EXPECT_EQ((std::vector<Rect>{{303, 0, 13, 30}}), drawn(t));

    TextSprite two(&font, 300, 0, TextSprite::kAlignCentre);
    two.text = "ab";  // total 14 + 9 = 23: starts at 300 - 11
    EXPECT_EQ((std::vector<Rect>{{289, 0, 20, 30}, {303, 0, 15, 30}}), drawn(two));
    EXPECT_EQ(312, two.caret.x);
}

TEST_F(TextSpriteTest, ScaleAppliesToLeftAlignedTextOnly) {
    TextSprite t(&font, 10, 20);
    t.text = "ab";
    t.scale = 1.0005f;  // counts as 1: natural sizes
    EXPECT_EQ((std::vector<Rect>{{10, 20, 20, 30}, {24, 20, 15, 30}}), drawn(t));
    t.scale = 2.0f;
    font.yOffset = 2;
    EXPECT_EQ((std::vector<Rect>{{10, 24, 40, 60}, {38, 24, 30, 60}}), drawn(t));
    EXPECT_EQ(56, t.caret.x);
    t.alignment = TextSprite::kAlignRight;
    EXPECT_EQ((std::vector<Rect>{{1, 22, 15, 30}, {-13, 22, 20, 30}}), drawn(t));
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
    EXPECT_EQ((std::vector<Rect>{{200, 300, 20, 30}, {214, 322, 2, 24}}), drawn(t));
    t.tick(0, 600);  // 610 ms: the caret is in its off-part
    EXPECT_EQ((std::vector<Rect>{{200, 300, 20, 30}}), drawn(t));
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

// The entry field's font: the fixture's glyphs and a few more, a capital
// among them; no glyph for '&', '/' or anything beyond ASCII.
class TextEntryTest : public TextSpriteTest {
protected:
    void SetUp() override {
        TextSpriteTest::SetUp();
        for (char c : std::string("7.-!?A")) font.glyphs[static_cast<int>(c)] = fakeimages::make(std::string("text-") + c, 12, 30);
    }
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
        {"ab", 'z', true, "ab"},        // no glyph for 'z' (nor 'Z')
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
// key's symbol: capitals and shifted keys as the player typed them, and
// nothing the font cannot show.
TEST_F(TextEntryTest, TheTypedCharacterIsTakenWhenTheFontShowsIt) {
    const struct {
        const char* what;
        int sym;
        std::uint32_t unicode;
        const char* after;
    } cases[] = {
        {"shift+a", 'a', 'A', "abA"},
        {"shift+1 is !", '1', '!', "ab!"},
        {"shift+7 is & (no glyph)", '7', '&', "ab"},
        {"? on a layout where the key is /", '/', '?', "ab?"},
        {"/ (no glyph)", '/', '/', "ab"},
        {"e acute", 0xE9, 0xE9, "ab"},
        {"a letter beyond Latin", Key::None, 0x3A9, "ab"},
        {"space", Key::Space, ' ', "ab "},
        {"backspace", Key::Backspace, 8, "a"},
        {"return", Key::Return, 13, "ab"},
        {"keypad 7 with num lock", Key::Keypad0 + 7, '7', "ab7"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.after, after("ab", typed(c.sym, c.unicode))) << c.what;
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

// The names the play screen's info box shows, in a font with a glyph of
// every letter: the ones too wide are shrunk to the box and stay centred on
// x; the others keep their natural size.
TEST_F(TextSpriteTest, FitTextShrinksATooWideNameIntoItsWidthAndKeepsItCentred) {
    GlyphFont wide;
    wide.spacing = -6;
    for (int c = 0; c < GlyphFont::kGlyphCount; ++c)
        if (std::isalpha(c) || c == ':') wide.glyphs[c] = fakeimages::make("fit-" + std::to_string(c), 24, 36);
    const int kMax = 256, kCentre = 848;
    const struct {
        const char* name;
        bool shrinks;
    } cases[] = {{"Easy", false},
                 {"Difficult", false},
                 {"Custom: naked single", true},
                 {"Custom: locked candidates", true},
                 {"Custom: hidden pair", true},
                 {"Custom: x-wing and swordfish chains", true}};
    for (const auto& c : cases) {
        TextSprite t(&wide, kCentre, 100, TextSprite::kAlignCentre);
        t.text = c.name;
        fitText(t, kMax);
        EXPECT_EQ(c.shrinks, t.scale < 1.0f) << c.name;
        const std::vector<Rect> glyphs = drawn(t);
        ASSERT_FALSE(glyphs.empty()) << c.name;
        const int left = glyphs.front().x, right = glyphs.back().x + glyphs.back().w;
        EXPECT_GE(left, kCentre - kMax / 2 - 1) << c.name;
        EXPECT_LE(right, kCentre + kMax / 2 + 6) << c.name;  // the last glyph's overlap is not advanced past
        EXPECT_NEAR(kCentre - left, right - kCentre, 8) << c.name;
        if (c.shrinks) {
            EXPECT_GT(t.layoutWidth(), kMax * 9 / 10) << c.name << " shrunk more than it needed";
        }
    }
}
