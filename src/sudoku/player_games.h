// SPDX-License-Identifier: GPL-3.0-or-later
// Each player's game in progress, at most one per player slot, kept in
// memory as plain values and in a file of its own per slot ("game0.dat" ...
// "game4.dat" beside the profiles). It follows one roster as its companion:
// loaded, saved and reset with the profiles. The profile's playTime is the
// running clock of the game; it is written into the game file on each save,
// and a loaded game sets it (and the profile's difficulty) to the game's.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "playerdata/player_roster.h"
#include "sudoku/saved_game.h"

class PlayerGames : public RosterCompanion {
public:
    // Becomes the roster's companion; keeps the profiles' inProgress flags
    // equal to "has a game" from now on.
    void attach(PlayerRoster& roster);

    bool has(int slot) const;
    // The slot's game, or null when it has none (or slot is not 0..4).
    const SavedGame* game(int slot) const;
    // Makes a copy of `game` the slot's game in progress.
    void keep(int slot, const SavedGame& game);
    // Makes `game` itself the slot's game in progress, shared with the board
    // that plays it: every move there is kept as it is made. `customName`
    // names a puzzle from outside the libraries (see keepCustom), "" a dealt
    // one, which then is the slot's only game.
    void keepShared(int slot, std::shared_ptr<SavedGame> game, const std::string& customName = "");
    // Makes `game`, a puzzle from outside the libraries, the slot's game in
    // progress for this run; `name` is what the play screen calls it. It is
    // never written. A dealt game the slot had waits under it, still written
    // as it was, and comes back when the custom game is dropped.
    void keepCustom(int slot, const SavedGame& game, const std::string& name);
    // The name of the slot's custom game, or "" for a dealt game or none.
    std::string customName(int slot) const;
    bool isCustom(int slot) const { return !customName(slot).empty(); }
    // The slot's game ends: a custom game gives way to the dealt game that
    // waited under it (its time and difficulty back in the profile), any
    // other leaves the slot without a game.
    void drop(int slot);
    // The slot has no game at all, not even one waiting under a custom game.
    void forget(int slot);
    // Forgets every game in memory (the files stay).
    void dropAll();

    // Reads the slot's file. A missing file means no game; one that cannot
    // be used (damaged, foreign, another puzzle than its library's, or a game
    // of a free slot) also means no game and is moved aside once.
    void slotLoaded(int slot, PlayerProfile& profile) override;
    // Writes the slot's game with the profile's playTime (under a custom
    // game, the dealt game waiting with its own), or removes the slot's file
    // when it has none. A game solved by its last move (it is
    // graded a moment later and then dropped) is written as it was before
    // that move, since a solved game is never kept.
    void slotSaved(int slot, const PlayerProfile& profile) override;
    void slotReset(int slot) override { forget(slot); }

    // "game" + i + ".dat" in the per-user folder.
    static std::string filePath(int slot);

private:
    void setInProgress(int slot, bool on);
    void write(int slot, const SavedGame& game) const;

    std::array<std::shared_ptr<SavedGame>, PlayerRoster::kSlotCount> games;
    std::array<std::string, PlayerRoster::kSlotCount> customNames;  // "" for a dealt game
    std::array<std::shared_ptr<SavedGame>, PlayerRoster::kSlotCount> waiting;  // the dealt game under a custom one
    PlayerRoster* roster = nullptr;  // not owned
};

// The games of the program's roster (playerRoster()), created and attached to
// it on first use and kept until exit.
PlayerGames& playerGames();
