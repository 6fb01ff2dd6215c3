// SPDX-License-Identifier: GPL-3.0-or-later
// Real positions, one for each technique the grader takes as a step (a
// hidden quad is never the first: an earlier subset finds its complement),
// where that technique is the first that makes progress: taken from the
// shipped libraries on the grader's way through them.
#pragma once

#include "sudoku/grader.h"

namespace hint_positions {

struct Position {
    sudoku::Technique technique;
    const char* board;
};

inline const Position kPositions[] = {
    {sudoku::Technique::HiddenSingle,
     ".917.8.43.24.5..87..39.....35.2....64..685..99....1.52.....62..26..1.53.14.5.276."},
    {sudoku::Technique::NakedSingle,
     "7...951.4.1.72463...4.187.5647831.5.193452876.8.96741347.5893.135.176.4...12435.7"},
    {sudoku::Technique::LockedCandidates,
     "521369847387451692.9.728135..28..3...58913.2...3..2..8879234561.1..9728323.18..7."},
    {sudoku::Technique::NakedPair,
     "982.1.673514.3.928736928...27...9.6.8.1.7.3.264.25.78.4...6....1.7.....6368.9..17"},
    {sudoku::Technique::HiddenPair,
     "5..31...8.935.826...8..935.682493..5719.5.4833451876299.18......569.183.8.......6"},
    {sudoku::Technique::NakedTriple,
     "82...3.59....9287....8....37..28.....863.47....2.79..82....8....9.43..8.538.2..47"},
    {sudoku::Technique::HiddenTriple,
     "74.5..28..8...76455....473.47....358.....5.768.57...92618973524257468913..4152867"},
    {sudoku::Technique::NakedQuad,
     "61....32.28...174.54....91.398517264421368597756..4831175....828321...79964..2153"},
    {sudoku::Technique::XWing,
     "128697354...351628365428.7.931586247..69.283.8.2.34.96.8.263.1.2..8.5.636.3.49.82"},
    {sudoku::Technique::Swordfish,
     "49..31268...24.791..29..4353.4.691.7..64.29839...136.46513978422.91.4.76.4.62..19"},
    {sudoku::Technique::XYWing,
     "..4.36972.97.8.3.42..79418.568927413321845697479613528.1537.24.74..6.8..9..45.7.."},
    {sudoku::Technique::XYZWing,
     ".8791.5341..85.7925...37186478125369361789425925643871.14398.577...61.488...7..13"},
    {sudoku::Technique::Coloring,
     "192576834854193.6.36748295147...831..317.468..8631..4.72384159664.23.178.18..7423"},
    {sudoku::Technique::Chain,
     ".8..2675.....8..247.295.1.8.2.37.5.....812..7..76.5.8..73..1..595..6......153..7."},
};

}  // namespace hint_positions
