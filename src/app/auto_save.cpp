// SPDX-License-Identifier: GPL-3.0-or-later
// The save that follows input by a moment.
#include "app/auto_save.h"

#include "core/tde.h"

void AutoSave::inputTaken(std::uint32_t now) {
    if (pending) return;  // at most kDelay after the first change, however busy the player
    pending = true;
    due = now + kDelay;
}

bool AutoSave::saveIfDue(std::uint32_t now) {
    if (!pending || static_cast<std::int32_t>(now - due) < 0) return false;
    pending = false;
    if (save) save();
    return true;
}

std::uint32_t AutoSave::restTime(std::uint32_t now) const {
    if (!pending) return kRestForever;
    const std::int32_t left = static_cast<std::int32_t>(due - now);
    return left > 0 ? static_cast<std::uint32_t>(left) : 0;
}

AutoSave& autoSave() {
    static AutoSave* saver = new AutoSave();  // lives until exit
    return *saver;
}
