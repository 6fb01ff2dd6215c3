// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/custom_puzzle.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/printable_text.h"
#include "platform/files.h"
#include "sudoku/grader.h"
#include "sudoku/solver.h"

namespace {

// The name a player reads beside "Custom": the hardest technique the grader
// needed, or, when the techniques could not finish the puzzle, what is left.
std::string hardestName(const sudoku::Grade& g) {
    if (!g.solved || g.hardest == sudoku::Technique::Trial) return "trial and error";
    return sudoku::techniqueName(g.hardest);
}

const char* const kBom = "\xEF\xBB\xBF";

bool isSeparator(char ch) { return std::strchr(" \t\r\n\v\f|-+", ch) != nullptr && ch != '\0'; }
bool isCell(char ch) { return (ch >= '0' && ch <= '9') || ch == '.' || ch == '_'; }

// Whether `text` holds nothing but cells and what may stand between them: an
// argument that could not be the name of a file one means.
bool onlyCells(const std::string& text) {
    for (char ch : text)
        if (!isCell(ch) && !isSeparator(ch)) return false;
    return true;
}

int cellCount(const std::string& text) {
    int n = 0;
    for (char ch : text) n += isCell(ch) ? 1 : 0;
    return n;
}

enum class FileRead { Read, Missing, Refused };

// Reads the puzzle file at `path` unless it is anything but a regular file of
// at most kMaxPuzzleFileBytes; `shown` names it in `error`.
FileRead readPuzzleFile(const std::string& path, const std::string& shown, std::string& text, std::string& error) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return FileRead::Missing;
        error = "'" + shown + "' cannot be read: " + std::strerror(errno);
        return FileRead::Refused;
    }
    const std::string tooBig = "'" + shown + "' is larger than 64 KiB; a puzzle file holds 81 cells";
    if (S_ISDIR(st.st_mode)) {
        error = "'" + shown + "' is a folder, not a puzzle file";
        return FileRead::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "'" + shown + "' is not a regular file (a FIFO, a device or a socket); give a puzzle file";
        return FileRead::Refused;
    }
    if (st.st_size > kMaxPuzzleFileBytes) {
        error = tooBig;
        return FileRead::Refused;
    }
    errno = 0;
    std::FILE* f = E2::openRegularFile(path);
    if (!f) {
        // Replaced by something else since the look above, or not readable.
        error = "'" + shown + "' cannot be read" + (errno ? std::string(": ") + std::strerror(errno) : "");
        return FileRead::Refused;
    }
    // The file may have grown since the look: read one byte past the bound at most.
    text.assign(static_cast<std::size_t>(kMaxPuzzleFileBytes) + 1, '\0');
    const std::size_t got = std::fread(&text[0], 1, text.size(), f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    text.resize(got);
    if (failed) {
        error = "'" + shown + "' cannot be read: " + std::strerror(EIO);
        return FileRead::Refused;
    }
    if (got > static_cast<std::size_t>(kMaxPuzzleFileBytes)) {
        error = tooBig;
        return FileRead::Refused;
    }
    return FileRead::Read;
}

}  // namespace

bool parsePuzzleText(const std::string& text, CustomPuzzle& puzzle, std::string& error) {
    const std::size_t start = text.compare(0, 3, kBom) == 0 ? 3 : 0;
    int k = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char ch = text[i];
        if (isSeparator(ch)) continue;
        if (!isCell(ch)) {
            error = "cell " + std::to_string(k + 1) + " holds '" + printableText(std::string(1, ch)) +
                    "'; a cell is a digit 1-9, or '.', '0' or '_' when empty, with only spaces, '|', '-' "
                    "or '+' between cells";
            return false;
        }
        if (k < SavedGame::kCells) puzzle.cells[k] = ch >= '1' && ch <= '9' ? static_cast<std::uint8_t>(ch - '0') : 0;
        ++k;
    }
    if (k != SavedGame::kCells) {
        error = "a puzzle has 81 cells, this one has " + std::to_string(k);
        return false;
    }
    return true;
}

bool readCustomPuzzle(const std::string& argument, CustomPuzzle& puzzle, std::string& error,
                      const std::string& callerFolder) {
    const std::string shown = printableText(argument);
    std::string text = argument;
    bool fromFile = false;
    const bool cells = onlyCells(argument.compare(0, 3, kBom) == 0 ? argument.substr(3) : argument);
    // 81 cells are the puzzle itself; anything else is the path of a file. An
    // argument that no file answers to and that is cells alone, or mostly
    // cells without a folder in it, is a puzzle a few cells short or long or
    // with a mistyped cell, and is told as such.
    const bool mostlyCells = argument.find('/') == std::string::npos && cellCount(argument) >= SavedGame::kCells / 2;
    if (!cells || cellCount(argument) != SavedGame::kCells) {
        const bool relative = !argument.empty() && argument[0] != '/';
        const std::string path = relative && !callerFolder.empty() ? callerFolder + "/" + argument : argument;
        const FileRead read = readPuzzleFile(path, shown, text, error);
        if (read == FileRead::Refused) return false;
        if (read == FileRead::Missing && !cells && !mostlyCells) {
            error = "'" + shown + "' is neither 81 cells nor a file that can be read";
            return false;
        }
        if (read == FileRead::Missing) text = argument;
        fromFile = read == FileRead::Read;
    }
    if (!parsePuzzleText(text, puzzle, error)) {
        if (fromFile) error = "'" + shown + "': " + error;
        return false;
    }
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
