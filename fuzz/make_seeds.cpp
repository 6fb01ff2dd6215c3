// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the fuzz targets with the game's own writers:
//   make_seeds <folder> [kept corpus]   gives <folder>/<target>/<seed> files,
// among them the newest version of every older game file of the kept corpus
// (fuzz/corpus by default).
#include <cstdint>
#include <string>
#include <dirent.h>
#include <sys/stat.h>

#include "fuzz_support.h"
#include "playerdata/hall_of_fame.h"
#include "playerdata/high_score_table.h"
#include "playerdata/options_file.h"
#include "playerdata/player_roster.h"
#include "playerdata/player_statistics.h"
#include "playerdata/window_size_file.h"
#include "screens/options_screen.h"
#include "sudoku/player_deals.h"
#include "sudoku/puzzle_library.h"
#include "sudoku/game_moves.h"
#include "sudoku/saved_game_file.h"

namespace {

// Set once by main before the seed functions run; put and gameFileBytes build their paths from it.
std::string outDir;

// mkdir makes a single level, so outDir must exist already. Its result is ignored because the
// target's folder is there from the second seed on; a folder that could not be made shows up when
// writeFile aborts.
void put(const std::string& target, const std::string& name, const std::string& bytes) {
    const std::string dir = outDir + "/" + target;
    mkdir(dir.c_str(), 0755);
    fuzzsupport::writeFile(dir + "/" + name, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                           bytes.size());
}

// Most significant byte first, the order a puzzle library's header is read in: 2 becomes the bytes
// 0, 0, 0, 2.
std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

void profileSeeds() {
    PlayerRoster roster;
    roster.saveAll();
    put("fuzz_profile", "free-slot", fuzzsupport::readFile(PlayerRoster::filePath(0)));
    // A reference into the roster, so these edits are what the second saveAll writes.
    PlayerProfile& p = roster.profile(0);
    p.name = "Ann Bee";
    p.playTime = 123456;
    p.difficulty = kExpert;
    p.showHowToPlay = false;
    p.backgroundIndex = 21;
    p.bestRank = {5, 4, 3, 0};
    roster.select(0);
    roster.saveAll();
    put("fuzz_profile", "player", fuzzsupport::readFile(PlayerRoster::filePath(0)));
}

void highScoreSeeds() {
    HighScoreTable table;
    // The user folder is fresh, so there is no file to read and the table keeps its default rows.
    table.loadScores();
    table.saveScores();
    put("fuzz_high_scores", "defaults", fuzzsupport::readFile(HighScoreTable::filePath()));
    // addScore saves the table itself, so the file can be read back without another saveScores.
    // The two times of 303000 make a tie: a new row goes before the first slower one, which puts
    // Bob after Ann.
    table.addScore("Ann", 303000, kEasy);
    table.addScore("", 100, kExpert);
    table.addScore("Bob Smith", 303000, kDifficult);
    put("fuzz_high_scores", "three-scores", fuzzsupport::readFile(HighScoreTable::filePath()));
}

// After highScoreSeeds: its last table is the old file the hall of fame imports.
void hallOfFameSeeds() {
    put("fuzz_hall_of_fame", "old-table", fuzzsupport::readFile(HighScoreTable::filePath()));
    HallOfFame hall;
    // With no hall of fame file yet, load imports the old table but writes nothing, hence the save
    // before the file is read.
    hall.load();
    hall.save();
    put("fuzz_hall_of_fame", "imported", fuzzsupport::readFile(HallOfFame::filePath()));
    // The times repeat every five rows: i = 0, 5 and 10 all give 60000. Ties are thus part of the
    // seed, and the differing names and days tell the tied rows apart. The name also carries a
    // letter outside ASCII.
    for (std::uint32_t i = 0; i < 12; ++i) hall.add(kMedium, "Zoë " + std::to_string(i), 60000 + 1000 * (i % 5), 20000 + i);
    // The shortest time a row can hold, since 0 marks an empty row, with no name and no day.
    hall.add(kExpert, "", 1, 0);
    put("fuzz_hall_of_fame", "full-table", fuzzsupport::readFile(HallOfFame::filePath()));
}

void statisticsSeeds() {
    StatisticsFiles files;
    const std::string path = StatisticsFiles::filePath(0);
    files.noteStarted(0, kEasy);
    put("fuzz_statistics", "one-start", fuzzsupport::readFile(path));
    files.noteSolved(0, kEasy, 303000, 2, 20000);
    files.noteStarted(0, kExpert);
    files.noteAbandoned(0, kExpert, 5);
    files.noteStarted(0, kMedium);
    // Solved on day 20001, right after the solve of day 20000, so the file holds solves on two
    // neighbouring days.
    files.noteSolved(0, kMedium, 100000, 0, 20001);
    put("fuzz_statistics", "played", fuzzsupport::readFile(path));
    PlayerStatistics many = files.load(0);
    // The <= is deliberate: it adds one solve more than the list keeps. Three solves share each
    // day, so i = 0 to 2 fall on 20002 and i = 3 to 5 on 20003.
    for (std::uint32_t i = 0; i <= PlayerStatistics::kKeptSolves; ++i)
        many.solve(kDifficult, 50000 + 10 * i, i % 4, 20002 + i / 3);
    // many is a copy and solving on it touches no file, unlike the note calls above, so it has to
    // be written out here.
    writeFileSafely(path, [&many](std::FILE* out) { writeStatistics(out, many); });
    put("fuzz_statistics", "full-list", fuzzsupport::readFile(path));
}

void optionsSeeds() {
    loadOptions();
    saveOptions();
    put("fuzz_options", "first-run", fuzzsupport::readFile(optionsFilePath()));
    OptionsScreen& o = optionsScreen();
    o.fullScreen = false;
    // Both ends of the slider range and a value between them.
    o.soundSlider.setValue(0.0f);
    o.musicSlider.setValue(1.0f);
    o.effectsSlider.setValue(0.3f);
    saveOptions();
    put("fuzz_options", "window-quiet", fuzzsupport::readFile(optionsFilePath()));
}

void windowSizeSeeds() {
    for (const WindowSize& size : {WindowSize{1024, 768}, WindowSize{922, 691}, WindowSize{3840, 2160}}) {
        saveWindowSize(size);
        // The last character is cut off so that the file name does not end in the line's newline.
        put("fuzz_window_size", windowSizeText(size).substr(0, windowSizeText(size).size() - 1),
            fuzzsupport::readFile(windowSizeFilePath()));
    }
}

void librarySeeds() {
    // Magic, a zero field, then the count of puzzles; with two records of 81 cells the file is 12
    // + 162 = 174 bytes long.
    std::string two = be32(kPuzzleLibraryMagic) + be32(0) + be32(2);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < kPuzzleCells; ++k) two.push_back(static_cast<char>((k * 4 + r) % 10));
    put("fuzz_puzzle_library", "two-puzzles", two);
    // The header promises one puzzle but no record follows, so a reader has to bring the count
    // down to 0.
    put("fuzz_puzzle_library", "header-only", be32(kPuzzleLibraryMagic) + be32(0) + be32(1));
}

