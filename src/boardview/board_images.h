// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the board: the grid, the two cell cursors, the digits in
// their four styles, the soft highlights and a hint's faint digits. Records come from the image cache once, when the play
// screen sets itself up; the sprites of the board only point at them.
#pragma once

class Image;
class ImageCache;

struct BoardImages {
    static constexpr int kDigits = 9;

    Image* white[kDigits] = {};   // digits the player entered; index = digit - 1
    Image* blue[kDigits] = {};    // given digits
    Image* red[kDigits] = {};     // any digit repeated among its peers
    Image* pencil[kDigits] = {};  // pencil marks
    Image* cursor = nullptr;        // cursor in normal mode
    Image* pencilCursor = nullptr;  // cursor in pencil mode
    Image* grid = nullptr;
    // Soft highlights under a cell: the cursor's row, column and box, the
    // cursor's digit, and a hint's proof, target and wrong digit.
    Image* areaLight = nullptr;
    Image* sameLight = nullptr;
    Image* proofLight = nullptr;
    Image* targetLight = nullptr;
    Image* wrongLight = nullptr;
    // Under a pencil mark: the cursor's digit, a hint's removal.
    Image* sameMarkLight = nullptr;
    Image* removedMarkLight = nullptr;
    Image* hint[kDigits] = {};  // the digit a hint places, drawn faintly in its cell

    // Takes the records from the cache without reading any file.
    void lookUp(ImageCache& cache);
    // lookUp, then loads every picture (a missing file ends the program).
    void load(ImageCache& cache);

    // The picture for digit 1..9: red in conflict, else blue if given, else white.
    Image* digitImage(int digit, bool given, bool conflict) const;
    Image* pencilImage(int value) const;
    Image* hintDigitImage(int value) const;
};

// The board pictures of the process; all null until lookUp or load.
BoardImages& boardImages();
