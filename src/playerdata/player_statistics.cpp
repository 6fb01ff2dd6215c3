// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/player_statistics.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "core/calendar.h"
#include "platform/os.h"
#include "playerdata/player_roster.h"
#include "playerdata/records.h"
#include "playerdata/safe_file.h"

namespace {

// Keeps counts, best times, recent solves and a streak of days for each player slot, one file per
// slot. Each note call reads the file, applies one change in memory and writes the result back, so
// no statistics are held between calls. What is read goes through settle first, so start, abandon
// and solve work on numbers that agree with each other.
constexpr std::uint32_t kMost = std::numeric_limits<std::uint32_t>::max();

// Sums stop at kMost instead of wrapping to a small number; kMost - a cannot wrap, while testing a
// + b could.
std::uint32_t plus(std::uint32_t a, std::uint32_t b) { return b > kMost - a ? kMost : a + b; }

bool validDifficulty(int difficulty) { return difficulty >= 0 && difficulty < kDifficultyCount; }

bool validSlot(int slot) { return slot >= 0 && slot < PlayerRoster::kSlotCount; }

// A game that ends was started, counted or not.
void raiseStarted(DifficultyStatistics& s) { s.started = std::max(s.started, plus(s.solved, s.abandoned)); }

// Moves the streak to a solve on `day` (not 0); true when it became longer.
bool countSolveDay(PlayerStatistics& p, std::uint32_t day) {
    if (p.lastSolveDay != 0 && day == p.lastSolveDay) return false;
    const std::uint32_t before = p.streak;
    // With the last solve on day 100 and a streak of 3, day 101 gives 4, while day 103 or an
    // earlier day 99 starts again at 1. The order test comes before the unsigned subtraction.
    const bool follows = p.lastSolveDay != 0 && day > p.lastSolveDay && day - p.lastSolveDay == 1;
    p.streak = follows ? plus(p.streak, 1) : 1;
    p.lastSolveDay = day;
    p.longestStreak = std::max(p.longestStreak, p.streak);
    // A streak that restarts, say from 3 to 1, is not news, but the first one, from 0 to 1, is.
    return p.streak > before;
}

// Sets right what no run of games gives (see the header); true when anything changed.
bool settle(DifficultyStatistics& d) {
    const std::size_t kept = d.recent.size();
    d.recent.erase(std::remove_if(d.recent.begin(), d.recent.end(),
                                  [](const SolveRecord& r) { return r.elapsed == 0; }),
                   d.recent.end());
    const std::uint32_t best = d.best, solved = d.solved, started = d.started;
    // The best time is only ever lowered here, since the solve that set it may have dropped out of
    // the kept ones.
    for (const SolveRecord& r : d.recent)
        if (d.best == 0 || r.elapsed < d.best) d.best = r.elapsed;
    // A best time is a solve too, even when it is no longer among the kept ones.
    const std::size_t timed = std::max<std::size_t>(d.recent.size(), d.best != 0 ? 1 : 0);
    // With a best time, no kept solves and a solved count of 0, this gives 1, and raiseStarted
    // then lifts started to match; hence the order.
    d.solved = std::max(d.solved, static_cast<std::uint32_t>(timed));
    raiseStarted(d);
    return d.recent.size() != kept || d.best != best || d.solved != solved || d.started != started;
}

bool settle(PlayerStatistics& p) {
    bool changed = false;
    // settle stands first in the expression so that it runs for each difficulty even once changed
    // is true.
    for (DifficultyStatistics& d : p.byDifficulty) changed = settle(d) || changed;
    const std::uint32_t streak = p.lastSolveDay == 0 ? 0 : std::max(p.streak, 1u);
    const std::uint32_t longest = std::max(p.longestStreak, streak);
    changed = changed || streak != p.streak || longest != p.longestStreak;
    p.streak = streak;
    p.longestStreak = longest;
    return changed;
}

// One difficulty's record; false when its count is above kKeptSolves, which
// ends the reading.
bool readDifficulty(std::FILE* in, DifficultyStatistics& d) {
    d.started = readU32(in);
    d.solved = readU32(in);
    d.abandoned = readU32(in);
    d.hints = readU32(in);
    d.best = readU32(in);
    const std::uint32_t count = readU32(in);
    // The count tells where the next difficulty begins, so with a bad one nothing after it can be
    // placed.
    if (count > PlayerStatistics::kKeptSolves) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        SolveRecord r;
        r.elapsed = readU32(in);
        r.day = readU32(in);
        r.hints = readU32(in);
        // The end-of-file mark is set only by a read past the last byte, so a record ending
        // exactly there is kept.
        if (!std::feof(in)) d.recent.push_back(r);  // a record cut short is left out
    }
    return true;
}

