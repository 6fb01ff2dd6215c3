// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardview/hint_candidates.h"

#include <algorithm>
#include <memory>

#include "boardview/board_images.h"
#include "boardview/cell_view.h"
#include "sudoku/sudoku_rules.h"

namespace {

// Turns a hint's marks into faint sprites over the board: plan() lists the candidates to draw,
// show() rebuilds the sprites only when that list or the ghost differs from what is shown, and
// update(), restTime() and draw() run them until clear(). The entries of marks_ and sprites match
// index for index, which alphaOf() relies on.
bool has(const std::vector<sudoku::Elimination>& list, int cell, int d) {
    for (const sudoku::Elimination& e : list)
        if (e.cell == cell && (e.digits & (1u << (d - 1)))) return true;
    return false;
}

// A sprite that holds `from`, or fades from it to nothing when `going`.
std::unique_ptr<FadeSprite> faded(Image* image, Point at, std::uint8_t from, bool going) {
    auto s = std::make_unique<FadeSprite>(image, at.x, at.y);
    s->fromAlpha = from;
    // Equal ends with no duration hold the opacity steady for a candidate that stays.
    s->toAlpha = going ? 0 : from;
    s->duration = going ? HintCandidates::kGoingMs : 0;
    return s;
}

}  // namespace

std::vector<HintCandidates::Mark> HintCandidates::plan(const SudokuRules& rules, const sudoku::HintMarks& marks) {
    std::vector<Mark> out;
    for (const sudoku::Elimination& e : marks.drawn) {
        const Cell& cell = rules.cell(e.cell);
        // A shown digit or a single mark of the player's keeps the hint's candidates out of the
        // whole cell.
        if (cell.shown() > 0 || cell.markCount > 0) continue;
        for (int d = 1; d <= 9; ++d)
            if (e.digits & (1u << (d - 1)))
                out.push_back({e.cell, d, has(marks.going, e.cell, d), has(marks.removed, e.cell, d)});
    }
    return out;
}

void HintCandidates::show(const SudokuRules& rules, const sudoku::HintMarks& marks, const CellView* cells) {
    const std::vector<Mark> next = plan(rules, marks);
    // The digit taken out shows going while its cell stays empty.
    const bool gone = marks.gone > 0 && rules.cell(marks.wrong).shown() == 0;
    const int nextGhost = gone ? marks.wrong : -1;
    // The ghost's digit is compared only when one is wanted; otherwise both cells being -1 is
    // enough. Returning here leaves running fades alone.
    if (next == marks_ && nextGhost == ghostCell && (!gone || marks.gone == ghostDigit)) return;
    // This resets the ghost's fields too, so it must come before they are set and after the
    // comparison above.
    clear();
    if (gone) {
        ghostCell = marks.wrong;
        ghostDigit = marks.gone;
        ghost = faded(boardImages().digitImage(ghostDigit, false, false), cells[ghostCell].origin(), 255, true);
    }
    marks_ = next;
    // Each candidate stands at its digit's place, as a mark of it would.
    for (const Mark& m : marks_) {
        const Point at = cells[m.cell].markPosition(m.digit);
        if (m.ringed) rings.push_back(std::make_unique<Sprite>(boardImages().removedMarkLight, at.x, at.y));
        sprites.push_back(faded(boardImages().pencilImage(m.digit), at, kFaintAlpha, m.going));
    }
}

void HintCandidates::clear() {
    marks_.clear();
    sprites.clear();
    rings.clear();
    ghost.reset();
    ghostCell = -1;
    ghostDigit = 0;
}

std::vector<sudoku::Elimination> HintCandidates::standing() const {
    std::vector<sudoku::Elimination> out;
    for (const Mark& m : marks_) {
        if (m.going) continue;
        // One entry per cell works because plan() lists a cell's digits together: digits 2 and 7
        // of a cell merge into bits 1 and 6, or 66. A cell whose candidates are all going gets no
        // entry.
        if (out.empty() || out.back().cell != m.cell) out.push_back({m.cell, 0});
        out.back().digits = static_cast<std::uint16_t>(out.back().digits | (1u << (m.digit - 1)));
    }
    return out;
}

std::vector<int> HintCandidates::digitsAt(int cell) const {
    std::vector<int> out;
    for (const Mark& m : marks_)
        if (m.cell == cell) out.push_back(m.digit);
    return out;
}

std::uint8_t HintCandidates::alphaOf(int cell, int d) const {
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (marks_[i].cell == cell && marks_[i].digit == d) return sprites[i]->currentAlpha();
    return 0;
}

void HintCandidates::update(std::uint32_t now, std::uint32_t dt) {
    // Rings are plain sprites without a fade, so neither this nor restTime() visits them.
    for (auto& s : sprites) s->tick(now, dt);
    // The ghost is kept after its fade ends, until clear(), so showing the same hint again does
    // not restart it.
    if (ghost) ghost->tick(now, dt);
}

std::uint32_t HintCandidates::restTime() const {
    std::uint32_t rest = ghost ? ghost->restTime() : kRestForever;
    for (const auto& s : sprites) rest = std::min(rest, s->restTime());
    return rest;
}

void HintCandidates::draw() {
    // The ghost lies lowest, and rings go before the candidates so that each digit stays readable
    // on its ring.
    if (ghost) ghost->draw();
    for (auto& r : rings) r->draw();
    for (auto& s : sprites) s->draw();
}
