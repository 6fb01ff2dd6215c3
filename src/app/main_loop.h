// SPDX-License-Identifier: GPL-3.0-or-later
// The timed, single-threaded main loop: at most one update per 10 ms, one
// frame through the compositor, then the queued events for the top screen.
// At rest (nothing drawn, no event, nothing due within a step) it sleeps
// until input or the next deadline instead of waking every 10 ms. Input that
// may change the players' data arms a save a moment later (AutoSave), and
// SIGHUP and SIGQUIT end the loop as a closed window does.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "core/app_state.h"

// What the loop takes from the system: the clock, the sleep that gives the
// processor away between updates, and the push of a drawn frame's changed
// rectangles to the window. Tests hand the loop their own.
struct LoopSystem {
    std::uint32_t (*ticks)();
    void (*sleep)(std::uint32_t ms);
    void (*showFrame)(SDL_Surface* screen, int count, SDL_Rect* rects);
};

// SDL_GetTicks, the platform's sleep and SDL_UpdateRects.
LoopSystem realLoopSystem();

struct LoopState {
    AppState appState;
    bool woken = false;  // draining events that arrived after a blocking wait
    bool waited = false; // a blocking wait ended; the next update gets one step
    std::uint32_t lastTick = 0;
    bool quiet = false;  // the last pass took no event and loads nothing more
    LoopSystem system = realLoopSystem();
};

// Reads AppState from SDL_GetAppState.
AppState readAppState();

// One update of everything that animates: the sound device's period, the top
// screen, the music and the pointer.
void updateAll(std::uint32_t now, std::uint32_t dt);
// One frame: the top screen and the pointer submit, the compositor redraws,
// and the changed rectangles (if any) go to the window. Returns the number
// of rectangles pushed to the window.
int drawFrame(const LoopSystem& system = realLoopSystem());
// Drains the event queue for the top screen, following the loop's rules.
// Returns the number of events taken from the queue.
int handleEvents(LoopState& state);
// The shortest rest time (TDE::restTime) of the top screen, the music and
// the pointer: how long the loop may sleep after a quiet pass.
std::uint32_t restTime();
// After a quiet pass, sleeps until input or until restTime() has passed
// since the last update, when that is more than one step away.
void restWhileQuiet(LoopState& state);
// One pass: sleeps until the next 10 ms step is due, or updates, draws and
// handles the queued events; false once the loop must end.
bool runPass(LoopState& state);
// Runs passes, resting between quiet ones, until the screen stack is empty or
// the video surface is gone.
void runMainLoop(LoopState& state);
