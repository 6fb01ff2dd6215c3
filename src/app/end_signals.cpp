// SPDX-License-Identifier: GPL-3.0-or-later
// Signals and console events that end the game, and the save at an unplanned exit.
#include "app/end_signals.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Notes in flags that the process was told to end or has crashed, and keeps a save ready for an
// exit nobody planned. The ending flag stops nothing by itself: it is there to be polled through
// endSignalled(). The exit handler reads the crashed flag and the kept function, and saves only
// when no crash was noted and a function is still set.
volatile std::sig_atomic_t ending = 0;
volatile std::sig_atomic_t crashed = 0;
void (*unplannedSave)() = nullptr;

void saveIfUnplanned() {
    if (unplannedSave && !crashed) unplannedSave();
}

#ifdef _WIN32
BOOL WINAPI onConsoleEvent(DWORD event) {
    // Other events, Ctrl+C among them, are passed on to the next handler.
    if (event != CTRL_CLOSE_EVENT && event != CTRL_LOGOFF_EVENT && event != CTRL_SHUTDOWN_EVENT &&
        event != CTRL_BREAK_EVENT)
        return FALSE;
    ending = 1;
    // Windows ends the process once this returns: give the main loop time to save.
    Sleep(2000);
    return TRUE;
}
#else
constexpr int kFatal[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction before[sizeof kFatal / sizeof kFatal[0]];

void onEnd(int) { ending = 1; }

void onFatal(int sig) {
    crashed = 1;
    // Without the earlier handler put back, the raise below would come here again.
    for (std::size_t i = 0; i < sizeof kFatal / sizeof kFatal[0]; ++i)
        if (kFatal[i] == sig) sigaction(sig, &before[i], nullptr);
    raise(sig);
}
#endif

}  // namespace

void catchEndSignals() {
#ifdef _WIN32
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
#else
    struct sigaction end = {};
    end.sa_handler = onEnd;
    sigemptyset(&end.sa_mask);
    for (int sig : {SIGHUP, SIGQUIT}) sigaction(sig, &end, nullptr);
    struct sigaction fatal = {};
    fatal.sa_handler = onFatal;
    sigemptyset(&fatal.sa_mask);
    for (std::size_t i = 0; i < sizeof kFatal / sizeof kFatal[0]; ++i) sigaction(kFatal[i], &fatal, &before[i]);
#endif
}

bool endSignalled() { return ending != 0; }

void saveAtUnplannedExit(void (*save)()) {
    // While a save is set, another call swaps the function without registering the exit handler
    // twice.
    if (!unplannedSave) std::atexit(saveIfUnplanned);
    unplannedSave = save;
}

// The exit handler stays registered but finds null and does nothing.
void doneSaving() { unplannedSave = nullptr; }
