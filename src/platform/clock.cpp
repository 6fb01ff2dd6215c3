// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <SDL.h>

namespace E2 {

std::uint32_t ticks() { return SDL_GetTicks(); }

}  // namespace E2
