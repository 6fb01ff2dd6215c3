// How the menu music reacts when the window loses or regains focus on a menu
// screen: fade out, and on return fade out again and restart the menu track.
#pragma once

void menuMusicFocusLost();
void menuMusicFocusGained();