PlayerStatistics readFile(const std::string& path, bool& damaged) {
    PlayerStatistics stats;
    damaged = false;
    std::FILE* in = openDataFile(path);
    if (!in) return stats;
    damaged = !readStatistics(in, stats);
    std::fclose(in);
    return stats;
}

// Reads the slot's file, lets `change` alter it and writes it back at once;
// a file that was not wholly ours is kept aside first.
void update(int slot, const std::function<void(PlayerStatistics&)>& change) {
    const std::string path = StatisticsFiles::filePath(slot);
    bool damaged = false;
    PlayerStatistics stats = readFile(path, damaged);
    change(stats);
    writeFileSafely(path, [&stats](std::FILE* out) { writeStatistics(out, stats); }, damaged);
}

}  // namespace

std::uint32_t DifficultyStatistics::last() const { return recent.empty() ? 0 : recent.back().elapsed; }

std::uint32_t DifficultyStatistics::median() const {
    if (recent.empty()) return 0;
    std::vector<std::uint32_t> times;
    times.reserve(recent.size());
    for (const SolveRecord& r : recent) times.push_back(r.elapsed);
    // For an even number of times this picks the lower middle: four times give index 1, five give
    // index 2. The result is thus a time really played, not an average.
    const auto middle = times.begin() + (times.size() - 1) / 2;
    // This reorders its input, which is why it works on a copy: recent must stay in order of
    // solving for last() and for dropping the oldest.
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

void PlayerStatistics::start(int difficulty) {
    if (validDifficulty(difficulty)) byDifficulty[difficulty].started = plus(byDifficulty[difficulty].started, 1);
}

void PlayerStatistics::abandon(int difficulty, std::uint32_t hints) {
    if (!validDifficulty(difficulty)) return;
    DifficultyStatistics& s = byDifficulty[difficulty];
    s.abandoned = plus(s.abandoned, 1);
    s.hints = plus(s.hints, hints);
    raiseStarted(s);
}

SolveNews PlayerStatistics::solve(int difficulty, std::uint32_t elapsedMs, std::uint32_t hints, std::uint32_t day) {
    SolveNews news;
    if (!validDifficulty(difficulty)) return news;
    DifficultyStatistics& s = byDifficulty[difficulty];
    // Has to be read before the count goes up.
    news.firstSolve = s.solved == 0;
    s.solved = plus(s.solved, 1);
    s.hints = plus(s.hints, hints);
    raiseStarted(s);
    // A solve without a time still counts as solved, but 0 means no time in best and recent, so it
    // must not get there.
    if (elapsedMs != 0) {
        // The first timed solve sets the best without being a new best, as there was none to beat.
        news.newBest = s.best != 0 && elapsedMs < s.best;
        if (s.best == 0 || elapsedMs < s.best) s.best = elapsedMs;
        s.recent.push_back(SolveRecord{elapsedMs, day, hints});
        // The oldest solve is at the front, and one was just added, so removing one restores the
        // limit.
        if (s.recent.size() > kKeptSolves) s.recent.erase(s.recent.begin());
    }
    if (day != 0) {
        news.streakGrew = countSolveDay(*this, day);
        news.streak = streak;
    }
    return news;
}

std::uint32_t PlayerStatistics::currentStreak(std::uint32_t today) const {
    // The streak holds through the day after the last solve: solved on day 100, it shows on 100
    // and 101 and is 0 on 102. A today before the last solve also gives 0, and testing that first
    // keeps the subtraction from wrapping.
    const bool recent = lastSolveDay != 0 && today >= lastSolveDay && today - lastSolveDay <= 1;
    return recent ? streak : 0;
}

bool readStatistics(std::FILE* in, PlayerStatistics& stats) {
    stats = PlayerStatistics();
    if (readU32(in) != PlayerStatistics::kMagic || readU32(in) != PlayerStatistics::kVersion) return false;
    stats.lastSolveDay = readU32(in);
    stats.streak = readU32(in);
    stats.longestStreak = readU32(in);
    bool counted = true;  // every count was within bounds
    for (DifficultyStatistics& d : stats.byDifficulty) {
        counted = readDifficulty(in, d);
        // The remaining difficulties keep the empty values set at the top.
        if (!counted) break;
    }
    const bool whole = counted && readWholly(in);
    // settle comes first so that it repairs the numbers even when the file is already known not to
    // be whole. A repair also gives false, which makes update keep the old file aside.
    return !settle(stats) && whole;
}

void writeStatistics(std::FILE* out, const PlayerStatistics& stats) {
    writeU32(out, PlayerStatistics::kMagic);
    writeU32(out, PlayerStatistics::kVersion);
    writeU32(out, stats.lastSolveDay);
    writeU32(out, stats.streak);
    writeU32(out, stats.longestStreak);
    for (const DifficultyStatistics& d : stats.byDifficulty) {
        writeU32(out, d.started);
        writeU32(out, d.solved);
        writeU32(out, d.abandoned);
        writeU32(out, d.hints);
        writeU32(out, d.best);
        writeU32(out, static_cast<std::uint32_t>(d.recent.size()));
        for (const SolveRecord& r : d.recent) {
            writeU32(out, r.elapsed);
            writeU32(out, r.day);
            writeU32(out, r.hints);
        }
    }
}

PlayerStatistics StatisticsFiles::load(int slot) const {
    bool damaged = false;
    // The damage flag is dropped here: repairs reach only the returned copy, and the file stays as
    // it is.
    return validSlot(slot) ? readFile(filePath(slot), damaged) : PlayerStatistics();
}

void StatisticsFiles::noteStarted(int slot, int difficulty) {
    // Checked before update, since even a change that does nothing would rewrite the file.
    if (validSlot(slot) && validDifficulty(difficulty))
        update(slot, [difficulty](PlayerStatistics& s) { s.start(difficulty); });
}

void StatisticsFiles::noteAbandoned(int slot, int difficulty, std::uint32_t hints) {
    if (validSlot(slot) && validDifficulty(difficulty))
        update(slot, [difficulty, hints](PlayerStatistics& s) { s.abandon(difficulty, hints); });
}

SolveNews StatisticsFiles::noteSolved(int slot, int difficulty, std::uint32_t elapsedMs, std::uint32_t hints,
                                      std::uint32_t day) {
    SolveNews news;
    // Capturing by reference works because update calls the change before it returns. The news is
    // filled in whether or not the write succeeds.
    if (validSlot(slot) && validDifficulty(difficulty))
        update(slot, [&](PlayerStatistics& s) { news = s.solve(difficulty, elapsedMs, hints, day); });
    return news;
}

void StatisticsFiles::reset(int slot) {
    // A file kept from being written (unreadable, or no user folder to hold
    // it) is not removed either.
    if (validSlot(slot) && !isProtected(filePath(slot))) std::remove(filePath(slot).c_str());
}

std::string StatisticsFiles::filePath(int slot) {
    E2::OS& os = E2::os();
    return os.joinPath(os.userDataFolder(E2::kUserDataFolder), "stats" + std::to_string(slot) + ".dat");
}

StatisticsFiles& statisticsFiles() {
    static StatisticsFiles* files = new StatisticsFiles();  // lives until exit
    return *files;
}

std::uint32_t localDay(std::time_t t) {
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &t) != 0) return 0;
#else
    if (!localtime_r(&t, &local)) return 0;
#endif
    // tm counts years from 1900 and months from 0, so 126 and 0 mean January 2026.
    const CivilDate date{local.tm_year + 1900, static_cast<std::uint32_t>(local.tm_mon + 1),
                         static_cast<std::uint32_t>(local.tm_mday)};
    // Days follow the local calendar, so solves at 23:50 and 00:10 fall on successive days and
    // extend a streak.
    const std::int64_t days = dayNumber(date);
    // Anything that does not fit becomes 0, the unknown day, which solve leaves out of the streak.
    return days > 0 && days <= kMost ? static_cast<std::uint32_t>(days) : 0;
}

std::uint32_t today() { return localDay(std::time(nullptr)); }
