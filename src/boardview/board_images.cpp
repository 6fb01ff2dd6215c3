// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardview/board_images.h"

#include <string>

#include "render/image_cache.h"

namespace {

// Supplies the board's pictures as pointers to image cache records. lookUp fills the pointers with
// lazy records, load does the same and then has the cache load each one, and the getters choose a
// record by digit. Before either has run the getters return null. Digits count from 1 for callers
// but from 0 in the arrays and file names, so digit 5 is index 4.
std::string digitPath(int index, const char* style) {
    return ".i/game/numbers/" + std::to_string(index) + "_" + style + ".png";
}

// Paired by index with the lights array in lookUp; changing the order of one alone gives
// highlights the wrong pictures.
const char* const kLightPaths[] = {".i/game/light_area.png",   ".i/game/light_same.png",
                                   ".i/game/light_proof.png",  ".i/game/light_target.png",
                                   ".i/game/light_wrong.png",  ".i/game/light_mark_same.png",
                                   ".i/game/light_mark_removed.png"};

std::string hintDigitPath(int index) { return ".i/game/numbers/" + std::to_string(index) + "_hint.png"; }

// Guards the digit - 1 index: 0 and 10 make the getters return null instead of reading outside an
// array.
bool validDigit(int d) { return d >= 1 && d <= BoardImages::kDigits; }

}  // namespace

void BoardImages::lookUp(ImageCache& cache) {
    for (int i = 0; i < kDigits; ++i) {
        white[i] = cache.getLazy(digitPath(i, "white"));
        blue[i] = cache.getLazy(digitPath(i, "blue"));
        red[i] = cache.getLazy(digitPath(i, "red"));
        pencil[i] = cache.getLazy(digitPath(i, "pencil"));
    }
    cursor = cache.getLazy(".i/game/cell_cursor.png");
    pencilCursor = cache.getLazy(".i/game/cell_pencilcursor.png");
    grid = cache.getLazy(".i/game/grid.png");
    // Addresses of the members, so the loop can assign each one by its index.
    Image** lights[] = {&areaLight, &sameLight, &proofLight, &targetLight, &wrongLight, &sameMarkLight,
                        &removedMarkLight};
    for (int k = 0; k < 7; ++k) *lights[k] = cache.getLazy(kLightPaths[k]);
    for (int i = 0; i < kDigits; ++i) hint[i] = cache.getLazy(hintDigitPath(i));
}

void BoardImages::load(ImageCache& cache) {
    // Has to come first: the loads below pass on the pointers it sets.
    lookUp(cache);
    for (int i = 0; i < kDigits; ++i) {
        cache.load(white[i]);
        cache.load(blue[i]);
        cache.load(red[i]);
        cache.load(pencil[i]);
    }
    cache.load(cursor);
    cache.load(pencilCursor);
    cache.load(grid);
    for (Image* image : {areaLight, sameLight, proofLight, targetLight, wrongLight, sameMarkLight, removedMarkLight})
        cache.load(image);
    for (Image* image : hint) cache.load(image);
}

Image* BoardImages::digitImage(int digit, bool given, bool conflict) const {
    if (!validDigit(digit)) return nullptr;
    // Conflict outranks given, so a repeated given 5 is red[4], not blue[4].
    if (conflict) return red[digit - 1];
    return given ? blue[digit - 1] : white[digit - 1];
}

Image* BoardImages::pencilImage(int value) const { return validDigit(value) ? pencil[value - 1] : nullptr; }

Image* BoardImages::hintDigitImage(int value) const { return validDigit(value) ? hint[value - 1] : nullptr; }

BoardImages& boardImages() {
    static BoardImages* images = new BoardImages();  // lives until exit
    return *images;
}
