// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/hint_session.h"

#include <algorithm>
#include <cctype>

namespace sudoku {

namespace {

bool full(const Grid& board) {
    return std::all_of(board.begin(), board.end(), [](std::uint8_t d) { return d != 0; });
}

}  // namespace

std::string stepOutcome(const Step& step) {
    if (step.cell >= 0) return std::to_string(step.placed) + " goes in " + cellName(step.cell);
    std::uint16_t digits = 0;
    for (const Elimination& e : step.eliminations) digits |= e.digits;
    if (digitCount(digits) == 1) return "remove the marked " + std::to_string(__builtin_ctz(digits) + 1) + "s";
    return "remove the marked candidates";
}

HintSession::Action HintSession::press(const Grid& board, const Grid& solution, const RuledOut& ruledOut,
                                       std::uint32_t revision) {
    follow(revision);
    revision_ = revision;
    switch (stage_) {
        case Stage::Idle:
            return begin(board, solution, ruledOut);
        case Stage::Named:
            if (hint_.kind == Hint::Kind::WrongDigit) {
                drop();
                return Action::EraseWrong;
            }
            stage_ = Stage::Proved;
            text_ = name_ + ": see the marked cells";
            return Action::Showed;
        case Stage::Proved:
            stage_ = Stage::Shown;
            text_ = name_ + ": " + stepOutcome(hint_.step);
            return Action::Showed;
        case Stage::Shown:
            break;
    }
    drop();
    return Action::Make;
}

HintSession::Action HintSession::begin(const Grid& board, const Grid& solution, const RuledOut& ruledOut) {
    // Only a damaged library gives a puzzle without a solution; against one
    // every given would look wrong.
    if (!full(solution)) {
        text_ = "No hint: this puzzle has no solution.";
        return Action::Nothing;
    }
    hint_ = findHint(board, solution, ruledOut);
    if (hint_.kind == Hint::Kind::None) {
        text_ = full(board) ? "The board is full: no hint." : "No hint: no step found from here.";
        return Action::Nothing;
    }
    stage_ = Stage::Named;
    name_ = hint_.text(board);
    name_[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name_[0])));
    text_ = name_;
    return Action::NewHint;
}

void HintSession::follow(std::uint32_t revision) {
    if (revision != revision_) drop();
}

void HintSession::drop() {
    stage_ = Stage::Idle;
    hint_ = Hint();
    text_.clear();
    name_.clear();
}

HintMarks HintSession::marks() const {
    HintMarks m;
    if (hint_.kind == Hint::Kind::WrongDigit && stage_ != Stage::Idle) {
        m.wrong = hint_.wrongCell;
        return m;
    }
    if (stage_ == Stage::Proved || stage_ == Stage::Shown) m.proof = hint_.step.proof;
    if (stage_ == Stage::Shown) {
        m.target = hint_.step.cell;
        m.digit = hint_.step.placed;
        m.removed = hint_.step.eliminations;
    }
    return m;
}

}  // namespace sudoku
