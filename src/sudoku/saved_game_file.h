// The file of one player's game in progress ("game0.dat" ... "game4.dat").
//
// Layout, big-endian, cells in reading order (row by row):
//   offset  size  field
//        0     4  magic 0x56D5A7E3
//        4     1  version, 2 (1 is still read)
//        5     1  difficulty 0..3
//        6     4  puzzle index in that difficulty's library
//       10     4  time played, ms, 0..2147483647
//       14     1  cursor cell 0..80, or 255 for no cursor
//       15     1  cursor mode: 0 digits, 1 pencil marks
//       16    81  givens: 0 = none, 1..9
//       97     -  81 cells: the player's digit (0..9), a mark count n (0..9),
//                 then the n marks (1..9) in the order typed
//        -     4  number of undo entries u, at most 100000
//        -     -  u entries, oldest first: kind (1 digit set, 2 mark added,
//                 3 digit erased, 4 mark erased), cell 0..80, value (the
//                 previous digit for kinds 1 and 2, the erased digit or mark
//                 for 3 and 4); kind 1 then has a count n (0..9) and the n
//                 marks the digit removed
// Version 2 goes on (version 1 ends here, and reads as a game with nothing
// to redo, no hint used, no candidate ruled out and no entries joined):
//        -     4  number of redo steps r, at most 100000
//        -     -  r steps, the next to redo last, 4 bytes each: kind (1 digit
//                 set, 2 mark added, 3 digit erased, 4 mark erased), cell
//                 0..80, digit (1..9 for kinds 1 and 2, 0 for 3 and 4),
//                 joined (1: redone together with the step redone before it)
//        -     4  hints used, at most 35791 (SavedGame::kMaxHints)
//        -   162  81 cells: the candidates hints ruled out, 2 bytes each, bit
//                 d - 1 for digit d (0..0x1FF), 0 on a given
//        -     u  for each undo entry, oldest first: 1 when it is undone
//                 together with the entry before it (marks filled in at
//                 once), else 0
// and nothing after. An empty game is 16 + 81 + 162 + 4 + 4 + 4 + 162 = 433
// bytes (263 in version 1).
//
// A later version adds its data after what the one before holds and raises
// the version byte; a reader refuses versions it does not know.
#pragma once

#include <cstdint>
#include <cstdio>

#include "sudoku/saved_game.h"

constexpr std::uint32_t kSavedGameMagic = 0x56D5A7E3u;
constexpr std::uint8_t kSavedGameVersion = 2;        // the one written
constexpr std::uint8_t kSavedGameFirstVersion = 1;   // the oldest still read
constexpr std::uint8_t kSavedNoCursor = 255;

enum class GameFileStatus {
    Ok,
    Empty,          // no bytes at all
    Foreign,        // another magic
    WrongVersion,   // a version this reader does not know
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
// SavedGame::kMaxUndo only the newest entries, of more steps to redo only
// the next ones.
void writeSavedGame(std::FILE* out, const SavedGame& game);

// A few words for a log line: "is cut short", "is not a game file", ...
const char* describeGameFileStatus(GameFileStatus status);
