/*
 * Runs one cell of the board: its digit, pencil marks, cursor and highlights, along with the
 * sprites that show them. The operations a player can undo return a newly allocated entry, or null
 * when there was nothing to add or erase; they are built from plain operations that leave no
 * entry. The digit's sprite is derived from the digit and the flags, so those are set first and
 * the sprite is then replaced. update, restTime and draw work on whatever sprites exist at that
 * moment.
 */
#include "sudoku/slot.h"

#include <algorithm>

#include "sprites/sprite_effector.h"
#include "sudoku/board_images.h"
#include "sudoku/normal_digit.h"
#include "sudoku/pencil_digit.h"
#include "sudoku/undo_entry.h"

// ---- Slot::CursorSprite -----------------------------------------------------

Slot::CursorSprite::CursorSprite(Image* image, int x, int y) : FadeSprite(image, x, y) {
    fromAlpha = 255;
    toAlpha = 0;
    delay = 2000;
    duration = 1000;
}

// ---- geometry ---------------------------------------------------------------

namespace {

Image* lightImage(Slot::Light light) {
    const BoardImages& b = boardImages();
    switch (light) {
        case Slot::Light::Area: return b.areaLight;
        case Slot::Light::SameDigit: return b.sameLight;
        case Slot::Light::Proof: return b.proofLight;
        case Slot::Light::Target: return b.targetLight;
        case Slot::Light::Wrong: return b.wrongLight;
        case Slot::Light::None: break;
    }
    // Light::None ends here, and setLight then stores a null image.
    return nullptr;
}

}  // namespace

// The slot owns its digit, mark and cursor sprites, so all of them go with it.
Slot::~Slot() {
    deleteDigitSprite();
    removeAllMarks();
    delete cursorSprite;
}

bool Slot::isPeerOf(const Slot& other) const {
    // A cell shares its row, column and box with itself, so without this test it would be its own
    // peer.
    if (&other == this) return false;
    return other.column == column || other.row == row || other.box() == box();
}

bool Slot::contains(int px, int py) const {
    const Point o = origin();
    // The right and bottom edges are excluded: a cell covers exactly kCellSize pixels each way.
    return px >= o.x && px < o.x + kCellSize && py >= o.y && py < o.y + kCellSize;
}

Point Slot::origin() const { return Point(kLeft + kPitch * column, kTop + kPitch * row); }

Point Slot::centre() const { return origin() + Point(kCellSize / 2, kCellSize / 2); }

// Places run in reading order, three to a row: k = 5 is the last place of the second row. k is the
// mark's position in the list, not its digit.
Point Slot::markPosition(int k) const { return origin() + Point(kMarkPitch * (k % 3), kMarkPitch * (k / 3)); }

int Slot::findMark(int v) const {
    for (std::size_t k = 0; k < pencilMarks.size(); ++k) {
        if (pencilMarks[k]->value == v) return static_cast<int>(k);
    }
    return -1;
}

std::vector<int> Slot::markValues() const {
    std::vector<int> values;
    values.reserve(pencilMarks.size());
    for (const PencilDigit* mark : pencilMarks) values.push_back(mark->value);
    return values;
}

// ---- cell operations that leave an undo entry --------------------------------

UndoEntry* Slot::setDigit(int d) {
    // The old digit is saved before showDigit overwrites it, and the marks are copied into the
    // entry before removeAllMarks deletes them. Undo would lose them in any other order.
    const int old = digit;
    showDigit(d, 0);
    UndoEntry* entry = new UndoNormalDigit(*this, old, markValues());
    removeAllMarks();
    return entry;
}

UndoEntry* Slot::addMark(int d) {
    const int old = digit;
    removeDigit();
    // Marks do not toggle: typing an existing one again changes nothing more.
    if (findMark(d) >= 0) return nullptr;
    // Taken before the push, so the size is the new mark's own index: the third mark gets place 2,
    // at the right of the top row.
    const Point p = markPosition(static_cast<int>(pencilMarks.size()));
    pencilMarks.push_back(new PencilDigit(boardImages().pencilImage(d), p.x, p.y, d));
    return new UndoPencilDigit(*this, old);
}

UndoEntry* Slot::eraseDigit() {
    if (digit == 0) return nullptr;
    const int old = digit;
    removeDigit();
    return new UndoEraseNormalDigit(*this, old);
}

UndoEntry* Slot::eraseLastMark() {
    if (pencilMarks.empty()) return nullptr;
    // Read first, because removeLastMark deletes the sprite that holds the value.
    const int value = pencilMarks.back()->value;
    removeLastMark();
    return new UndoErasePencilDigit(*this, value);
}

// ---- cell operations that leave none ------------------------------------------

void Slot::showDigit(int d, std::uint32_t fadeMs) {
    digit = d;
    replaceDigitSprite(fadeMs);
}

void Slot::removeDigit() {
    digit = 0;
    deleteDigitSprite();
}

