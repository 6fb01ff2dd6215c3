// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "stats0.dat": the statistics load with the promises of their
// counts kept (what they write is a well-formed file), a file that read
// wholly is written back byte for byte, and a start and a solve noted on it
// write well-formed files holding just those changes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "playerdata/file_checks.h"
#include "playerdata/player_statistics.h"

namespace {

// What writeStatistics writes for these statistics.
std::string bytesOf(const PlayerStatistics& stats) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    FUZZ_CHECK(out != nullptr);
    writeStatistics(out, stats);
    std::fclose(out);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

bool readWhole(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    FUZZ_CHECK(in != nullptr);
    PlayerStatistics stats;
    const bool whole = readStatistics(in, stats);
    std::fclose(in);
    return whole;
}

// The file holds what loading it gives, well-formed.
PlayerStatistics checkedFile(const StatisticsFiles& files) {
    const std::string bytes = fuzzsupport::readFile(StatisticsFiles::filePath(0));
    filechecks::StatisticsFields fields;
    FUZZ_CHECK(filechecks::parseStatistics(bytes, fields));
    const PlayerStatistics stats = files.load(0);
    FUZZ_CHECK(bytesOf(stats) == bytes);
    return stats;
}

std::uint32_t plusOne(std::uint32_t n) { return n == 0xFFFFFFFFu ? n : n + 1; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::useTempUserFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string path = StatisticsFiles::filePath(0);
    fuzzsupport::startRun({path});
    fuzzsupport::writeFile(path, data, size);
    StatisticsFiles files;
    const PlayerStatistics loaded = files.load(0);
    filechecks::StatisticsFields fields;
    FUZZ_CHECK(filechecks::parseStatistics(bytesOf(loaded), fields));
    if (readWhole(path)) FUZZ_CHECK(bytesOf(loaded) == input);

    const int d = size > 1 ? data[1] % kDifficultyCount : 0;
    files.noteStarted(0, d);
    const PlayerStatistics started = checkedFile(files);
    FUZZ_CHECK(started.byDifficulty[d].started == plusOne(loaded.byDifficulty[d].started));

    const std::uint32_t t = size > 0 ? data[0] * 4000u : 0;  // 0: a solve without a time
    const std::uint32_t hints = size > 2 ? data[2] : 0;
    const std::uint32_t day = size > 3 ? started.lastSolveDay + data[3] % 3 : 0;
    const SolveNews news = files.noteSolved(0, d, t, hints, day);
    const PlayerStatistics solved = checkedFile(files);
    const DifficultyStatistics& before = started.byDifficulty[d];
    const DifficultyStatistics& after = solved.byDifficulty[d];
    FUZZ_CHECK(after.solved == plusOne(before.solved));
    FUZZ_CHECK(news.firstSolve == (before.solved == 0));
    FUZZ_CHECK(news.newBest == (t != 0 && before.best != 0 && t < before.best));
    FUZZ_CHECK(after.best == (t == 0 ? before.best : before.best == 0 ? t : std::min(t, before.best)));
    FUZZ_CHECK(t == 0 || after.last() == t);
    FUZZ_CHECK(day == 0 || solved.currentStreak(day) == news.streak);
    return 0;
}
