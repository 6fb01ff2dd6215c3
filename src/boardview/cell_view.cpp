// SPDX-License-Identifier: GPL-3.0-or-later
// CellView: the pictures of one cell.
//
// Sections: geometry | contents | cursor | highlights | frame
#include "boardview/cell_view.h"

#include <algorithm>

#include "boardview/board_images.h"
#include "boardview/normal_digit.h"
#include "boardview/pencil_digit.h"

// Keeps one cell's sprites in step with the game: show() compares the new digit, given state and
// conflict with the stored ones, replaces the digit sprite when one differs or a fade is asked
// for, then reconciles the marks. Sprites take their position from origin() when they are made or
// lit, so place() has to come first. The cursor and the highlights are set apart from the
// contents, and update(), restTime() and draw() work on whichever sprites exist at that moment.
CellView::CursorSprite::CursorSprite(Image* image, int x, int y) : FadeSprite(image, x, y) {
    fromAlpha = 255;
    toAlpha = 0;
    delay = 2000;
    duration = 1000;
}

namespace {

Image* lightImage(CellView::Light light) {
    const BoardImages& b = boardImages();
    switch (light) {
        case CellView::Light::Area: return b.areaLight;
        case CellView::Light::SameDigit: return b.sameLight;
        case CellView::Light::Proof: return b.proofLight;
        case CellView::Light::Target: return b.targetLight;
        case CellView::Light::Wrong: return b.wrongLight;
        case CellView::Light::None: break;
    }
    return nullptr;
}

}  // namespace

// The digit, marks and cursor are raw owning pointers, which is why copying is deleted: two copies
// would free the same sprites.
CellView::~CellView() {
    deleteDigitSprite();
    deleteMarks();
    delete cursorSprite;
}

// ---- geometry -------------------------------------------------------------------

void CellView::place(int c, int r) {
    // Sprites that already exist are not moved; only those made or lit later use the new place.
    column = c;
    row = r;
}

bool CellView::contains(int px, int py) const {
    const Point o = origin();
    // Right and bottom edges are exclusive, so the gap between cells belongs to none: column 0
    // covers x 29..98 and column 1 starts at 101.
    return px >= o.x && px < o.x + kCellSize && py >= o.y && py < o.y + kCellSize;
}

Point CellView::origin() const { return Point(kLeft + kPitch * column, kTop + kPitch * row); }

Point CellView::centre() const { return origin() + Point(kCellSize / 2, kCellSize / 2); }

Point CellView::markPosition(int d) const {
    // Digit 6 gives column 5 % 3 = 2 and row 5 / 3 = 1, so its offset is (46, 23).
    return origin() + Point(kMarkPitch * ((d - 1) % 3), kMarkPitch * ((d - 1) / 3));
}

// ---- contents ----------------------------------------------------------------------

void CellView::show(const Cell& cell, bool inConflict, std::uint32_t fadeMs) {
    const int d = cell.shown();
    // Both comparisons read the previous state, so they must run before the fields below are
    // overwritten. An empty cell has no colour to change.
    const bool colourChanged = d > 0 && (given != (cell.given > 0) || conflict != inConflict);
    const bool digitChanged = d != digit_;
    digit_ = d;
    given = cell.given > 0;
    conflict = d > 0 && inConflict;
    // A recoloured digit appears fully opaque at once, even in the middle of
    // the givens' fade-in; so do givens that repeat (a damaged library's).
    if (digitChanged || fadeMs > 0) {
        // A fade replaces the sprite even when the digit is the same, so a new game fades in cells
        // that happen to match the last one.
        replaceDigitSprite(conflict ? 0 : fadeMs);
    } else if (colourChanged) {
        replaceDigitSprite(0);
    }
    showMarks(cell);
}

void CellView::showMarks(const Cell& cell) {
    // A cell with a digit shows no marks whatever its mark bits say; the loop below then deletes
    // every mark sprite.
    const std::uint16_t now = cell.digit > 0 ? 0 : cell.markBits();
    // The marks that stay keep their sprites; each new one stands in its place.
    std::vector<PencilDigit*> kept;
    for (PencilDigit* mark : markSprites) {
        if (now & Cell::markBit(mark->value)) {
            kept.push_back(mark);
        } else {
            delete mark;
        }
    }
    // Only pointers are dropped here: the kept sprites go back in below, and counting from 1 to 9
    // restores digit order.
    markSprites.clear();
    for (int d = 1; d <= 9; ++d) {
        if (!(now & Cell::markBit(d))) continue;
        auto old = std::find_if(kept.begin(), kept.end(), [d](const PencilDigit* m) { return m->value == d; });
        const Point p = markPosition(d);
        // A kept mark brings its glow along while a new one starts without, so the highlights need
        // lightMarks() again after marks are added.
        markSprites.push_back(old != kept.end() ? *old : new PencilDigit(boardImages().pencilImage(d), p.x, p.y, d));
    }
}

