// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/player_games.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/os.h"
#include "playerdata/safe_file.h"
#include "sudoku/game_moves.h"
#include "sudoku/saved_game_file.h"

namespace {

bool validSlot(int slot) { return slot >= 0 && slot < PlayerRoster::kSlotCount; }

// Only a regular file is opened: a pipe or a device in its place would block
// or never end, and counts as no file.
bool isRegularFile(const std::string& path) {
    // The error_code overload reports failure instead of throwing, so a path that cannot be
    // queried also counts as no regular file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && !error;
}

// Reads the file at `path` into `game`: Ok, or why it cannot be used.
GameFileStatus readGameFile(const std::string& path, SavedGame& game) {
    std::FILE* in = openDataFile(path);
    if (!in) return GameFileStatus::Empty;
    GameFileStatus status = readSavedGame(in, game);
    std::fclose(in);
    return status;
}

}  // namespace

// The roster pointer is set first because setInProgress does nothing without it. The loop then
// brings the flags in line with games already held.
void PlayerGames::attach(PlayerRoster& r) {
    roster = &r;
    r.setCompanion(this);
    for (int slot = 0; slot < PlayerRoster::kSlotCount; ++slot) setInProgress(slot, has(slot));
}

bool PlayerGames::has(int slot) const { return validSlot(slot) && games[slot] != nullptr; }

// The pointer is borrowed: replacing, dropping or reloading the slot's game can free it.
const SavedGame* PlayerGames::game(int slot) const { return has(slot) ? games[slot].get() : nullptr; }

void PlayerGames::keep(int slot, const SavedGame& g) { keepShared(slot, std::make_shared<SavedGame>(g)); }

void PlayerGames::keepCustom(int slot, const SavedGame& g, const std::string& name) {
    if (!validSlot(slot)) return;
    // Only a dealt game moves to waiting. A second custom game replaces the first and leaves the
    // dealt game under it in place.
    if (has(slot) && !isCustom(slot)) {
        waiting[slot] = games[slot];
        // The profile's clock is the dealt game's until the custom one starts its own.
        if (roster) waiting[slot]->playTime = std::min(roster->profile(slot).playTime, SavedGame::kMaxPlayTime);
    }
    std::shared_ptr<SavedGame> keptBelow = waiting[slot];
    // An empty name marks a dealt game and would make keepShared discard the waiting one, so
    // "custom" stands in for it.
    keepShared(slot, std::make_shared<SavedGame>(g), name.empty() ? "custom" : name);
    waiting[slot] = std::move(keptBelow);
}

// The slot holds the same object as the caller, so later changes to it need no further call before
// slotSaved writes them. A null game or a bad slot changes nothing.
void PlayerGames::keepShared(int slot, std::shared_ptr<SavedGame> g, const std::string& customName) {
    if (!validSlot(slot) || !g) return;
    games[slot] = std::move(g);
    customNames[slot] = customName;
    if (customName.empty()) waiting[slot].reset();
    setInProgress(slot, true);
}

std::string PlayerGames::customName(int slot) const { return has(slot) ? customNames[slot] : std::string(); }

void PlayerGames::drop(int slot) {
    if (!validSlot(slot)) return;
    // Taken out before forget, which clears waiting too. It is null for a dealt game, or for a
    // custom one with nothing under it, and the slot then ends empty.
    std::shared_ptr<SavedGame> back = isCustom(slot) ? std::move(waiting[slot]) : nullptr;
    forget(slot);
    if (!back) return;
    games[slot] = back;
    setInProgress(slot, true);
    if (!roster) return;
    // The profile's clock ran for the custom game. If the dealt game was set aside at playTime
    // 300, the profile goes back to 300 here.
    roster->profile(slot).playTime = back->playTime;
    roster->profile(slot).difficulty = back->difficulty;
}

void PlayerGames::forget(int slot) {
    if (!validSlot(slot)) return;
    games[slot].reset();
    waiting[slot].reset();
    customNames[slot].clear();
    setInProgress(slot, false);
}

