// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/picture_words.h"

#include <cmath>

#include "core/translate.h"
#include "render/image_cache.h"
#include "render/text_run.h"
#include "screens/caption_look.h"
#include "screens/text_wrap.h"
#include "sprites/sprite.h"

namespace {

// Lines of a wrapped caption stand this many ems apart.
constexpr float kLineStep = 1.26f;

// Width of the longest line at this scale, or 0 when there are no lines.
int widest(const TextStyle& style, float scale, const std::vector<std::string>& lines) {
    int w = 0;
    for (const std::string& line : lines) w = std::max(w, textWidth(style, scale, line));
    return w;
}

// A caption meant for one line is never wrapped, so if it is too long only shrinking can help it.
// With more lines allowed, the wrap may still return too many, which the caller has to check.
std::vector<std::string> cut(const TextStyle& style, float scale, const std::string& words, int lines, int width) {
    if (lines <= 1) return {words};
    return wrapText(style, scale, words, width);
}

}  // namespace

std::vector<WordsLine> layOutCaption(const Caption& caption, Point origin) {
    const TextStyle& style = captionStyle(caption);
    const std::string words = tr(caption.words);
    const Rect& box = caption.box;
    // As the painters fit a caption: the largest size not above its own at
    // which it stays in its box, in steps of a hundredth, the smallest 80%.
    float scale = 1.0f;
    std::vector<std::string> lines = cut(style, scale, words, caption.lines, box.w);
    // Twenty steps lead from 1.0 down to about 0.8. The extra 0.005 absorbs the rounding error of
    // the repeated subtraction, which could otherwise let in one more step, to 0.79.
    while (scale > kSmallestCaptionShare + 0.005f &&
           (static_cast<int>(lines.size()) > caption.lines || widest(style, scale, lines) > box.w)) {
        scale -= 0.01f;
        // The smaller size may break the words elsewhere, so the text is cut afresh.
        lines = cut(style, scale, words, caption.lines, box.w);
    }
    // A whole number of pixels, so that rounding each line's place below keeps the gaps equal.
    const float step = std::round(kLineStep * style.em * scale);
    const float middle = static_cast<float>(origin.y + box.y) + 0.5f * static_cast<float>(box.h);
    const float above = textMiddle(style, scale) - style.baseline * scale;
    const int inset = static_cast<int>(std::lround(style.margin * scale));
    std::vector<WordsLine> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        WordsLine line;
        line.text = lines[i];
        line.style = &style;
        line.scale = scale;
        // The lines spread evenly about the box's middle: one line sits on it, two stand half a
        // step either side, three at -1, 0 and +1 steps.
        const float centre = middle + (static_cast<float>(i) - 0.5f * static_cast<float>(lines.size() - 1)) * step;
        line.at.y = static_cast<int>(std::lround(centre + above));
        switch (caption.align) {
            case CaptionAlign::Centre:
                line.at.x = origin.x + box.x + box.w / 2;
                line.alignment = TextSprite::kAlignCentre;
                break;
            case CaptionAlign::Left:
                line.at.x = origin.x + box.x - inset;
                line.alignment = TextSprite::kAlignLeft;
                break;
            case CaptionAlign::Right:
                line.at.x = origin.x + box.x + box.w - inset;
                line.alignment = TextSprite::kAlignRight;
                break;
        }
        out.push_back(line);
    }
    return out;
}

PictureWords::PictureWords(const char* picture, Point origin) : picture(picture), origin(origin) {}

// The sprite is only pointed to, so it must outlive this object or be replaced through follow().
PictureWords::PictureWords(const Sprite* sprite) : follows(sprite) {}

PictureWords::~PictureWords() = default;

// The returned sprites last only until the next layout, which destroys them.
const std::vector<std::unique_ptr<TextSprite>>& PictureWords::lines() {
    const std::string& path = follows ? (follows->image ? follows->image->path : std::string()) : picture;
    const Point at = follows ? Point(follows->x, follows->y) : origin;
    std::string key = catalogueInUse();
    key += '\n' + path + '\n' + std::to_string(at.x) + ',' + std::to_string(at.y);
    // The key is never empty, so the first call always lays out.
    if (key != laidFor) {
        layOut(path, at);
        // Stored after the layout, so a layout that throws is tried again on the next call.
        laidFor = std::move(key);
    }
    return sprites;
}

void PictureWords::draw() {
    for (const std::unique_ptr<TextSprite>& s : lines()) {
        // Set at every draw, so a fade needs no new layout.
        s->opacity = opacity;
        s->draw();
    }
}

void PictureWords::layOut(const std::string& path, Point at) {
    sprites.clear();
    for (const Caption* c : captionsOf(path.c_str())) {
        for (const WordsLine& line : layOutCaption(*c, at)) {
            auto sprite = std::make_unique<TextSprite>(line.style, line.at.x, line.at.y, line.alignment);
            sprite->text = line.text;
            sprite->scale = line.scale;
            sprites.push_back(std::move(sprite));
        }
    }
}
