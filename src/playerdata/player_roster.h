// The five player slots and which of them is the current player. Loaded once
// at start-up, changed in memory by the screens and written in full by saveAll.
#pragma once

#include <array>
#include <string>

#include "playerdata/player_profile.h"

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

    // "player" + i + ".dat" in the per-user folder.
    static std::string filePath(int i);

private:
    std::array<PlayerProfile, kSlotCount> slots;
    int currentSlot = 0;
    std::array<bool, kSlotCount> notOwn{};  // the slot's file was not wholly a profile
};

// The one roster, created on first use and kept until exit.
PlayerRoster& playerRoster();
