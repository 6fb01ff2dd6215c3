// Velmora Sudoku: run with the installation data folder as working folder.
// The command line is ignored.
#include "app/program.h"

int main(int, char**) { return runProgram(); }
