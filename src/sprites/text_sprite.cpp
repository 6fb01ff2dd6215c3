// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/text_sprite.h"

#include <algorithm>

#include <cctype>
#include <cmath>
#include <cstdio>

#include "render/display_list.h"
#include "render/image_cache.h"

namespace {

// C isspace in the C locale, safe for any char value.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void submitGlyph(Image* glyph, int px, int py, int w, int h) {
    displayList().submit(makeCmd(Rect(px, py, w, h), kSurf, kAlpha, glyph, 255, 255));
}

int charCode(char c) { return static_cast<signed char>(c); }

}  // namespace

TextSprite::TextSprite() = default;

TextSprite::TextSprite(GlyphFont* font, int x, int y, std::int32_t alignment)
    : Sprite(nullptr, x, y), font(font), alignment(alignment) {}

TextSprite::~TextSprite() = default;

void TextSprite::tick(std::uint32_t now, std::uint32_t dt) {
    Sprite::tick(now, dt);
    caret.tick(now, dt);
}

std::uint32_t TextSprite::restTime() const {
    const std::uint32_t own = Sprite::restTime();
    return editable ? std::min(own, caret.restTime()) : own;
}

bool TextSprite::isEditable() const { return editable; }
void TextSprite::setEditable(bool value) { editable = value; }

std::int32_t TextSprite::scaled(std::int32_t v) const {
    const float product = scale * static_cast<float>(v);
    const float rounded = product + 0.5f;
    return static_cast<std::int32_t>(std::floor(rounded));
}

bool TextSprite::unitScale() const { return std::fabs(scale - 1.0f) <= 0.001f; }

// ---- layout ----------------------------------------------------------------

void TextSprite::draw() {
    if (!font || text.empty()) {
        if (editable) {
            caret.setPosition(x, caret.y);
            caret.draw();
        }
        return;
    }
    switch (alignment) {
        case kAlignLeft: drawLeft(); break;
        case kAlignRight: drawRight(); break;
        case kAlignCentre: drawCentred(); break;
        default: break;
    }
    if (editable) caret.draw();
}

void TextSprite::drawLeft() {
    const bool natural = unitScale();
    const std::int32_t glyphY = static_cast<std::int16_t>(y + scaled(font->yOffset));
    std::int32_t pen = x;
    for (char c : text) {
        if (isSpace(c)) {
            pen += scaled(spaceAdvance(*font));
            continue;
        }
        Image* g = glyphFor(*font, charCode(c));
        if (!glyphLoaded(g)) continue;
        if (natural)
            submitGlyph(g, pen, glyphY, g->width(), g->height());
        else
            submitGlyph(g, pen, glyphY, scaled(g->width()), scaled(g->height()));
        pen += scaled(g->width() + font->spacing);
    }
    caret.setPosition(pen, caret.y);
}

void TextSprite::drawRight() {
    std::int32_t pen = x;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (isSpace(*it)) {
            pen -= spaceAdvance(*font);
            continue;
        }
        Image* g = glyphFor(*font, charCode(*it));
        if (!glyphLoaded(g)) continue;
        const std::int32_t gx = pen - (g->width() + font->spacing);
        submitGlyph(g, gx, y + font->yOffset, g->width(), g->height());
        pen = gx;
    }
    caret.setPosition(pen, caret.y);
}

std::int32_t TextSprite::layoutWidth() const {
    if (!font) return 0;
    std::int32_t total = 0;
    for (char c : text) {
        if (isSpace(c)) {
            total += scaled(spaceAdvance(*font));
        } else {
            const Image* g = glyphFor(*font, charCode(c));
            if (glyphLoaded(g)) total += scaled(g->width() + font->spacing);
        }
    }
    return total;
}

void fitText(TextSprite& text, std::int32_t maxWidth) {
    text.scale = 1.0f;
    const std::int32_t natural = text.layoutWidth();
    if (natural <= maxWidth || natural <= 0) return;
    // Whole-pixel rounding of each glyph can widen the text a little: step down until it fits.
    text.scale = static_cast<float>(maxWidth) / static_cast<float>(natural);
    while (text.scale > 0.05f && text.layoutWidth() > maxWidth) text.scale -= 0.01f;
}

void TextSprite::drawCentred() {
    if (!unitScale()) {
        // Scaled, the text is laid out as left-aligned text half its width to the left.
        const std::int32_t centre = x;
        x = centre - layoutWidth() / 2;
        drawLeft();
        x = centre;
        return;
    }
    std::int32_t total = 0;
    for (char c : text) {
        if (isSpace(c)) {
            total += spaceAdvance(*font);
        } else {
            const Image* g = glyphFor(*font, charCode(c));
            if (glyphLoaded(g)) total += g->width() + font->spacing;
        }
    }
    std::int32_t pen = x - total / 2;
    for (char c : text) {
        if (isSpace(c)) {
            pen += spaceAdvance(*font);
            continue;
        }
        Image* g = glyphFor(*font, charCode(c));
        if (!glyphLoaded(g)) continue;
        submitGlyph(g, pen, y + font->yOffset, g->width(), g->height());
        pen += g->width() + font->spacing;
    }
    caret.setPosition(pen, caret.y);
}

// ---- text entry ------------------------------------------------------------

bool TextSprite::handleEvent(const InputEvent& event) {
    if (!editable || event.kind != EventKind::KeyDown) return false;
    return typeKey(event);
}

// A character without a glyph would be kept invisibly in the name, so only
// what the font shows is taken. A text never starts with a space.
bool TextSprite::typeKey(const InputEvent& key) {
    const int sym = key.key;
    const int ch = typedChar(key);
    const bool roomLeft = text.size() < static_cast<std::uint32_t>(maxLength);
    if (ch > 0 && ch < 128 && (std::isalnum(ch) || std::ispunct(ch))) {
        if (roomLeft && canShow(ch)) text.push_back(static_cast<char>(ch));
        return true;
    }
    if (sym == Key::Space) {
        if (!text.empty() && roomLeft) text.push_back(' ');
        return true;
    }
    if ((sym == Key::Delete || sym == Key::Backspace) && !text.empty()) {
        text.pop_back();
        return true;
    }
    // Return on a non-empty text is left to the owner (it confirms the entry).
    if ((sym == Key::Return || sym == Key::KeypadEnter) && !text.empty()) return false;
    return true;
}

bool TextSprite::canShow(int ch) const { return font && glyphFor(*font, ch) != nullptr; }

int typedChar(const InputEvent& key) {
    // Control characters (Backspace, Return, Escape) go by their key codes.
    if (key.typed >= 32) return key.typed < 127 ? static_cast<int>(key.typed) : 0;
    return keyToChar(key.key);
}

int keyToChar(int sym) {
    if (sym >= 0 && sym < 128) return sym;
    if (sym >= Key::Keypad0 && sym <= Key::Keypad9) return '0' + (sym - Key::Keypad0);
    if (sym == Key::KeypadMinus) return '-';
    return 0;
}
