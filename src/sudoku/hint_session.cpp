// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/hint_session.h"

#include <algorithm>

#include "core/translate.h"
#include "sudoku/hint_words.h"

namespace sudoku {

namespace {

bool full(const Grid& board) {
    return std::all_of(board.begin(), board.end(), [](std::uint8_t d) { return d != 0; });
}

}  // namespace

std::string stepOutcome(const Step& step) {
    if (step.cell >= 0) return std::to_string(step.placed) + " goes in " + cellName(step.cell);
    // The masks of all cells are merged, so a single bit left means every elimination concerns the
    // same digit. Mask 0x40 has 6 trailing zeros and gives "7s".
    std::uint16_t digits = 0;
    for (const Elimination& e : step.eliminations) digits |= e.digits;
    if (digitCount(digits) == 1) return "remove the marked " + std::to_string(__builtin_ctz(digits) + 1) + "s";
    return "remove the marked candidates";
}

// Each press moves one stage on. A step goes Named, Proved, Shown and then returns Make; a wrong
// digit goes from Named straight to Done with EraseWrong. This only updates the session: the
// returned action tells the caller what to do to the board.
HintSession::Action HintSession::press(const Grid& board, const Grid& solution, const RuledOut& ruledOut,
                                       std::uint32_t revision) {
    // Must run before hint_ and stage_ are read: if the revision has changed, the old hint is
    // dropped and this press starts a new one.
    follow(revision);
    revision_ = revision;
    const bool wrong = hint_.kind == Hint::Kind::WrongDigit;
    switch (stage_) {
        case Stage::Idle:
        case Stage::Done:
            // begin() sets stage_ only when it finds a hint, so the session has to be Idle
            // beforehand.
            drop();
            return begin(board, solution, ruledOut);
        case Stage::Named:
            if (wrong) {
                stage_ = Stage::Done;
                text_ = hintErased(board_[hint_.wrongCell], hint_.wrongCell);
                return Action::EraseWrong;
            }
            stage_ = Stage::Proved;
            text_ = hintWhy(hint_.step, board_);
            return Action::Showed;
        case Stage::Proved:
            stage_ = Stage::Shown;
            text_ = hintOutcome(hint_.step);
            return Action::Showed;
        case Stage::Shown:
            break;
    }
    // A placement ends the hint outright, while eliminations keep it at Done so that marks() can
    // still show what went.
    if (hint_.step.cell >= 0) {
        drop();
    } else {
        stage_ = Stage::Done;
        text_ = hintRemoved(hint_.step);
    }
    return Action::Make;
}

HintSession::Action HintSession::begin(const Grid& board, const Grid& solution, const RuledOut& ruledOut) {
    // Only a damaged library gives a puzzle without a solution; against one
    // every given would look wrong.
    if (!full(solution)) {
        text_ = tr("No hint: this puzzle has no solution.");
        return Action::Nothing;
    }
    hint_ = findHint(board, solution, ruledOut);
    if (hint_.kind == Hint::Kind::None) {
        text_ = full(board) ? tr("The board is full: no hint.") : tr("No hint: no step found from here.");
        return Action::Nothing;
    }
    stage_ = Stage::Named;
    // Later texts and marks use this copy, so they describe the position the hint was found on
    // even after the board changes.
    board_ = board;
    text_ = hintWhere(hint_, board);
    return Action::NewHint;
}

void HintSession::follow(std::uint32_t revision) {
    if (revision != revision_) drop();
}

// Carrying out a hint can itself change the revision. Adopting the new number keeps follow() from
// dropping a hint at Done; at any other stage the call does nothing.
void HintSession::madeAt(std::uint32_t revision) {
    if (stage_ == Stage::Done) revision_ = revision;
}

// revision_ is left alone, as press() sets it itself.
void HintSession::drop() {
    stage_ = Stage::Idle;
    hint_ = Hint();
    text_.clear();
    board_.fill(0);
}

// Merges both lists so that a cell occurs once even if the step uses and removes digits there:
// 0x003 in uses and 0x004 in eliminations become 0x007.
std::vector<Elimination> HintSession::drawnCandidates() const {
    std::vector<Elimination> drawn = hint_.step.uses;
    for (const Elimination& e : hint_.step.eliminations) {
        auto same = std::find_if(drawn.begin(), drawn.end(), [&](const Elimination& d) { return d.cell == e.cell; });
        if (same == drawn.end()) {
            drawn.push_back(e);
        } else {
            same->digits = static_cast<std::uint16_t>(same->digits | e.digits);
        }
    }
    return drawn;
}

HintMarks HintSession::marks() const {
    HintMarks m;
    if (stage_ == Stage::Idle) return m;
    if (hint_.kind == Hint::Kind::WrongDigit) {
        m.wrong = hint_.wrongCell;
        // board_ still holds the digit after it has been erased from the caller's board.
        if (stage_ == Stage::Done) m.gone = board_[hint_.wrongCell];
        return m;
    }
    const Step& step = hint_.step;
    m.drawn = drawnCandidates();
    if (stage_ == Stage::Done) {
        m.going = step.eliminations;
        return m;
    }
    m.units = step.units;
    // A step that looks at no unit (a wing, coloring, a chain) shows its
    // cells from the first press on.
    if (stage_ != Stage::Named || step.units.empty()) m.proof = step.proof;
    // The result stays hidden until this stage, so earlier presses give away only the units and
    // the proof.
    if (stage_ == Stage::Shown) {
        m.target = step.cell;
        m.digit = step.placed;
        m.removed = step.eliminations;
    }
    return m;
}

}  // namespace sudoku
