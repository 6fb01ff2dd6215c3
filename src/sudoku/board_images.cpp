/*
 * Fills arrays of image pointers from the cache and picks from them by digit. load first calls
 * lookUp to set every pointer, then passes each one to the cache to be loaded. digitImage and
 * pencilImage only index those arrays, so lookUp or load has to run before them.
 */
#include "sudoku/board_images.h"

#include <string>

#include "render/image_cache.h"

namespace {

std::string digitPath(int index, const char* style) {
    return ".i/game/numbers/" + std::to_string(index) + "_" + style + ".png";
}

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
}

void BoardImages::load(ImageCache& cache) {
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
}

// A conflict wins over given, so a clashing given is red too. Arrays count from 0: digit 7 uses
// slot 6, whose file name starts with "6_". Digit 0 yields null.
Image* BoardImages::digitImage(int digit, bool given, bool conflict) const {
    if (!validDigit(digit)) return nullptr;
    if (conflict) return red[digit - 1];
    return given ? blue[digit - 1] : white[digit - 1];
}

Image* BoardImages::pencilImage(int value) const { return validDigit(value) ? pencil[value - 1] : nullptr; }

BoardImages& boardImages() {
    static BoardImages* images = new BoardImages();  // lives until exit
    return *images;
}
