// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a whole picture, drawn over it: each caption the table lists
// for the picture, translated, in its look, shrunk to its box where the
// language's words are longer (and wrapped where the box has several lines),
// painted for the window's scale so they are sharp at every size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/tde.h"
#include "screens/captions.h"
#include "sprites/text_sprite.h"

// One line of a caption as it is drawn.
struct WordsLine {
    std::string text;
    const TextStyle* style = nullptr;
    float scale = 1.0f;  // against the style's size
    Point at;            // the text sprite's place: its x as its alignment reads it, its picture's top
    std::int32_t alignment = TextSprite::kAlignCentre;
};

// The smallest share of its size a caption is shrunk to; a longer text runs past its box.
constexpr float kSmallestCaptionShare = 0.8f;

// The lines of `caption`, translated, with the picture's top left at `origin`.
std::vector<WordsLine> layOutCaption(const Caption& caption, Point origin);

class Sprite;

class PictureWords : public TDE {
public:
    // The captions of `picture` (a path of the captions table) with its top left at `origin`.
    explicit PictureWords(const char* picture, Point origin = Point(0, 0));
    // The captions of whatever picture `sprite` shows, where it stands.
    explicit PictureWords(const Sprite* sprite);
    ~PictureWords() override;

    // From now on the captions of what `sprite` shows, where it stands.
    void follow(const Sprite* sprite) { follows = sprite; }
    // Every line, laid out again first when the language, the picture or its place changed.
    void draw() override;
    // The lines for the language in use.
    const std::vector<std::unique_ptr<TextSprite>>& lines();

    std::uint8_t opacity = 255;  // to fade with the picture

private:
    void layOut(const std::string& path, Point at);

    std::string picture;
    Point origin;
    const Sprite* follows = nullptr;
    std::string laidFor;  // the catalogue, picture and place the lines were laid out for
    std::vector<std::unique_ptr<TextSprite>> sprites;
};
