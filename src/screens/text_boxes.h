// SPDX-License-Identifier: GPL-3.0-or-later
// The room of the texts the screens write with the menu font themselves,
// in screen pixels at 1x; the translation fit check lays every catalogue's
// texts out in the same boxes.
#pragma once

// The welcome line across the foot of the main menu, centred; a longer
// line is drawn smaller.
constexpr int kWelcomeX = 512, kWelcomeY = 713;
constexpr int kWelcomeWidth = 1000;

// A hint's words under the board, left-aligned with its cells: two lines at
// the usual size, or three smaller ones for a longer sentence.
constexpr int kHintTextWidth = 980;
struct HintLayout {
    float scale;
    int top, pitch;
};
constexpr HintLayout kHintLayouts[2] = {{0.75f, 717, 24}, {0.6f, 716, 17}};
constexpr int kHintLines[2] = {2, 3};

// The line about hints in the puzzle-solved dialog, centred over the board.
constexpr int kSolvedLineWidth = 760;

// The hall of fame's difficulty column, right-aligned on its right edge.
constexpr int kDifficultyColumnRight = 872, kDifficultyColumnWidth = 200;
