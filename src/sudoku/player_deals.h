// SPDX-License-Identifier: GPL-3.0-or-later
// Each player's deals, one per difficulty, kept in a file of their own per
// player slot ("deal0.dat" ... "deal4.dat" beside the profiles). Every new
// game asks for the next puzzle; the file is read, moved on and written
// again each time, so a restart goes on where the last game was dealt.
//
// File layout, big-endian: magic, version, then per difficulty 0..3 a record
// of the library's puzzle count, the seed (high word, low word), the
// position and a check word over the four. A record whose check does not
// match, whose position is outside its count, or whose count is not the
// library's starts a fresh deal; so does a missing or foreign file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class PlayerDeals {
public:
    static constexpr std::uint32_t kMagic = 0x5644454Cu;  // "VDEL"
    static constexpr std::uint32_t kVersion = 1;

    PlayerDeals();

    // The next puzzle of the slot's deal at `difficulty` (0..3) in a library
    // of `count` puzzles; the deal is saved before the index is returned.
    // 0 for a slot or difficulty out of range, or an empty library.
    std::uint32_t next(int slot, int difficulty, std::uint32_t count);
    // Deleting a player: the slot's deals are gone, its next deal is fresh.
    void reset(int slot);

    // Where the seeds of fresh deals come from (tests set their own).
    void setSeedSource(std::function<std::uint64_t()> source) { freshSeed = std::move(source); }

    // "deal" + slot + ".dat" in the per-user folder.
    static std::string filePath(int slot);
    // The check word of a record.
    static std::uint32_t checkWord(std::uint32_t count, std::uint64_t seed, std::uint32_t position);

private:
    std::function<std::uint64_t()> freshSeed;
};

// The program's deals, created on first use and kept until exit.
PlayerDeals& playerDeals();