void Slot::removeMark(int v) {
    const int k = findMark(v);
    if (k < 0) return;
    delete pencilMarks[k];
    pencilMarks.erase(pencilMarks.begin() + k);
    // The marks close the gap: with four marks, removing the second sends the old third to place 1
    // and the old fourth to place 2. Marks before the gap are sent to the place they already have.
    for (std::size_t i = 0; i < pencilMarks.size(); ++i) {
        const Point p = markPosition(static_cast<int>(i));
        pencilMarks[i]->addEffector(new MoveToEffector(pencilMarks[i], p.x, p.y, kMarkSlideMs));
    }
}

void Slot::removeLastMark() {
    if (pencilMarks.empty()) return;
    delete pencilMarks.back();
    pencilMarks.pop_back();
}

void Slot::removeAllMarks() {
    for (PencilDigit* mark : pencilMarks) delete mark;
    pencilMarks.clear();
}

void Slot::setConflict(bool conflict) {
    // Without this, a call that changes nothing would still rebuild the sprite and cut off a fade
    // in progress.
    if (has(Conflict) == conflict) return;
    if (conflict) {
        flags |= Conflict;
    } else {
        flags &= ~static_cast<std::uint32_t>(Conflict);
    }
    // The recoloured digit appears fully opaque at once, even in the middle
    // of the givens' fade-in.
    replaceDigitSprite(0);
}

void Slot::placeCursor(bool pencil) {
    flags |= HasCursor;
    if (pencil) {
        flags |= PencilCursor;
    } else {
        flags &= ~static_cast<std::uint32_t>(PencilCursor);
    }
    // A cursor may already be here, for example when only its mode changes; the new sprite starts
    // its fade from the beginning.
    delete cursorSprite;
    const Point o = origin();
    cursorSprite = new CursorSprite(pencil ? boardImages().pencilCursor : boardImages().cursor, o.x, o.y);
}

void Slot::removeCursor() {
    flags &= ~static_cast<std::uint32_t>(HasCursor | PencilCursor);
    delete cursorSprite;
    cursorSprite = nullptr;
}

void Slot::restartCursorFade() {
    if (cursorSprite) cursorSprite->restart();
}

// ---- highlights ------------------------------------------------------------------

void Slot::setLight(Light light, int hintDigit) {
    light_ = light;
    const Point o = origin();
    lightSprite.image = lightImage(light);
    lightSprite.setPosition(o.x, o.y);
    // hintDigit counts only with Light::Target; any other light clears the hint digit.
    hintDigitSprite.image = light == Light::Target ? boardImages().hintDigitImage(hintDigit) : nullptr;
    hintDigitSprite.setPosition(o.x, o.y);
}

void Slot::lightMarks(int same, std::uint16_t removed) {
    for (PencilDigit* mark : pencilMarks) {
        // Digit v is bit v - 1, so a mark of 4 is tested against 8. Being removed wins over
        // matching `same`, and a mark that is neither loses its earlier glow.
        if (removed & (1u << (mark->value - 1))) {
            mark->glow = boardImages().removedMarkLight;
        } else {
            mark->glow = mark->value == same ? boardImages().sameMarkLight : nullptr;
        }
    }
}

const Image* Slot::markLight(int v) const {
    const int k = findMark(v);
    // Null means either that there is no such mark or that it has no glow.
    return k < 0 ? nullptr : pencilMarks[k]->glow;
}

// ---- sprites -------------------------------------------------------------------

void Slot::replaceDigitSprite(std::uint32_t fadeMs) {
    // The old sprite goes even when the digit is 0, which is how an emptied cell ends up without
    // one.
    deleteDigitSprite();
    if (digit <= 0) return;
    const Point o = origin();
    Image* image = boardImages().digitImage(digit, has(Given), has(Conflict));
    digitSprite = new NormalDigit(image, o.x, o.y, digit, fadeMs);
}

void Slot::deleteDigitSprite() {
    delete digitSprite;
    digitSprite = nullptr;
}

void Slot::update(std::uint32_t now, std::uint32_t dt) {
    if (cursorSprite) cursorSprite->tick(now, dt);
    if (digitSprite) digitSprite->tick(now, dt);
    for (PencilDigit* mark : pencilMarks) mark->tick(now, dt);
}

std::uint32_t Slot::restTime() const {
    // The shortest rest among the sprites wins, as the first one to need a change decides. The
    // light and the hint digit are not asked, since update does not tick them either.
    std::uint32_t rest = kRestForever;
    if (cursorSprite) rest = std::min(rest, cursorSprite->restTime());
    if (digitSprite) rest = std::min(rest, digitSprite->restTime());
    for (const PencilDigit* mark : pencilMarks) rest = std::min(rest, mark->restTime());
    return rest;
}

void Slot::draw() {
    // Later sprites cover earlier ones, so the light lies beneath the cursor and the digit. A hint
    // digit is drawn only while the cell has no digit of its own.
    lightSprite.draw();
    if (cursorSprite) cursorSprite->draw();
    if (digitSprite) {
        digitSprite->draw();
    } else {
        hintDigitSprite.draw();
    }
    for (PencilDigit* mark : pencilMarks) mark->draw();
}
