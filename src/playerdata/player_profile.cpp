// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/player_profile.h"

#include <algorithm>

#include "core/utf8.h"
#include "playerdata/records.h"

namespace {

constexpr int kReservedTailWords = 8;

}  // namespace

void PlayerProfile::resetToDefaults() {
    bool keepCurrent = isCurrent;
    *this = PlayerProfile();
    isCurrent = keepCurrent;
}

bool PlayerProfile::read(std::FILE* in, bool* clamped) {
    if (readU32(in) != kMagic) return false;
    readU32(in);  // reserved
    name = readPlayerName(in);
    playTime = readU32(in);
    inProgress = false;
    isEmpty = readBool(in);
    isCurrent = readBool(in);
    showHowToPlay = readBool(in);
    difficulty = static_cast<std::int32_t>(readU32(in));
    backgroundIndex = static_cast<std::int32_t>(readU32(in));
    for (std::int32_t& rank : bestRank) rank = static_cast<std::int32_t>(readU32(in));
    for (int i = 0; i < kReservedTailWords; ++i) readU32(in);
    const bool changed = clampToRange();
    if (clamped) *clamped = changed;
    return true;
}

std::string readPlayerName(std::FILE* in) {
    const std::string name = utf8::repaired(readString(in, PlayerProfile::kMaxNameBytes));
    if (utf8::length(name) <= PlayerProfile::kMaxNameLength) return name;
    // Leaves the stream at its end, so every later field reads as 0.
    std::fseek(in, 0, SEEK_END);
    while (std::fgetc(in) != EOF) {
    }
    return std::string();
}

// Layout, big-endian: magic, a reserved zero word, the name record, playTime,
// the isEmpty / isCurrent / showHowToPlay bytes, difficulty, backgroundIndex,
// the four best ranks and eight reserved zero words. "empty" gives 81 bytes.
void PlayerProfile::write(std::FILE* out) const {
    writeU32(out, kMagic);
    writeU32(out, 0);  // reserved
    writeString(out, name);
    writeU32(out, playTime);
    writeBool(out, isEmpty);
    writeBool(out, isCurrent);
    writeBool(out, showHowToPlay);
    writeU32(out, static_cast<std::uint32_t>(difficulty));
    writeU32(out, static_cast<std::uint32_t>(backgroundIndex));
    for (std::int32_t rank : bestRank) writeU32(out, static_cast<std::uint32_t>(rank));
    for (int i = 0; i < kReservedTailWords; ++i) writeU32(out, 0);
}

// The screens index pictures and names with these values, so a damaged file
// must not carry them out of range.
bool PlayerProfile::clampToRange() {
    const PlayerProfile before = *this;
    difficulty = std::clamp(difficulty, std::int32_t{0}, std::int32_t{kDifficultyCount - 1});
    backgroundIndex = std::clamp(backgroundIndex, std::int32_t{0}, kBackgroundCount - 1);
    for (std::int32_t& rank : bestRank) rank = std::clamp(rank, std::int32_t{0}, kMaxRank);
    return difficulty != before.difficulty || backgroundIndex != before.backgroundIndex ||
           bestRank != before.bestRank;
}
