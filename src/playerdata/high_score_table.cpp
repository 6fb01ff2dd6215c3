// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/high_score_table.h"

#include <cstdio>

#include "platform/os.h"
#include "playerdata/player_profile.h"
#include "playerdata/records.h"
#include "playerdata/safe_file.h"

void HighScoreTable::loadScores() {
    rows.fill(HighScoreEntry{kDefaultName, kDefaultElapsed, 0});
    notOwn = false;
    std::FILE* in = openDataFile(filePath());
    if (!in) return;
    const bool own = readU32(in) == kMagic;
    if (own) {
        // A short file gives empty names and zero times (free rows) from where it ends.
        for (HighScoreEntry& row : rows) {
            row.name = readPlayerName(in);
            row.elapsed = readU32(in);
            row.difficulty = static_cast<std::int32_t>(readU32(in));
        }
    }
    notOwn = !own || !readWholly(in);
    std::fclose(in);
}

void HighScoreTable::saveScores() const {
    const bool saved = writeFileSafely(filePath(), [this](std::FILE* out) {
        writeU32(out, kMagic);
        for (const HighScoreEntry& row : rows) {
            writeString(out, row.name);
            writeU32(out, row.elapsed);
            writeU32(out, static_cast<std::uint32_t>(row.difficulty));
        }
    }, notOwn);
    if (saved) notOwn = false;
}

// The first row that is free or slower than t, so an equal time goes below.
int HighScoreTable::rowFor(std::uint32_t elapsedMs) const {
    for (int i = 0; i < kRows; ++i)
        if (rows[i].elapsed == 0 || rows[i].elapsed > elapsedMs) return i;
    return -1;
}

bool HighScoreTable::qualifies(std::uint32_t elapsedMs) const {
    return elapsedMs != 0 && rowFor(elapsedMs) >= 0;
}

int HighScoreTable::addScore(const std::string& name, std::uint32_t elapsedMs, std::int32_t difficulty) {
    // A zero time would itself read as a free row and push a real score out.
    if (elapsedMs == 0) return -1;
    int i = rowFor(elapsedMs);
    if (i < 0) return -1;
    for (int r = kRows - 1; r > i; --r) rows[r] = rows[r - 1];
    rows[i] = HighScoreEntry{name, elapsedMs, difficulty};
    saveScores();
    return i;
}

std::string HighScoreTable::filePath() {
    E2::OS& os = E2::os();
    return os.joinPath(os.userDataFolder(E2::kUserDataFolder), "highscores.dat");
}
