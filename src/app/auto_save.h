// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the players' data shortly after input that may have changed it, so
// that a crash or a kill loses at most the moment before.
#pragma once

#include <cstdint>
#include <functional>

class AutoSave {
public:
    // How long after the first unsaved input the save comes.
    static constexpr std::uint32_t kDelay = 500;

    // What a save does; nothing until set.
    std::function<void()> save;

    // Input was taken at `now`: a save is due kDelay later, unless one is due already.
    void inputTaken(std::uint32_t now);
    // Saves when a save is due at `now`; true when it did.
    bool saveIfDue(std::uint32_t now);
    // How long from `now` until the save is due; 0 when due, kRestForever when none is.
    std::uint32_t restTime(std::uint32_t now) const;

private:
    bool pending = false;
    std::uint32_t due = 0;
};

// The program's one auto-save, driven by the main loop.
AutoSave& autoSave();
