// SPDX-License-Identifier: GPL-3.0-or-later
// Builders for the bytes of the player data files: the record primitives and
// whole records of profiles, the old shared high-score table, the hall of
// fame, the players' statistics and the options.
#pragma once

#include <cstdint>
#include <string>

#include "playerdata/file_checks.h"

namespace filebytes {

inline std::string u32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

inline std::string boolean(bool b) { return std::string(1, b ? '\1' : '\0'); }

// A length-prefixed string record with its terminating zero; four zeros when empty.
inline std::string str(const std::string& s) {
    if (s.empty()) return u32(0);
    return u32(static_cast<std::uint32_t>(s.size() + 1)) + s + std::string(1, '\0');
}

inline std::string zeros(std::size_t n) { return std::string(n, '\0'); }

constexpr std::uint32_t kProfileMagic = 0x5070B6F4;
constexpr std::uint32_t kOptionsMagic = 0xB17690AE;
constexpr std::uint32_t kHallMagic = 0x5648414C;
constexpr std::uint32_t kStatisticsMagic = 0x56535441;

// A whole profile file with these fields and the 32 reserved zero bytes.
inline std::string profileBytes(const filechecks::ProfileFields& f, std::uint32_t magic = kProfileMagic) {
    std::string b = u32(magic) + u32(0) + str(f.name) + u32(f.playTime) + boolean(f.isEmpty) +
                    boolean(f.isCurrent) + boolean(f.showHowToPlay) +
                    u32(static_cast<std::uint32_t>(f.difficulty)) +
                    u32(static_cast<std::uint32_t>(f.backgroundIndex));
    for (std::int32_t r : f.bestRank) b += u32(static_cast<std::uint32_t>(r));
    return b + zeros(32);
}

// One row of the old shared table "highscores.dat": name, elapsed ms, difficulty.
inline std::string scoreRecord(const std::string& name, std::uint32_t elapsed, std::int32_t difficulty) {
    return str(name) + u32(elapsed) + u32(static_cast<std::uint32_t>(difficulty));
}
inline std::string scoreRecord(const filechecks::ScoreRow& r) { return scoreRecord(r.name, r.elapsed, r.difficulty); }

// One row of a table of "halloffame.dat": name, elapsed ms, day.
inline std::string hallRecord(const std::string& name, std::uint32_t elapsed, std::uint32_t day) {
    return str(name) + u32(elapsed) + u32(day);
}
inline std::string hallRecord(const filechecks::HallFields& r) { return hallRecord(r.name, r.elapsed, r.day); }

// A whole "halloffame.dat" holding these rows.
inline std::string hallBytes(const filechecks::HallTables& tables, std::uint32_t version = 1,
                             std::uint32_t magic = kHallMagic) {
    std::string b = u32(magic) + u32(version);
    for (const auto& table : tables)
        for (const filechecks::HallFields& row : table) b += hallRecord(row);
    return b;
}

// One difficulty's record of a statistics file, its count that of `recent`.
inline std::string difficultyStatisticsBytes(const filechecks::DifficultyFields& d) {
    std::string b = u32(d.started) + u32(d.solved) + u32(d.abandoned) + u32(d.hints) + u32(d.best) +
                    u32(static_cast<std::uint32_t>(d.recent.size()));
    for (const filechecks::SolveFields& r : d.recent) b += u32(r.elapsed) + u32(r.day) + u32(r.hints);
    return b;
}

// A whole statistics file.
inline std::string statisticsBytes(const filechecks::StatisticsFields& s, std::uint32_t version = 1,
                                   std::uint32_t magic = kStatisticsMagic) {
    std::string b = u32(magic) + u32(version) + u32(s.lastSolveDay) + u32(s.streak) + u32(s.longestStreak);
    for (const filechecks::DifficultyFields& d : s.byDifficulty) b += difficultyStatisticsBytes(d);
    return b;
}

// A whole options file.
inline std::string optionsBytes(bool fullScreen, std::uint32_t sound, std::uint32_t music, std::uint32_t effects,
                                std::uint32_t magic = kOptionsMagic) {
    return u32(magic) + boolean(fullScreen) + u32(sound) + u32(music) + u32(effects);
}

}  // namespace filebytes
