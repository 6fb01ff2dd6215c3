// SPDX-License-Identifier: GPL-3.0-or-later
// Strict readers of the player data files, written independently of the
// game's own readers: they accept only a complete, well-formed file with
// in-range values and nothing after it. Used by the damaged-file tests and the
// fuzz targets to check that whatever was loaded is saved as a valid file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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
