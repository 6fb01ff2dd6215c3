/*
 * Builds a pencil mark's sprite and stores the digit it shows.
 */
#include "sudoku/pencil_digit.h"

PencilDigit::PencilDigit(Image* image, int x, int y, int value) : Sprite(image, x, y), value(value) {}
