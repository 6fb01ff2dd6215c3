// SPDX-License-Identifier: GPL-3.0-or-later
// What a second copy of the game shows before it ends: the other copy holds
// the player's files, said in a small window of its own.
#pragma once

#include <cstdint>

// How long the window stays up without an answer.
constexpr std::uint32_t kAlreadyOpenMs = 20000;

// On the display opened (SDL's video up, no video mode set yet): a window
// titled as the game's, sized to its picture, saying that the game is already
// open; it closes on a key, a click, its close button or after
// kAlreadyOpenMs. Reads only its picture and the icon, writes nothing, and
// returns at once when the picture cannot be had (the line on stderr has said
// it all then).
void showAlreadyOpen();