// Uses forget, since drop would bring a waiting dealt game back into its slot.
void PlayerGames::dropAll() {
    for (int slot = 0; slot < PlayerRoster::kSlotCount; ++slot) forget(slot);
}

void PlayerGames::setInProgress(int slot, bool on) {
    if (roster) roster->profile(slot).inProgress = on;
}

void PlayerGames::slotLoaded(int slot, PlayerProfile& profile) {
    if (!validSlot(slot)) return;
    games[slot].reset();
    waiting[slot].reset();
    customNames[slot].clear();
    // Cleared up front, so each early return below leaves the slot consistently without a game.
    profile.inProgress = false;
    const std::string path = filePath(slot);
    if (!isRegularFile(path)) return;
    if (profile.isEmpty && roster && !roster->loadedWhole(slot)) {
        // The profile it belongs to may be behind that unreadable or damaged file.
        protectFile(path, "may belong to a player whose profile could not be read");
        return;
    }
    SavedGame g;
    const GameFileStatus status = readGameFile(path, g);
    // Must come before the status tests: a file that cannot be opened reads as Empty and would
    // otherwise be moved aside below.
    if (isProtected(path)) return;  // could not be read; said so
    // A file from a newer version stays in place, and slotSaved neither overwrites nor removes a
    // protected file.
    if (status == GameFileStatus::NewerVersion) {
        protectFile(path, describeGameFileStatus(status));
    } else if (status != GameFileStatus::Ok) {
        keepAsideOnce(path, describeGameFileStatus(status));
    } else if (!matchesLibrary(g)) {
        keepAsideOnce(path, "holds givens that differ from its puzzle");
    } else if (profile.isEmpty) {
        keepAsideOnce(path, "belongs to a free player slot");
    } else {
        // The custom name was cleared above, so a loaded game counts as dealt.
        games[slot] = std::make_shared<SavedGame>(std::move(g));
        profile.inProgress = true;
        profile.playTime = g.playTime;
        profile.difficulty = g.difficulty;
    }
}

void PlayerGames::write(int slot, const SavedGame& g) const {
    const std::string path = filePath(slot);
    if (isSolved(g.cells)) {
        // The move is undone on a copy, so the game in memory, which the board may share, stays
        // solved.
        SavedGame before = g;
        moves::undo(before);
        writeFileSafely(path, [&before](std::FILE* out) { writeSavedGame(out, before); });
    } else {
        writeFileSafely(path, [&g](std::FILE* out) { writeSavedGame(out, g); });
    }
}

void PlayerGames::slotSaved(int slot, const PlayerProfile& profile) {
    if (!validSlot(slot) || isProtected(filePath(slot))) return;
    // The waiting game keeps its own playTime, because the profile's clock now belongs to the
    // custom game.
    if (isCustom(slot)) {
        // The custom game is never written; the file keeps the dealt game under it.
        if (waiting[slot]) write(slot, *waiting[slot]);
        return;
    }
    const std::string path = filePath(slot);
    if (games[slot]) {
        SavedGame& g = *games[slot];
        // Stamped into the shared game itself and capped at kMaxPlayTime, so memory and file hold
        // the same time.
        g.playTime = std::min(profile.playTime, SavedGame::kMaxPlayTime);
        write(slot, g);
        return;
    }
    // No file, or no folder for it (a file in the folder's place), is nothing to remove.
    if (std::remove(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
        std::fprintf(stderr, "velmora-sudoku: cannot remove %s: %s\n", path.c_str(), std::strerror(errno));
}

std::string PlayerGames::filePath(int slot) {
    E2::OS& os = E2::os();
    return os.joinPath(os.userDataFolder(E2::kUserDataFolder), "game" + std::to_string(slot) + ".dat");
}

PlayerGames& playerGames() {
    // Creating and attaching form one static initialisation, so attach runs once and no caller
    // gets an unattached object.
    static PlayerGames* games = [] {
        PlayerGames* g = new PlayerGames();  // lives until exit
        g->attach(playerRoster());
        return g;
    }();
    return *games;
}