// The writer needs a FILE, so the bytes take a detour through a scratch file in outDir, removed
// again so that it does not stay among the target folders.
std::string gameFileBytes(const SavedGame& game) {
    const std::string path = outDir + "/game.tmp";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    writeSavedGame(out, game);
    std::fclose(out);
    const std::string bytes = fuzzsupport::readFile(path);
    std::remove(path.c_str());
    return bytes;
}

// The same game in the file the writer makes, read back by the reader first
// when it comes from a file of an older version.
std::string upgradedBytes(const std::string& bytes) {
    // fmemopen may refuse an empty buffer. The empty string returned then, or for a game the
    // reader rejects, tells the caller there is no twin to write.
    std::FILE* in = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!in) return "";
    SavedGame game;
    const GameFileStatus status = readSavedGame(in, game);
    std::fclose(in);
    return status == GameFileStatus::Ok ? gameFileBytes(game) : "";
}

void gameSeeds(const std::string& keptCorpus) {
    SavedGame fresh;
    fresh.puzzleIndex = 17;
    // Givens of a valid grid where row + column is a multiple of 3.
    for (int k = 0; k < 81; ++k) {
        const int row = k / 9, column = k % 9;
        // Each row starts 3 digits on from the one above, and row / 3 shifts each band by one more
        // so that columns do not repeat: row 3, column 0 gives (9 + 1 + 0) % 9 + 1 = 2. Three
        // cells per row qualify, 27 in all.
        if ((row + column) % 3 == 0) fresh.cells[k].given = static_cast<std::uint8_t>((row * 3 + row / 3 + column) % 9 + 1);
    }
    put("fuzz_saved_game", "fresh", gameFileBytes(fresh));
    // Moves of every kind, as the rules make them: marks, a digit clearing
    // its peers' marks, a mark over a digit, an erasure, the marks filled in.
    SavedGame played = fresh;
    played.difficulty = kExpert;
    played.playTime = 2400000;
    played.cursor = 40;
    played.pencilCursor = true;
    // Each move is worked out from the game as it stands, so it must be played before the next one
    // is made.
    moves::play(played, moves::addMark(played, 2, 8));
    moves::play(played, moves::addMark(played, 2, 2));
    moves::play(played, moves::addMark(played, 10, 2));
    // Cells 2 and 10 share a box with cell 1, so their marks of 2 go, while the 8 in cell 2 stays.
    moves::play(played, moves::setDigit(played, 1, 2));
    moves::play(played, moves::addMark(played, 1, 5));
    moves::play(played, moves::setDigit(played, 4, 9));
    moves::play(played, moves::eraseDigit(played, 4));
    moves::play(played, moves::fillMarks(played));
    moves::play(played, moves::removeMark(played, 5, 7));
    put("fuzz_saved_game", "played", gameFileBytes(played));
    SavedGame undone = played;
    // Undoing on a copy leaves played as it was and gives a seed with moves left to redo as well
    // as a history.
    for (int i = 0; i < 4; ++i) moves::undo(undone);
    undone.hintsUsed = 2;
    undone.ruledOut[2] = 0x0041;  // 1 and 7
    // Digit d is bit d - 1, so this is bit 8, the digit 9, on the last cell.
    undone.ruledOut[80] = 0x0100;
    put("fuzz_saved_game", "undone-with-hints", gameFileBytes(undone));
    // The newest version of every older game file kept in the corpus.
    const std::string folder = keptCorpus + "/fuzz_saved_game";
    // Without such a folder opendir gives null and the seeds made above are all there is.
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name[0] == '.') continue;
            const std::string bytes = fuzzsupport::readFile(folder + "/" + name);
            // Byte 4 holds the version, so at least five bytes must be there before it is looked
            // at.
            if (bytes.size() > 4 && bytes[4] < kSavedGameVersion) {
                const std::string twin = upgradedBytes(bytes);
                if (!twin.empty()) put("fuzz_saved_game", "v3-of-" + name, twin);
            }
        }
        closedir(dir);
    }
}

