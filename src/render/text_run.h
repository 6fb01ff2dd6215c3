// SPDX-License-Identifier: GPL-3.0-or-later
// Texts painted in a TextStyle, measured and cached. A run is one line of
// text painted for one window scale: a picture its lines height tall, the
// text starting `margin` in from its left, and the advance a caret or the
// next text would start at. Runs are kept by (style, text, scales) in a
// cache bounded by the bytes of its pictures; a run drawn in this frame or
// the last is never let go, so the display list never sees one picture
// record change its pixels between two frames it compares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/image_cache.h"
#include "render/text_style.h"

// How far the text moves the pen at `textScale`, in logical pixels, measured
// with the face at its logical size (the same at every window scale).
int textAdvance(const TextStyle& style, float textScale, const std::string& text);

// How far above the baseline the middle of the face's ascent and descent
// stands at `textScale`, in logical pixels: where a line centred on a
// height has its middle.
float textMiddle(const TextStyle& style, float textScale);

// The picture of the text at k physical pixels per logical pixel of the
// style (a text scale times a window scale), made for drawing once a video
// mode is set (32-bit RGBA before); its advance
// in physical pixels goes to `advance`, where the letters start in it to
// `inset`. Null for an empty text or without a font.
SDL_Surface* paintRun(const TextStyle& style, float k, const std::string& text, int* advance, int* inset = nullptr);

struct TextRun {
    Image* image = nullptr;  // null pixels when nothing could be painted
    int advance = 0;         // logical pixels
    int inset = 0;           // where the letters start in the picture (logical)
};

class TextRuns {
public:
    // Keeps at most about `byteBudget` bytes of pictures at scale 1 besides
    // the runs drawn in the last two frames (a screen's texts are always
    // kept); the budget grows with the square of the window's scale.
    explicit TextRuns(std::size_t byteBudget = kDefaultBudget);
    ~TextRuns();
    TextRuns(const TextRuns&) = delete;
    TextRuns& operator=(const TextRuns&) = delete;

    // The run to draw this frame, painted if new.
    const TextRun& run(const TextStyle& style, float textScale, const std::string& text);

    std::size_t size() const { return entries.size(); }
    std::size_t bytes() const { return held; }
    // Lets every run go that was not drawn this frame or the last.
    void trim();

    static constexpr std::size_t kDefaultBudget = 256 * 1024;
    // Runs kept whatever their bytes (texts that paint nothing take none).
    static constexpr std::size_t kMostRuns = 256;

private:
    struct Entry {
        std::string key;
        TextRun run;
        std::size_t bytes = 0;
        std::uint64_t frame = 0;
    };
    using Order = std::list<Entry>;  // least recently drawn first

    void shrinkTo(std::size_t budget);
    Image* freeRecord();

    std::size_t budget;
    std::size_t held = 0;
    Order entries;
    std::unordered_map<std::string, Order::iterator> index;
    std::vector<Image*> spare;  // records without pixels, for new runs
    ImageCache records;         // the runs' own, apart from the pictures of files
    std::size_t made = 0;
};

// The process-wide run cache, created on first use.
TextRuns& textRuns();
