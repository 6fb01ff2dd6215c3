// SPDX-License-Identifier: GPL-3.0-or-later
// Strict readers of the player data files, written independently of the
// game's own readers: they accept only a complete, well-formed file with
// in-range values and nothing after it. Used by the damaged-file tests and the
// fuzz targets to check that whatever was loaded is saved as a valid file.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace filechecks {

// Walks a byte string; every read fails once the bytes run out.
class Cursor {
public:
    explicit Cursor(const std::string& bytes) : b(bytes) {}

    bool u32(std::uint32_t& v) {
        if (b.size() - pos < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[pos++]);
        return true;
    }
    bool i32(std::int32_t& v) {
        std::uint32_t u = 0;
        if (!u32(u)) return false;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    // A stored bool is exactly 0 or 1.
    bool flag(bool& v) {
        if (pos >= b.size()) return false;
        const unsigned char c = static_cast<unsigned char>(b[pos++]);
        v = c == 1;
        return c <= 1;
    }
    // A string record: length 0, or length L, L - 1 bytes and a zero byte.
    bool str(std::string& s) {
        std::uint32_t len = 0;
        if (!u32(len)) return false;
        s.clear();
        if (len == 0) return true;
        if (b.size() - pos < len) return false;
        s = b.substr(pos, len - 1);
        pos += len;
        return b[pos - 1] == '\0';
    }
    bool atEnd() const { return pos == b.size(); }

private:
    const std::string& b;
    std::size_t pos = 0;
};

struct ProfileFields {
    std::string name;
    std::uint32_t playTime = 0;
    bool isEmpty = false, isCurrent = false, showHowToPlay = false;
    std::int32_t difficulty = 0, backgroundIndex = 0;
    std::array<std::int32_t, 4> bestRank{};
};

// A profile file as the game writes it, with every value in range.
inline bool parseProfile(const std::string& bytes, ProfileFields& f) {
    Cursor c(bytes);
    std::uint32_t magic = 0, reserved = 1;
    if (!c.u32(magic) || magic != 0x5070B6F4 || !c.u32(reserved) || reserved != 0) return false;
    if (!c.str(f.name) || !c.u32(f.playTime) || !c.flag(f.isEmpty) || !c.flag(f.isCurrent) ||
        !c.flag(f.showHowToPlay) || !c.i32(f.difficulty) || !c.i32(f.backgroundIndex))
        return false;
    if (f.difficulty < 0 || f.difficulty > 3 || f.backgroundIndex < 0 || f.backgroundIndex > 21)
        return false;
    for (std::int32_t& r : f.bestRank)
        if (!c.i32(r) || r < 0 || r > 5) return false;
    for (int i = 0; i < 8; ++i) {
        std::uint32_t zero = 1;
        if (!c.u32(zero) || zero != 0) return false;
    }
    return c.atEnd();
}

struct ScoreRow {
    std::string name;
    std::uint32_t elapsed = 0;
    std::int32_t difficulty = 0;
};

// "highscores.dat" as the game writes it: the magic and exactly ten records.
// Difficulties are not range-checked: the table keeps a damaged one as it is.
inline bool parseHighScores(const std::string& bytes, std::array<ScoreRow, 10>& rows) {
    Cursor c(bytes);
    std::uint32_t magic = 0;
    if (!c.u32(magic) || magic != 0xA5743714) return false;
    for (ScoreRow& r : rows)
        if (!c.str(r.name) || !c.u32(r.elapsed) || !c.i32(r.difficulty)) return false;
    return c.atEnd();
}

struct HallFields {
    std::string name;
    std::uint32_t elapsed = 0, day = 0;
};
using HallTables = std::array<std::array<HallFields, 10>, 4>;

// "halloffame.dat" as the game writes it: the magic, version 1 and four
// tables of ten rows; in each table the times do not fall, and the empty
// rows (time 0) come last with an empty name and day 0. Names are at most
// 56 bytes (fourteen characters of UTF-8).
inline bool parseHallOfFame(const std::string& bytes, HallTables& tables) {
    Cursor c(bytes);
    std::uint32_t magic = 0, version = 0;
    if (!c.u32(magic) || magic != 0x5648414C || !c.u32(version) || version != 1) return false;
    for (auto& table : tables) {
        std::uint32_t slowest = 0;
        bool ended = false;
        for (HallFields& r : table) {
            if (!c.str(r.name) || !c.u32(r.elapsed) || !c.u32(r.day) || r.name.size() > 56) return false;
            const bool empty = r.elapsed == 0;
            if (empty && (!r.name.empty() || r.day != 0)) return false;
            if (!empty && (ended || r.elapsed < slowest)) return false;
            ended = ended || empty;
            slowest = r.elapsed;
        }
    }
    return c.atEnd();
}

struct SolveFields {
    std::uint32_t elapsed = 0, day = 0, hints = 0;
};

struct DifficultyFields {
    std::uint32_t started = 0, solved = 0, abandoned = 0, hints = 0, best = 0;
    std::vector<SolveFields> recent;
};

struct StatisticsFields {
    std::uint32_t lastSolveDay = 0, streak = 0, longestStreak = 0;
    std::array<DifficultyFields, 4> byDifficulty;
};

// A statistics file ("stats0.dat" ...) as the game writes it, with the
// promises its counts keep: at most 100 solves kept, none of time 0, at
// least as many solved as kept, a best no slower than any of them (0 only
// when none is kept, never without a solve), at least as many started as
// ended, a streak of at least 1 exactly when there is a last solve day, and
// the longest streak not below it.
inline bool parseStatistics(const std::string& bytes, StatisticsFields& s) {
    Cursor c(bytes);
    std::uint32_t magic = 0, version = 0;
    if (!c.u32(magic) || magic != 0x56535441 || !c.u32(version) || version != 1) return false;
    if (!c.u32(s.lastSolveDay) || !c.u32(s.streak) || !c.u32(s.longestStreak)) return false;
    if ((s.lastSolveDay == 0) != (s.streak == 0) || s.longestStreak < s.streak) return false;
    for (DifficultyFields& d : s.byDifficulty) {
        std::uint32_t count = 0;
        if (!c.u32(d.started) || !c.u32(d.solved) || !c.u32(d.abandoned) || !c.u32(d.hints) || !c.u32(d.best) ||
            !c.u32(count) || count > 100 || count > d.solved)
            return false;
        if (std::uint64_t(d.started) < std::min<std::uint64_t>(0xFFFFFFFFu, std::uint64_t(d.solved) + d.abandoned))
            return false;
        if ((d.best == 0 && count > 0) || (d.best != 0 && d.solved == 0)) return false;
        d.recent.assign(count, SolveFields());
        for (SolveFields& r : d.recent)
            if (!c.u32(r.elapsed) || !c.u32(r.day) || !c.u32(r.hints) || r.elapsed == 0 || r.elapsed < d.best)
                return false;
    }
    return c.atEnd();
}

struct OptionsFields {
    bool fullScreen = false;
    std::uint32_t sound = 0, music = 0, effects = 0;  // hundredths
};

// "options.dat" as the game writes it: 17 bytes, the effects level at most
// 100 and the volumes at most `maxVolume` hundredths.
inline bool parseOptions(const std::string& bytes, OptionsFields& f, std::uint32_t maxVolume) {
    Cursor c(bytes);
    std::uint32_t magic = 0;
    if (!c.u32(magic) || magic != 0xB17690AE || !c.flag(f.fullScreen) || !c.u32(f.sound) ||
        !c.u32(f.music) || !c.u32(f.effects))
        return false;
    return c.atEnd() && f.effects <= 100 && f.sound <= maxVolume && f.music <= maxVolume;
}

}  // namespace filechecks
