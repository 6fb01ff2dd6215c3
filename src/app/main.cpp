// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora Sudoku: run with the installation data folder as working folder.
#include "app/program.h"

int main(int argc, char** argv) { return runProgram(argc, argv); }
