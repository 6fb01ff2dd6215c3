// SPDX-License-Identifier: GPL-3.0-or-later
// The settings that every layer reads. They live here, below everything that
// reads them; the options screen and start-up set them.
#pragma once

struct Settings {
    float effectsLevel = 1.0f;   // 0..1: fades need 0.1, glows 0.15, particles above 0.5
    bool soundDisabled = false;  // when true, audio is neither initialised nor used
};

// The one set of settings of the process.
Settings& settings();

// The share of decorative particles an effects level shows: none at 0.5 or
// below, all at 1.0, (level - 0.5) * 2 between.
float effectsFactor(float effectsLevel);

// Set by a widget whose look changed while it handled an event; the main loop
// then draws before it takes the next event.
extern bool visualChanged;
