// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/player_roster.h"

#include <cstdio>

#include "platform/os.h"
#include "playerdata/records.h"
#include "playerdata/safe_file.h"

namespace {

// Keeps the player slots in memory in step with one file each and with an optional companion.
// loadAll reads the files, settles which slot is current and only then tells the companion;
// saveAll writes each slot and reports it. The notOwn flags carry what a load found to the next
// save.
bool validSlot(int i) { return i >= 0 && i < PlayerRoster::kSlotCount; }

}  // namespace

void PlayerRoster::select(int i) {
    if (!validSlot(i)) return;
    for (PlayerProfile& p : slots) p.isCurrent = false;
    currentSlot = i;
    slots[i].isEmpty = false;
    slots[i].isCurrent = true;
}

void PlayerRoster::reset(int i) {
    if (!validSlot(i)) return;
    slots[i].resetToDefaults();
    if (companion) companion->slotReset(i);
}

void PlayerRoster::loadAll() {
    for (int i = 0; i < kSlotCount; ++i) {
        slots[i].resetToDefaults();
        notOwn[i] = false;
        std::FILE* in = openDataFile(filePath(i));
        // Set before the null check, so a file that could not be opened still leaves its mark for
        // saveAll; a file that did open gets its verdict below.
        notOwn[i] = isProtected(filePath(i));
        if (!in) continue;
        bool clamped = false;
        const bool own = slots[i].read(in, &clamped);
        notOwn[i] = !own || !readWholly(in) || clamped;
        if (clamped)
            std::fprintf(stderr, "velmora-sudoku: %s holds values out of range; the nearest ones are used\n",
                         filePath(i).c_str());
        std::fclose(in);
    }
    // If slots 1 and 3 are both marked, select(1) wins and takes the mark off 3. With no mark,
    // currentSlot stays as it was.
    for (int i = 0; i < kSlotCount; ++i) {
        if (slots[i].isCurrent) {
            select(i);
            break;
        }
    }
    if (!companion) return;
    for (int i = 0; i < kSlotCount; ++i) companion->slotLoaded(i, slots[i]);
}

void PlayerRoster::saveAll() {
    for (int i = 0; i < kSlotCount; ++i) {
        const PlayerProfile& p = slots[i];
        if (writeFileSafely(filePath(i), [&p](std::FILE* out) { p.write(out); }, notOwn[i])) notOwn[i] = false;
        if (companion) companion->slotSaved(i, p);
    }
}

std::string PlayerRoster::filePath(int i) {
    E2::OS& os = E2::os();
    return os.joinPath(os.userDataFolder(E2::kUserDataFolder), "player" + std::to_string(i) + ".dat");
}

PlayerRoster& playerRoster() {
    static PlayerRoster* roster = new PlayerRoster();  // lives until exit
    return *roster;
}
