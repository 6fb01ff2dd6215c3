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

// The hall of fame's columns: the name's and the time's left edges, the
// date's right edge.
constexpr int kHallNameX = 150, kHallTimeX = 520, kHallDateRight = 872;
constexpr int kHallNameWidth = 360;

// The room a difficulty's name must fit in at the menu font's full size; it
// then fits, at the smaller sizes they letter it, a tab of the hall of fame
// (162 px at 24 px), a column of the statistics (140 px at 22 px) and a
// chart's caption (200 px at 20 px).
constexpr int kDifficultyColumnWidth = 150;

// The statistics' table: the labels' column and the four figures' columns
// (centred), the rows, and the streak line under them.
constexpr int kStatsLabelX = 90, kStatsLabelWidth = 250;
constexpr int kStatsColumnX[4] = {425, 575, 725, 875};
constexpr int kStatsColumnWidth = 140;
constexpr int kStatsFirstRowY = 160, kStatsRowHeight = 30;
constexpr int kStatsStreakY = 376, kStatsStreakWidth = 880;
