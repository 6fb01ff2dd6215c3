// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/custom_puzzle.h"

#include <fstream>
#include <sstream>

#include "sudoku/grader.h"
#include "sudoku/solver.h"

namespace {

// The name a player reads beside "Custom": the hardest technique the grader
// needed, or, when the techniques could not finish the puzzle, what is left.
std::string hardestName(const sudoku::Grade& g) {
    if (!g.solved || g.hardest == sudoku::Technique::Trial) return "trial and error";
    return sudoku::techniqueName(g.hardest);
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
    const int solutions = sudoku::countSolutions(puzzle.cells);
    if (solutions == 0) {
        error = "the puzzle has no solution";
    } else if (solutions > 1) {
        error = "the puzzle has more than one solution";
    } else {
        puzzle.hardest = hardestName(sudoku::grade(puzzle.cells));
    }
    return solutions == 1;
}

SavedGame customGame(const CustomPuzzle& puzzle) {
    SavedGame game;
    for (int k = 0; k < SavedGame::kCells; ++k) game.cells[k].given = puzzle.cells[k];
    return game;
}
