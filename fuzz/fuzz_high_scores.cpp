// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "highscores.dat": the table loads, saving writes a well-formed
// file that loads back as the same table, and a new score still goes in by
// the table's rule and is saved well-formed too.
#include <array>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "playerdata/file_checks.h"
#include "playerdata/high_score_table.h"

namespace {

bool sameRows(const HighScoreTable& t, const std::array<filechecks::ScoreRow, 10>& rows) {
    for (int i = 0; i < HighScoreTable::kRows; ++i) {
        const HighScoreEntry& e = t.entry(i);
        if (e.name != rows[i].name || e.elapsed != rows[i].elapsed || e.difficulty != rows[i].difficulty)
            return false;
    }
    return true;
}

void checkSaved(const HighScoreTable& table) {
    std::array<filechecks::ScoreRow, 10> rows;
    FUZZ_CHECK(filechecks::parseHighScores(fuzzsupport::readFile(HighScoreTable::filePath()), rows));
    FUZZ_CHECK(sameRows(table, rows));
    HighScoreTable again;
    again.loadScores();
    FUZZ_CHECK(sameRows(again, rows));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::useTempUserFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::startRun({HighScoreTable::filePath()});
    fuzzsupport::writeFile(HighScoreTable::filePath(), data, size);
    HighScoreTable table;
    table.loadScores();
    table.saveScores();
    checkSaved(table);

    // The first row that is free or slower than the new time takes it.
    const std::uint32_t t = size > 0 ? 1u + data[0] * 4000u : 1u;
    int expected = -1;
    for (int i = 0; i < HighScoreTable::kRows && expected < 0; ++i)
        if (table.entry(i).elapsed == 0 || table.entry(i).elapsed > t) expected = i;
    FUZZ_CHECK(table.qualifies(t) == (expected >= 0));
    FUZZ_CHECK(table.addScore("fuzz", t, 3) == expected);
    if (expected >= 0) FUZZ_CHECK(table.entry(expected).elapsed == t);
    checkSaved(table);
    return 0;
}
