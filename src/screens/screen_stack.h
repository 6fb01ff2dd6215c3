// SPDX-License-Identifier: GPL-3.0-or-later
// The one global stack of screens. Its front is the top screen, the only one
// the main loop updates, draws and hands events to. Screens are long-lived
// objects; the stack only holds pointers.
#pragma once

#include <list>

class TDE;

// Inserts s at the front, then calls its onPushed and settles it at the
// pointer's place (TDE::settleAt).
void pushScreen(TDE* s);
// Removes the front element and calls its onPopped, then settles the new
// top at the pointer's place; nothing when empty.
void popScreen();
// Makes `next` the top screen, through 500 ms fades unless effects are off.
void switchScreen(TDE* next);
// Removes every element without notifying anyone.
void clearScreens();

// The top screen, or null when the stack is empty.
TDE* topScreen();
bool screensEmpty();
// Direct access for the overlays, which take screens off and put them back
// without notifying them.
std::list<TDE*>& screenStack();
