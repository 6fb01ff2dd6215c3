// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/hall_of_fame.h"

#include <cstdio>

#include "core/utf8.h"
#include "platform/os.h"
#include "playerdata/high_score_table.h"
#include "playerdata/player_profile.h"
#include "playerdata/records.h"
#include "playerdata/safe_file.h"

namespace {

using Table = HallOfFame::Table;

bool validDifficulty(int difficulty) { return difficulty >= 0 && difficulty < kDifficultyCount; }

// The first row that is empty or slower than the time, so an equal time goes
// below; -1 when the table is full of times as fast or faster.
int rowFor(const Table& table, std::uint32_t elapsedMs) {
    for (int i = 0; i < HallOfFame::kRows; ++i)
        if (table[i].elapsed == 0 || table[i].elapsed > elapsedMs) return i;
    return -1;
}

// Puts the row in its place, the slowest row dropping out; the row taken or -1.
int insert(Table& table, const HallRow& row) {
    const int i = rowFor(table, row.elapsed);
    if (i < 0) return -1;
    for (int r = HallOfFame::kRows - 1; r > i; --r) table[r] = table[r - 1];
    table[i] = row;
    return i;
}

// The name as readPlayerName will read it back: bytes that are not UTF-8
// left out, cut to the longest name a player has.
std::string storableName(const std::string& name) {
    std::string kept = utf8::repaired(name);
    while (utf8::length(kept) > PlayerProfile::kMaxNameLength) utf8::popBack(kept);
    return kept;
}

// A name record read by readPlayerName; `exact` tells whether the record is
// byte for byte what writeString writes for the name read: not damaged, no
// bytes left out as not UTF-8, no stored terminator for the empty name, and
// a zero byte as the terminator.
std::string readExactName(std::FILE* in, bool& exact) {
    const long start = std::ftell(in);
    const std::string name = readPlayerName(in);
    const long end = std::ftell(in);
    const long stored = static_cast<long>(name.empty() ? 4 : name.size() + 5);
    exact = start >= 0 && !std::feof(in) && end - start == stored;
    if (exact && !name.empty() && std::fseek(in, -1, SEEK_CUR) == 0) exact = std::fgetc(in) == 0;
    return name;
}

// Reads one table's ten rows, keeping them up to the first row that breaks
// the order; false when any row is not as save() writes it.
bool readTable(std::FILE* in, Table& table) {
    bool exact = true;
    bool ordered = true;
    bool emptySeen = false;
    std::uint32_t previous = 0;
    for (HallRow& kept : table) {
        bool nameExact = false;
        HallRow row;
        row.name = readExactName(in, nameExact);
        row.elapsed = readU32(in);
        row.day = readU32(in);
        if (row.elapsed == 0) {
            exact = exact && nameExact && row.name.empty() && row.day == 0;
            emptySeen = true;
            kept = HallRow();
            continue;
        }
        ordered = ordered && !emptySeen && row.elapsed >= previous;
        exact = exact && nameExact && ordered;
        previous = row.elapsed;
        kept = ordered ? row : HallRow();
    }
    return exact;
}

// The rows the old table's defaults filled it with, never a player's solve.
bool isMadeUpRow(const HighScoreEntry& e) {
    return e.name == HighScoreTable::kDefaultName && e.elapsed == HighScoreTable::kDefaultElapsed &&
           e.difficulty == 0;
}

void importOldTable(std::array<Table, kDifficultyCount>& tables) {
    HighScoreTable old;
    old.loadScores();
    // The old table has as many rows as one new table, so none drops out.
    for (const HighScoreEntry& e : old.scores())
        if (validDifficulty(e.difficulty) && e.elapsed != 0 && !isMadeUpRow(e))
            insert(tables[e.difficulty], HallRow{e.name, e.elapsed, 0});
}

}  // namespace

void HallOfFame::load() {
    tables = {};
    notOwn = false;
    std::FILE* in = openDataFile(filePath());
    if (!in) {
        importOldTable(tables);
        return;
    }
    bool own = readU32(in) == kMagic && readU32(in) == kVersion;
    if (own)
        for (Table& table : tables) own = readTable(in, table) && own;
    notOwn = !own || !readWholly(in);
    std::fclose(in);
}

void HallOfFame::save() const {
    const bool saved = writeFileSafely(filePath(), [this](std::FILE* out) {
        writeU32(out, kMagic);
        writeU32(out, kVersion);
        for (const Table& table : tables)
            for (const HallRow& row : table) {
                writeString(out, row.name);
                writeU32(out, row.elapsed);
                writeU32(out, row.day);
            }
    }, notOwn);
    if (saved) notOwn = false;
}

bool HallOfFame::qualifies(int difficulty, std::uint32_t elapsedMs) const {
    // A zero time would itself read as an empty row and push a real one out.
    return validDifficulty(difficulty) && elapsedMs != 0 && rowFor(tables[difficulty], elapsedMs) >= 0;
}

int HallOfFame::add(int difficulty, const std::string& name, std::uint32_t elapsedMs, std::uint32_t day) {
    if (!qualifies(difficulty, elapsedMs)) return -1;
    const int row = insert(tables[difficulty], HallRow{storableName(name), elapsedMs, day});
    save();
    return row;
}

const HallOfFame::Table& HallOfFame::rows(int difficulty) const {
    static const Table* none = new Table();  // lives until exit
    return validDifficulty(difficulty) ? tables[difficulty] : *none;
}

std::string HallOfFame::filePath() {
    E2::OS& os = E2::os();
    return os.joinPath(os.userDataFolder(E2::kUserDataFolder), "halloffame.dat");
}
