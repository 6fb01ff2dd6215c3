// SPDX-License-Identifier: GPL-3.0-or-later
// A sprite that draws a UTF-8 string in a TextStyle, as one painted run
// (one draw command), left-aligned, right-aligned or centred on its x. It
// doubles as a one-line text entry field with a blinking caret.
#pragma once

#include <cstdint>
#include <string>

#include "render/text_style.h"
#include "sprites/blink_sprite.h"
#include "sprites/sprite.h"

class TextSprite : public Sprite {
public:
    enum Alignment : std::int32_t { kAlignLeft = 0, kAlignRight = 1, kAlignCentre = 2 };

    TextSprite();
    TextSprite(const TextStyle* font, int x, int y, std::int32_t alignment = kAlignLeft);
    ~TextSprite() override;

    // The sprite's tick, then the caret's.
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // The sprite's, and while editable the caret's next blink.
    std::uint32_t restTime() const override;
    // Lays the text out and places (and, when editable, draws) the caret.
    void draw() override;
    // Text entry while editable; true when the key was used. The character
    // is the one the key press typed (the key code's where it typed none),
    // kept only when the installed faces can draw it. Backspace takes off a
    // whole character, and maxLength counts characters, not bytes.
    bool handleEvent(const InputEvent& event) override;

    virtual bool isEditable() const;
    virtual void setEditable(bool value);

    // A length times the text's scale, rounded to whole pixels.
    std::int32_t scaled(std::int32_t v) const;
    // True when the scale counts as 1 (within 0.001).
    bool unitScale() const;
    // The width the text takes at its scale (its advance, in logical pixels).
    std::int32_t layoutWidth() const;

    const TextStyle* font = nullptr;  // null draws no text
    std::string text;
    std::int32_t alignment = kAlignLeft;  // any other value draws no text
    bool editable = false;
    BlinkSprite caret{600, 400};  // its image and y are set by the owner
    std::int32_t maxLength = -1;  // compared as unsigned: negative means no limit
    float scale = 1.0f;           // the text's size against the style's
    std::uint8_t opacity = 255;   // the run drawn fainter below 255

private:
    bool typeKey(const InputEvent& key);
    bool canShow(char32_t ch) const;
};

// Sets the scale that draws the text at most `maxWidth` wide: 1 when it
// fits, else as large as fits.
void fitText(TextSprite& text, std::int32_t maxWidth);

// The character a key code types: ASCII below 128, keypad digits and minus;
// 0 for anything else.
int keyToChar(int sym);
// The character (code point) a key press types: the one it carries when it
// has one (0 for a control character), else keyToChar of its key code.
char32_t typedChar(const InputEvent& key);
