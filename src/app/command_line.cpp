// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <cstring>

#include "core/printable_text.h"

#ifndef VELMORA_VERSION
#error "the build sets VELMORA_VERSION"
#endif

namespace {

// Turns the program's arguments into a CommandLine and supplies the texts printed for help and
// version. Arguments are read left to right, and the first help, version or error ends the
// reading, so what follows it is not looked at. The puzzle argument is kept as given: its cells
// are not checked here and no file is opened.
const char* const kPuzzleOption = "--puzzle";

CommandLine failure(const std::string& error) {
    CommandLine line;
    line.action = CommandLine::Fail;
    line.error = error;
    return line;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Help;
            return line;
        }
        if (arg == "--version") {
            line.action = CommandLine::Version;
            return line;
        }
        if (arg == kPuzzleOption) {
            if (i + 1 >= argc) return failure("--puzzle needs a puzzle or a file");
            // The value is consumed here, so it is not read as an option itself: "--puzzle --help"
            // makes "--help" the puzzle. A repeated option replaces the earlier puzzle.
            line.puzzle = argv[++i];
        } else if (arg.rfind(std::string(kPuzzleOption) + "=", 0) == 0) {
            // The extra 1 skips the '=': from "--puzzle=12" the first 9 characters go and "12"
            // stays.
            line.puzzle = arg.substr(std::strlen(kPuzzleOption) + 1);
        } else {
            return failure("unknown option '" + printableText(arg) + "'");
        }
        // Catches "--puzzle=" and an empty separate argument alike; let through, an empty puzzle
        // would look the same as none given.
        if (line.puzzle.empty()) return failure("--puzzle needs a puzzle or a file");
    }
    return line;
}

std::string usageText() {
    return "Usage: velmora-sudoku [--puzzle PUZZLE | --puzzle FILE]\n"
           "       velmora-sudoku --help | --version\n"
           "A calm single-player Sudoku game.\n"
           "\n"
           "  --puzzle PUZZLE  play this puzzle: 81 cells row by row, a digit 1-9\n"
           "                   or '.', '0' or '_' for an empty cell; spaces, '|',\n"
           "                   '-' and '+' may stand between cells\n"
           "  --puzzle FILE    play the puzzle held in FILE (a regular file of at\n"
           "                   most 64 KiB: one line of 81 cells, nine lines of\n"
           "                   nine, or a framed grid as qqwing prints it)\n"
           "  -h, --help       show this help and exit\n"
           "      --version    show the version and exit\n";
}

const char* gameVersion() { return VELMORA_VERSION; }

std::string versionText() { return std::string("velmora-sudoku ") + gameVersion() + "\n"; }
