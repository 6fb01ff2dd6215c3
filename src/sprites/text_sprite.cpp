// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/text_sprite.h"

#include <algorithm>

#include <cctype>
#include <cmath>

#include "core/utf8.h"
#include "render/display_list.h"
#include "render/font_face.h"
#include "render/text_run.h"

TextSprite::TextSprite() = default;

TextSprite::TextSprite(const TextStyle* font, int x, int y, std::int32_t alignment)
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

// Adds a half and floors, so negative offsets round like positive ones: at scale 0.75, -3 gives
// -2.25, then -1.75, then -2, where a bare cast would cut it to -1.
std::int32_t TextSprite::scaled(std::int32_t v) const {
    const float product = scale * static_cast<float>(v);
    const float rounded = product + 0.5f;
    return static_cast<std::int32_t>(std::floor(rounded));
}

bool TextSprite::unitScale() const { return std::fabs(scale - 1.0f) <= 0.001f; }

// ---- layout ----------------------------------------------------------------

std::int32_t TextSprite::layoutWidth() const {
    if (!font || text.empty()) return 0;
    return textAdvance(*font, unitScale() ? 1.0f : scale, text);
}

void TextSprite::draw() {
    std::int32_t pen = x;
    const bool known = alignment == kAlignLeft || alignment == kAlignRight || alignment == kAlignCentre;
    if (font && !text.empty() && known) {
        const TextRun& run = textRuns().run(*font, unitScale() ? 1.0f : scale, text);
        const std::int32_t left = alignment == kAlignLeft    ? x
                                  : alignment == kAlignRight ? x - run.advance
                                                             : x - run.advance / 2;
        // The letters stand a margin inside their picture: a centred one is
        // moved back by it, so that the letters, not the picture, are centred.
        const std::int32_t shift = alignment == kAlignCentre ? run.inset : 0;
        if (run.image && run.image->isLoaded())
            displayList().submit(makeCmd(Rect(left - shift, y, 0, 0), kSurf, kAlpha, run.image, 255, opacity));
        pen = alignment == kAlignRight ? left : left + run.advance;
    }
    if (known || text.empty() || !font) caret.setPosition(pen, caret.y);
    if (editable) caret.draw();
}

void fitText(TextSprite& text, std::int32_t maxWidth) {
    text.scale = 1.0f;
    const std::int32_t natural = text.layoutWidth();
    if (natural <= maxWidth || natural <= 0) return;
    // Sizes come in whole pixels per em, so the width does not shrink in step
    // with the scale: step down until it fits.
    text.scale = static_cast<float>(maxWidth) / static_cast<float>(natural);
    while (text.scale > 0.05f && text.layoutWidth() > maxWidth) text.scale -= 0.01f;
}

// ---- text entry ------------------------------------------------------------

bool TextSprite::handleEvent(const InputEvent& event) {
    if (!editable || event.kind != EventKind::KeyDown) return false;
    return typeKey(event);
}

// A character that cannot be drawn would be kept invisibly in the name, so
// only what the faces show is taken. A text never starts with a space.
bool TextSprite::typeKey(const InputEvent& key) {
    const int sym = key.key;
    const char32_t ch = typedChar(key);
    const bool roomLeft = utf8::length(text) < static_cast<std::uint32_t>(maxLength);
    const bool ascii = ch > 32 && ch < 127 && (std::isalnum(static_cast<int>(ch)) || std::ispunct(static_cast<int>(ch)));
    if (ascii || ch > 160) {
        if (roomLeft && canShow(ch)) utf8::append(text, ch);
        return true;
    }
    if (sym == Key::Space || ch == ' ') {
        if (!text.empty() && roomLeft) text.push_back(' ');
        return true;
    }
    if ((sym == Key::Delete || sym == Key::Backspace) && !text.empty()) {
        utf8::popBack(text);
        return true;
    }
    // Return on a non-empty text is left to the owner (it confirms the entry).
    if ((sym == Key::Return || sym == Key::KeypadEnter) && !text.empty()) return false;
    return true;
}

bool TextSprite::canShow(char32_t ch) const { return font && fontFaces().draws(font->face, ch); }

char32_t typedChar(const InputEvent& key) {
    // Control characters (Backspace, Return, Escape) go by their key codes.
    if (key.typed >= 32) return key.typed == 127 || (key.typed >= 128 && key.typed < 160) ? 0 : key.typed;
    return static_cast<char32_t>(keyToChar(key.key));
}

int keyToChar(int sym) {
    if (sym >= 0 && sym < 128) return sym;
    if (sym >= Key::Keypad0 && sym <= Key::Keypad9) return '0' + (sym - Key::Keypad0);
    if (sym == Key::KeypadMinus) return '-';
    return 0;
}
