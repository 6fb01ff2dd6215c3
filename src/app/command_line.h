// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help, --version and --puzzle.
#pragma once

#include <string>

struct CommandLine {
    enum Action { Play, Help, Version, Fail };
    Action action = Play;
    std::string puzzle;  // the --puzzle argument, "" when none
    std::string error;   // Fail: what was wrong, one line
};

// Reads the arguments after the program name.
CommandLine parseCommandLine(int argc, const char* const* argv);

// The usage text --help prints, several lines ending in a newline.
std::string usageText();
// "velmora-sudoku " + the version, with a newline.
std::string versionText();
// The version of the game, set once by the build.
const char* gameVersion();
