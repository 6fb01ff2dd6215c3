// SPDX-License-Identifier: GPL-3.0-or-later
// The five player slots and which of them is the current player. Loaded once
// at start-up, changed in memory by the screens and written in full by saveAll.
#pragma once

#include <array>
#include <string>

#include "playerdata/player_profile.h"

// Data that a layer above keeps per player in files of its own. The roster
// tells it about each slot as the profiles are loaded, saved and reset, so
// that the data follows the profiles without the roster knowing what it is.
class RosterCompanion {
public:
    virtual ~RosterCompanion() = default;
    // After loadAll has read every profile; the companion may correct the profile.
    virtual void slotLoaded(int i, PlayerProfile& profile) = 0;
    // Right after slot i's profile was written.
    virtual void slotSaved(int i, const PlayerProfile& profile) = 0;
    // Slot i became a free slot.
    virtual void slotReset(int i) = 0;
};

class PlayerRoster {
public:
    static constexpr int kSlotCount = 5;

    // The current player; slot 0 until a selection is made.
    PlayerProfile& current() { return slots[currentSlot]; }
    int currentIndex() const { return currentSlot; }
    // Slot i, 0..4.
    PlayerProfile& profile(int i) { return slots.at(i); }

    // Makes slot i the current player and marks it as used; other i do nothing.
    void select(int i);
    // Turns slot i back into a free slot (isCurrent is kept); other i do nothing.
    void reset(int i);
    // Reads every slot's file; the first slot marked current becomes current.
    void loadAll();
    // Writes all five files; a file that cannot be written keeps its old
    // contents. A file that did not load wholly as a profile is kept aside first.
    void saveAll();

    // Whether slot i's file was missing or read wholly as a profile at loadAll.
    bool loadedWhole(int i) const { return i >= 0 && i < kSlotCount && !notOwn[i]; }

    // "player" + i + ".dat" in the per-user folder.
    static std::string filePath(int i);

    // The one companion told about loads, saves and resets; null for none.
    void setCompanion(RosterCompanion* c) { companion = c; }

private:
    std::array<PlayerProfile, kSlotCount> slots;
    int currentSlot = 0;
    std::array<bool, kSlotCount> notOwn{};  // the slot's file was not wholly a profile
    RosterCompanion* companion = nullptr;  // not owned
};

// The one roster, created on first use and kept until exit.
PlayerRoster& playerRoster();
