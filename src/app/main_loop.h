// The timed, single-threaded main loop: at most one update per 10 ms, one
// frame through the compositor, then the queued events for the top screen.
#pragma once

#include <cstdint>

#include "core/app_state.h"

struct LoopState {
    AppState appState;
    bool woken = false;  // draining events that arrived after a blocking wait
    std::uint32_t lastTick = 0;
};

// Reads AppState from SDL_GetAppState.
AppState readAppState();

// One update of everything that animates: the top screen, the music and the pointer.
void updateAll(std::uint32_t now, std::uint32_t dt);
// One frame: the top screen and the pointer submit, the compositor redraws.
void drawFrame();
// Drains the event queue for the top screen, following the loop's rules.
void handleEvents(LoopState& state);
// Step 1-7 of one pass; false once the loop must end.
bool runPass(LoopState& state);
// Runs passes until the screen stack is empty or the video surface is gone.
void runMainLoop(LoopState& state);
