// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/play_controls.h"

#include "sudoku/sudoku_rules.h"

namespace {

// The header's kInfoBoxX has the same value, which lines the info box up with this column; change
// them together.
constexpr int kLeft = 696;
// The pad: three rows of three keys under the info box.
constexpr int kPadTop = 184, kPadW = 102, kPadH = 64;
// Erase and the pencil toggle side by side under it.
constexpr int kHalfTop = 378, kHalfW = 153;
// The small buttons in a row.
constexpr int kToolTop = 440, kToolW = 61;
// The game buttons at the foot, one under the other.
constexpr int kGameTop = 514, kGameH = 50;

// Counts from 1, three keys to a row: d = 6 gives column 2, row 1, so its corner is at (900, 248).
Rect padKey(int d) { return Rect(kLeft + kPadW * ((d - 1) % 3), kPadTop + kPadH * ((d - 1) / 3), 100, 64); }
Rect tool(int k) { return Rect(kLeft + kToolW * k, kToolTop, 60, 68); }
// The step equals the height, so these buttons touch, with tops at 514, 564, 614 and 664.
Rect game(int k) { return Rect(kLeft, kGameTop + kGameH * k, 304, 50); }

// The entries must keep the order of PlayControlIndex, because callers look them up by it; the
// compiler doesn't check this.
const std::array<PlayControl, kPlayControlCount> kControls = {{
    {".i/game/pad1", padKey(1), '1', 0},
    {".i/game/pad2", padKey(2), '2', 0},
    {".i/game/pad3", padKey(3), '3', 0},
    {".i/game/pad4", padKey(4), '4', 0},
    {".i/game/pad5", padKey(5), '5', 0},
    {".i/game/pad6", padKey(6), '6', 0},
    {".i/game/pad7", padKey(7), '7', 0},
    {".i/game/pad8", padKey(8), '8', 0},
    {".i/game/pad9", padKey(9), '9', 0},
    {".i/game/erase", Rect(kLeft, kHalfTop, 151, 56), Key::Delete, 0},
    {".i/game/pencil", Rect(kLeft + kHalfW, kHalfTop, 151, 56), Key::Space, 0},
    {".i/game/undo", tool(0), 'z', Mod::Ctrl},
    {".i/game/redo", tool(1), 'y', Mod::Ctrl},
    {".i/game/marks", tool(2), 'm', 0},
    {".i/game/hint", tool(3), 'h', 0},
    {".i/game/pause", tool(4), 'p', 0},
    {".i/game/newpuzzle", game(0), 0, 0},
    {".i/game/clear", game(1), 0, 0},
    {".i/game/changedifficulty", game(2), 0, 0},
    {".i/game/mainmenu", game(3), 0, 0},
}};

}  // namespace

const std::array<PlayControl, kPlayControlCount>& playControls() { return kControls; }

// Takes 1 to 9 only. For 5, whose key is at (798, 248), the check goes to (868, 252).
Point padCheckPosition(int digit) {
    const Rect& key = kControls[kPadFirst + digit - 1].at;
    return Point(key.x + key.w - 30, key.y + 4);
}

InputEvent controlKey(const PlayControl& control) {
    InputEvent e;
    if (control.key == 0) return e;
    e.kind = EventKind::KeyDown;
    e.key = control.key;
    e.mods = control.mods;
    // With a modifier held the press types no character; otherwise the key code itself is passed
    // on.
    e.typed = control.mods ? 0 : static_cast<std::uint32_t>(control.key);
    return e;
}

std::array<bool, 9> completedDigits(const SudokuRules& board) {
    // Slot 0 takes cells that show 0 and is not read afterwards.
    int count[10] = {};
    for (int k = 0; k < SavedGame::kCells; ++k) ++count[board.cell(k).shown()];
    std::array<bool, 9> done{};
    // Exactly nine, wherever they stand: a tenth copy makes the digit incomplete again.
    for (int d = 1; d <= 9; ++d) done[d - 1] = count[d] == 9;
    return done;
}
