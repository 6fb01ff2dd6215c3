// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"

#include <algorithm>

// Holds the process-wide settings and redraw flag, and scales effects levels: 0.75 gives 0.5.
bool visualChanged = false;

Settings& settings() {
    static Settings s;
    return s;
}

float effectsFactor(float effectsLevel) { return std::clamp((effectsLevel - 0.5f) * 2.0f, 0.0f, 1.0f); }