void dealSeeds() {
    PlayerDeals deals;
    // A fixed seed makes the same deal files come out on each run.
    deals.setSeedSource([] { return std::uint64_t(20261218); });
    deals.next(0, 1, 5000);
    put("fuzz_deal", "one-difficulty", fuzzsupport::readFile(PlayerDeals::filePath(0)));
    for (int d = 0; d < 4; ++d)
        for (int i = 0; i <= d * 3; ++i) deals.next(0, d, 5000);
    put("fuzz_deal", "four-difficulties", fuzzsupport::readFile(PlayerDeals::filePath(0)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_seeds <folder> [kept corpus folder]\n");
        return 2;
    }
    outDir = argv[1];
    mkdir(outDir.c_str(), 0755);
    // Must come before the seed functions: they save through the game's own paths, which would
    // otherwise lead to the real player's files.
    const std::string home = fuzzsupport::useTempUserFolder();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    profileSeeds();
    highScoreSeeds();
    hallOfFameSeeds();
    statisticsSeeds();
    optionsSeeds();
    windowSizeSeeds();
    librarySeeds();
    gameSeeds(argc == 3 ? argv[2] : "fuzz/corpus");
    dealSeeds();
    // The quotes keep a temporary path with spaces in one piece.
    std::string cmd = "rm -rf '" + home + "'";
    return std::system(cmd.c_str()) == 0 ? 0 : 1;
}
