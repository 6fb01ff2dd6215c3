#include "sudoku/custom_puzzle.h"

#include <fstream>
#include <sstream>

namespace {

using Cells = std::array<std::uint8_t, SavedGame::kCells>;

int boxOf(int cell) { return (cell / 27) * 3 + (cell % 9) / 3; }

// Candidate bits (bit d for digit d) still free in the rows, columns and boxes.
struct Units {
    unsigned row[9] = {}, column[9] = {}, box[9] = {};
    unsigned used(int cell) const { return row[cell / 9] | column[cell % 9] | box[boxOf(cell)]; }
    void flip(int cell, int digit) {
        row[cell / 9] ^= 1u << digit;
        column[cell % 9] ^= 1u << digit;
        box[boxOf(cell)] ^= 1u << digit;
    }
};

int popCount(unsigned v) { return __builtin_popcount(v); }

// Backtracking on the empty cell with the fewest candidates.
int count(Cells& cells, Units& units, int limit) {
    int best = -1, bestFree = 10;
    unsigned bestMask = 0;
    for (int c = 0; c < SavedGame::kCells; ++c) {
        if (cells[c]) continue;
        const unsigned free = ~units.used(c) & 0x3FEu;
        const int n = popCount(free);
        if (n < bestFree) {
            best = c;
            bestFree = n;
            bestMask = free;
            if (n == 0) return 0;
        }
    }
    if (best < 0) return 1;
    int found = 0;
    for (int d = 1; d <= 9 && found < limit; ++d) {
        if (!(bestMask & (1u << d))) continue;
        cells[best] = static_cast<std::uint8_t>(d);
        units.flip(best, d);
        found += count(cells, units, limit - found);
        units.flip(best, d);
        cells[best] = 0;
    }
    return found;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

}  // namespace

bool parsePuzzleText(const std::string& text, CustomPuzzle& puzzle, std::string& error) {
    const std::string s = trimmed(text);
    if (s.size() != SavedGame::kCells) {
        error = "a puzzle has 81 cells, this one has " + std::to_string(s.size());
        return false;
    }
    for (int k = 0; k < SavedGame::kCells; ++k) {
        const char ch = s[k];
        if (ch == '.' || ch == '0') {
            puzzle.cells[k] = 0;
        } else if (ch >= '1' && ch <= '9') {
            puzzle.cells[k] = static_cast<std::uint8_t>(ch - '0');
        } else {
            error = "cell " + std::to_string(k + 1) + " holds '" + std::string(1, ch) +
                    "'; a cell is a digit 1-9, or '.' or '0' when empty";
            return false;
        }
    }
    return true;
}

int countPuzzleSolutions(const Cells& given, int limit) {
    Cells cells = given;
    Units units;
    for (int c = 0; c < SavedGame::kCells; ++c) {
        if (!cells[c]) continue;
        if (units.used(c) & (1u << cells[c])) return 0;  // a repeated given
        units.flip(c, cells[c]);
    }
    return count(cells, units, limit);
}

bool readCustomPuzzle(const std::string& argument, CustomPuzzle& puzzle, std::string& error) {
    std::string text = argument;
    // Anything but 81 cells is the path of a file; an argument of cells alone
    // that no file answers to is a puzzle a few cells short or long.
    const bool cellsOnly = argument.find_first_not_of(".0123456789") == std::string::npos;
    if (trimmed(argument).size() != SavedGame::kCells && !readFile(argument, text) && !cellsOnly) {
        error = "'" + argument + "' is neither 81 cells nor a file that can be read";
        return false;
    }
    if (!parsePuzzleText(text, puzzle, error)) return false;
    const int solutions = countPuzzleSolutions(puzzle.cells);
    if (solutions == 0) {
        error = "the puzzle has no solution";
    } else if (solutions > 1) {
        error = "the puzzle has more than one solution";
    }
    return solutions == 1;
}

SavedGame customGame(const CustomPuzzle& puzzle) {
    SavedGame game;
    for (int k = 0; k < SavedGame::kCells; ++k) game.cells[k].given = puzzle.cells[k];
    return game;
}