int CellView::findMark(int v) const {
    for (std::size_t k = 0; k < markSprites.size(); ++k)
        if (markSprites[k]->value == v) return static_cast<int>(k);
    return -1;
}

std::vector<int> CellView::markValues() const {
    std::vector<int> values;
    values.reserve(markSprites.size());
    for (const PencilDigit* mark : markSprites) values.push_back(mark->value);
    return values;
}

void CellView::replaceDigitSprite(std::uint32_t fadeMs) {
    deleteDigitSprite();
    // With no digit the pointer stays null, which lets draw() show a hint's digit instead.
    if (digit_ <= 0) return;
    const Point o = origin();
    Image* image = boardImages().digitImage(digit_, given, conflict);
    digitSprite_ = new NormalDigit(image, o.x, o.y, digit_, fadeMs);
}

void CellView::deleteDigitSprite() {
    delete digitSprite_;
    digitSprite_ = nullptr;
}

void CellView::deleteMarks() {
    for (PencilDigit* mark : markSprites) delete mark;
    markSprites.clear();
}

// ---- cursor --------------------------------------------------------------------------

void CellView::showCursor(bool pencil) {
    delete cursorSprite;
    pencilMode = pencil;
    const Point o = origin();
    // A new sprite also starts the 2 s wait over, so showing the cursor again makes it fully
    // visible.
    cursorSprite = new CursorSprite(pencil ? boardImages().pencilCursor : boardImages().cursor, o.x, o.y);
}

void CellView::hideCursor() {
    delete cursorSprite;
    cursorSprite = nullptr;
    pencilMode = false;
}

void CellView::restartCursorFade() {
    if (cursorSprite) cursorSprite->restart();
}

// ---- highlights ------------------------------------------------------------------

void CellView::setLight(Light light, int hintDigit) {
    light_ = light;
    const Point o = origin();
    lightSprite.image = lightImage(light);
    lightSprite.setPosition(o.x, o.y);
    // The digit is looked up only for a Target, so the default of 0 is not used for the other
    // lights.
    hintDigitSprite.image = light == Light::Target ? boardImages().hintDigitImage(hintDigit) : nullptr;
    hintDigitSprite.setPosition(o.x, o.y);
}

void CellView::lightMarks(int same, std::uint16_t removed) {
    for (PencilDigit* mark : markSprites) {
        // Digit 4 tests bit 3 (value 8). A removal wins over the same-digit glow, and every mark
        // is written, so old glows are cleared.
        if (removed & (1u << (mark->value - 1))) {
            mark->glow = boardImages().removedMarkLight;
        } else {
            mark->glow = mark->value == same ? boardImages().sameMarkLight : nullptr;
        }
    }
}

const Image* CellView::markLight(int v) const {
    const int k = findMark(v);
    return k < 0 ? nullptr : markSprites[k]->glow;
}

// ---- frame ---------------------------------------------------------------------

void CellView::update(std::uint32_t now, std::uint32_t dt) {
    if (cursorSprite) cursorSprite->tick(now, dt);
    if (digitSprite_) digitSprite_->tick(now, dt);
    for (PencilDigit* mark : markSprites) mark->tick(now, dt);
}

std::uint32_t CellView::restTime() const {
    // A cell without cursor, digit or marks keeps this value. The highlight and the hint's digit
    // are not asked, as update() does not tick them either.
    std::uint32_t rest = kRestForever;
    if (cursorSprite) rest = std::min(rest, cursorSprite->restTime());
    if (digitSprite_) rest = std::min(rest, digitSprite_->restTime());
    for (const PencilDigit* mark : markSprites) rest = std::min(rest, mark->restTime());
    return rest;
}

void CellView::draw() {
    lightSprite.draw();
    if (cursorSprite) cursorSprite->draw();
    if (digitSprite_) {
        digitSprite_->draw();
    } else {
        hintDigitSprite.draw();
    }
    for (PencilDigit* mark : markSprites) mark->draw();
}
