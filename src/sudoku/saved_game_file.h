// SPDX-License-Identifier: GPL-3.0-or-later
// The file of one player's game in progress ("game0.dat" ... "game4.dat").
//
// Layout of version 3, big-endian, cells in reading order (row by row):
//   offset  size  field
//        0     4  magic 0x56D5A7E3
//        4     1  version, 3 (1 and 2 are still read)
//        5     1  difficulty 0..3
//        6     4  puzzle index in that difficulty's library
//       10     4  time played, ms, 0..2147483647
//       14     1  cursor cell 0..80, or 255 for no cursor
//       15     1  cursor mode: 0 digits, 1 pencil marks
//       16    81  givens: 0 = none, 1..9
//       97     -  81 cells: the player's digit (0..9), a mark count n (0..9),
//                 then the n marks (1..9), each once: written in rising
//                 order, read in any (older games wrote them as typed)
//        -     4  hints used, at most 35791 (SavedGame::kMaxHints)
//        -   162  81 cells: the candidates hints ruled out, 2 bytes each, bit
//                 d - 1 for digit d (0..0x1FF), 0 on a given
//        -     4  number of moves m
//        -     4  moves done d (d <= m; at most 100000 done and 100000 undone)
//        -     -  m moves, oldest first; those from d on were undone and can
//                 be redone. A move: the count c (1..81) of cells it changed,
//                 then c times: the cell 0..80, the cell before and the cell
//                 after it, each as a digit, a mark count n and n marks, as
//                 above (never a given cell, never one cell twice)
// and nothing after. An empty game is 16 + 81 + 2 * 81 + 4 + 162 + 8 = 433 bytes.
//
// Versions 1 and 2 hold, after the cells, the undo entries (a count, then
// per entry kind 1 digit set, 2 mark added, 3 digit erased, 4 mark erased,
// the cell, a value, and for kind 1 the marks it removed); version 2 then the
// steps to redo (a count, then kind, cell, digit, joined per step), the hints
// used and ruled out, and per undo entry whether it is joined to the one
// before. legacy_history.h turns them into moves.
//
// A later version adds its data after what the one before holds and raises
// the version byte; a reader refuses versions it does not know.
#pragma once

#include <cstdint>
#include <cstdio>

#include "sudoku/saved_game.h"

constexpr std::uint32_t kSavedGameMagic = 0x56D5A7E3u;
constexpr std::uint8_t kSavedGameVersion = 3;        // the one written
constexpr std::uint8_t kSavedGameFirstVersion = 1;   // the oldest still read
constexpr std::uint8_t kSavedNoCursor = 255;

enum class GameFileStatus {
    Ok,
    Empty,          // no bytes at all
    Foreign,        // another magic
    WrongVersion,   // a version older than any this reader knows
    NewerVersion,   // a version of a later game than this one
    Truncated,      // the file ends inside a field
    OutOfRange,     // a value the game never writes
    Contradiction,  // digits or marks that disagree with the givens or each other
    Solved,         // a finished game, which is never kept
    TrailingBytes,  // bytes after the last field
};

// Reads a whole game file of either version; `game` is only meaningful when
// the result is Ok. Everything checkSavedGame checks is checked, the library
// is not.
GameFileStatus readSavedGame(std::FILE* in, SavedGame& game);
// Writes the game in the newest version; of a history longer than
// SavedGame::kMaxUndo done moves only the newest, of more undone ones only
// the next ones.
void writeSavedGame(std::FILE* out, const SavedGame& game);

// A few words for a log line: "is cut short", "is not a game file", ...
const char* describeGameFileStatus(GameFileStatus status);
