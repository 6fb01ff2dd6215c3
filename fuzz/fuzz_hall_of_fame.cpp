// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "halloffame.dat": the tables load in order, saving writes a
// well-formed file that loads back as the same tables (and leaves a file
// that loaded wholly as it was), and a new time still goes in by the
// table's rule. The same bytes as the old "highscores.dat" with no
// "halloffame.dat": the import gives ordered tables of the old rows without
// the made-up ones, and writes nothing.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/files.h"
#include "playerdata/file_checks.h"
#include "playerdata/hall_of_fame.h"
#include "playerdata/high_score_table.h"

namespace {

bool sameTables(const HallOfFame& hall, const filechecks::HallTables& tables) {
    for (int d = 0; d < kDifficultyCount; ++d)
        for (int r = 0; r < HallOfFame::kRows; ++r) {
            const HallRow& row = hall.rows(d)[r];
            const filechecks::HallFields& want = tables[d][r];
            if (row.name != want.name || row.elapsed != want.elapsed || row.day != want.day) return false;
        }
    return true;
}

// Each table's times do not fall, and its empty rows come last and hold nothing.
bool ordered(const HallOfFame& hall) {
    for (int d = 0; d < kDifficultyCount; ++d) {
        std::uint32_t slowest = 0;
        bool ended = false;
        for (const HallRow& row : hall.rows(d)) {
            if (row.elapsed == 0 && (!row.name.empty() || row.day != 0)) return false;
            if (row.elapsed != 0 && (ended || row.elapsed < slowest)) return false;
            ended = ended || row.elapsed == 0;
            slowest = row.elapsed;
        }
    }
    return true;
}

void checkSaved(const HallOfFame& hall) {
    filechecks::HallTables tables;
    FUZZ_CHECK(filechecks::parseHallOfFame(fuzzsupport::readFile(HallOfFame::filePath()), tables));
    FUZZ_CHECK(sameTables(hall, tables));
    HallOfFame again;
    again.load();
    FUZZ_CHECK(again.loadedWhole());
    FUZZ_CHECK(sameTables(again, tables));
}

bool isMadeUp(const HallRow& row) {
    return row.name == HighScoreTable::kDefaultName && row.elapsed == HighScoreTable::kDefaultElapsed;
}

// The rows of the old table that belong in the new one.
int importableRows(const HighScoreTable& old) {
    int n = 0;
    for (const HighScoreEntry& e : old.scores())
        if (e.difficulty >= 0 && e.difficulty < kDifficultyCount && e.elapsed != 0 &&
            !(e.name == HighScoreTable::kDefaultName && e.elapsed == HighScoreTable::kDefaultElapsed &&
              e.difficulty == 0))
            ++n;
    return n;
}

void checkImport(const std::string& input) {
    HallOfFame hall;
    hall.load();
    FUZZ_CHECK(ordered(hall));
    int rows = 0;
    for (int d = 0; d < kDifficultyCount; ++d)
        for (const HallRow& row : hall.rows(d)) {
            if (row.elapsed == 0) continue;
            ++rows;
            FUZZ_CHECK(row.day == 0);
            FUZZ_CHECK(d != 0 || !isMadeUp(row));
        }
    HighScoreTable old;
    old.loadScores();
    FUZZ_CHECK(rows == importableRows(old));
    FUZZ_CHECK(!E2::entryExists(HallOfFame::filePath()));
    FUZZ_CHECK(fuzzsupport::readFile(HighScoreTable::filePath()) == input);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::useTempUserFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string path = HallOfFame::filePath();
    fuzzsupport::startRun({path, HighScoreTable::filePath()});
    std::remove(HighScoreTable::filePath().c_str());
    fuzzsupport::writeFile(path, data, size);
    HallOfFame hall;
    hall.load();
    FUZZ_CHECK(ordered(hall));
    const bool whole = hall.loadedWhole();
    hall.save();
    if (whole) FUZZ_CHECK(fuzzsupport::readFile(path) == input);
    checkSaved(hall);

    // The first row that is empty or slower than the new time takes it.
    const int difficulty = size > 1 ? data[1] % kDifficultyCount : 0;
    const std::uint32_t t = size > 0 ? 1u + data[0] * 4000u : 1u;
    int expected = -1;
    for (int i = 0; i < HallOfFame::kRows && expected < 0; ++i) {
        const HallRow& row = hall.rows(difficulty)[i];
        if (row.elapsed == 0 || row.elapsed > t) expected = i;
    }
    FUZZ_CHECK(hall.qualifies(difficulty, t) == (expected >= 0));
    FUZZ_CHECK(hall.add(difficulty, "fuzz", t, 20000) == expected);
    if (expected >= 0) FUZZ_CHECK(hall.rows(difficulty)[expected].elapsed == t);
    checkSaved(hall);

    std::remove(path.c_str());
    fuzzsupport::writeFile(HighScoreTable::filePath(), data, size);
    checkImport(input);
    return 0;
}
