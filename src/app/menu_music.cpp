#include "app/menu_music.h"

// The music controller arrives with the audio subsystem; until then the menus
// have no music to react with.
void menuMusicFocusLost() {}
void menuMusicFocusGained() {}
