// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/environment.h"

#include <cstdio>
#include <cstdlib>

#include "core/printable_text.h"
#include "platform/files.h"
#include "playerdata/safe_file.h"

// Settles what start-up needs from its surroundings: the player's folder, the video driver and the
// wording of a display failure. The folder is locked before stale temporary files are removed,
// because until then they may belong to a save another copy is making. Only HeldElsewhere ends the
// attempt at the lock; any other result goes on to Taken.
UserFolder takeUserFolder(E2::OS& os, const std::vector<std::string>& files) {
    const std::string folder = os.userDataFolder(E2::kUserDataFolder);
    if (folder.empty()) {
        std::fprintf(stderr, "velmora-sudoku: no home folder to keep the player's files in (HOME is unset, empty or "
                             "relative and the password database names none); the game runs without saving\n");
        for (const std::string& f : files) protectFileQuietly(f);
        return UserFolder::Missing;
    }
    // One copy of the game at a time works on a user folder: a second would
    // write over the first's saves with its own older view.
    if (E2::lockFile(os.joinPath(folder, "lock")) == E2::LockResult::HeldElsewhere) {
        std::fprintf(stderr, "velmora-sudoku: the game is already open for this user (%s); this copy ends without "
                             "changing anything\n", printableText(folder).c_str());
        return UserFolder::HeldElsewhere;
    }
    removeStaleTemporaryFiles(files);
    return UserFolder::Taken;
}

void pinVideoDriver(E2::OS& os) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // A variable set to the empty string counts as not set.
    if (!chosen || !*chosen) os.setEnv("SDL_VIDEODRIVER", os.desktopVideoDriver());
}

std::string displayFailure(const char* display, const char* why) {
    std::string line = "cannot open display";
    if (display && *display) line += " '" + printableText(display) + "'";
    // The colon goes with the reason, so with neither part the line is just "cannot open display".
    if (why && *why) line += ": " + printableText(why);
    return line;
}
