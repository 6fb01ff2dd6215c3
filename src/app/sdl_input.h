// SPDX-License-Identifier: GPL-3.0-or-later
// The library's events made into the game's own InputEvent, once, where they
// come in: key codes cast, modifiers of either side, pointer positions mapped
// to the logical screen, window focus changes as Focus bits.
#pragma once

#include <SDL.h>

#include "core/input_event.h"

// The InputEvent of `e`; kind None for an event the game has no use for.
InputEvent inputEventOf(const SDL_Event& e);
// The Focus bits of a set of the library's application-state bits.
unsigned focusOf(unsigned appStateBits);
