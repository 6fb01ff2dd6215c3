// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/player_deals.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>

#include "platform/os.h"
#include "playerdata/difficulty.h"
#include "playerdata/player_roster.h"
#include "playerdata/records.h"
#include "playerdata/safe_file.h"
#include "sudoku/puzzle_deal.h"

namespace {

// A seed no earlier start of the program is likely to have drawn: the
// clock's nanoseconds and a counter for seeds drawn within one tick.
std::uint64_t clockSeed() {
    static std::uint64_t drawn = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return mixBits(static_cast<std::uint64_t>(ns) + 0x9E3779B97F4A7C15ull * ++drawn);
}

bool validSlot(int slot) { return slot >= 0 && slot < PlayerRoster::kSlotCount; }

using Deals = std::array<std::optional<PuzzleDeal>, kDifficultyCount>;

// The usable deals of the file; an unusable record (or file) reads as none.
// `damaged` tells whether a file was there that is not wholly the game's own
// (a record that does not check, a short file, a foreign one): it is kept
// aside before the next save replaces it.
Deals readDeals(const std::string& path, bool& damaged) {
    Deals deals;
    damaged = false;
    std::FILE* in = openDataFile(path);
    if (!in) return deals;
    damaged = !(readU32(in) == PlayerDeals::kMagic && readU32(in) == PlayerDeals::kVersion);
    if (!damaged) {
        for (auto& deal : deals) {
            const std::uint32_t count = readU32(in);
            const std::uint64_t high = readU32(in);
            const std::uint64_t seed = (high << 32) | readU32(in);
            const std::uint32_t position = readU32(in);
            const std::uint32_t check = readU32(in);
            const PuzzleDeal d(seed, count, position);
            if (check == PlayerDeals::checkWord(count, seed, position) && count > 0 && d.valid())
                deal = d;
            else if (check != 0 || count != 0 || seed != 0 || position != 0)
                damaged = true;  // a record of zeros is a difficulty not played yet
        }
        damaged = damaged || std::feof(in) || std::fgetc(in) != EOF;
    }
    std::fclose(in);
    return deals;
}

void writeDeals(const std::string& path, const Deals& deals, bool keepOldAside) {
    writeFileSafely(
        path,
        [&deals](std::FILE* out) {
        writeU32(out, PlayerDeals::kMagic);
        writeU32(out, PlayerDeals::kVersion);
        for (const auto& deal : deals) {
            // A difficulty not played yet is all zeros, which never checks.
            const PuzzleDeal d = deal.value_or(PuzzleDeal(0, 0));
            writeU32(out, d.count());
            writeU32(out, static_cast<std::uint32_t>(d.seed() >> 32));
            writeU32(out, static_cast<std::uint32_t>(d.seed()));
            writeU32(out, d.position());
            writeU32(out, deal ? PlayerDeals::checkWord(d.count(), d.seed(), d.position()) : 0);
        }
        },
        keepOldAside);
}

}  // namespace

PlayerDeals::PlayerDeals() : freshSeed(clockSeed) {}

std::uint32_t PlayerDeals::next(int slot, int difficulty, std::uint32_t count) {
    if (!validSlot(slot) || difficulty < 0 || difficulty >= kDifficultyCount || count == 0) return 0;
    const std::string path = filePath(slot);
    bool damaged = false;
    Deals deals = readDeals(path, damaged);
    std::optional<PuzzleDeal>& deal = deals[difficulty];
    if (!deal || deal->count() != count) deal = PuzzleDeal(freshSeed(), count);
    const std::uint32_t index = deal->next();
    writeDeals(path, deals, damaged);
    return index;
}

void PlayerDeals::reset(int slot) {
    // A file kept from being written (unreadable, or no user folder to hold
    // it) is not removed either.
    if (validSlot(slot) && !isProtected(filePath(slot))) std::remove(filePath(slot).c_str());
}

std::string PlayerDeals::filePath(int slot) {
    E2::OS& os = E2::os();
    return os.joinPath(os.userDataFolder(E2::kUserDataFolder), "deal" + std::to_string(slot) + ".dat");
}

std::uint32_t PlayerDeals::checkWord(std::uint32_t count, std::uint64_t seed, std::uint32_t position) {
    const std::uint64_t h = mixBits(mixBits(seed ^ 0x5644454C00000000ull) ^ (std::uint64_t(count) << 32 | position));
    // Never 0, so that a record of zeros is never taken for a deal.
    return static_cast<std::uint32_t>(h) | 1u;
}

PlayerDeals& playerDeals() {
    static PlayerDeals* deals = new PlayerDeals();  // lives until exit
    return *deals;
}
