// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/music_ctl.h"
#include "audio/sound_table.h"
#include "core/settings.h"
#include "playerdata/hall_of_fame.h"
#include "playerdata/high_score_table.h"
#include "playerdata/player_statistics.h"
#include "playerdata/player_roster.h"
#include "render/image_cache.h"
#include "screens/choose_game_screen.h"
#include "screens/dialog_test_support.h"
#include "screens/high_scores_screen.h"
#include "screens/main_menu_screen.h"
#include "render/text_run.h"
#include "screens/play_screen.h"
#include "screens/screen_stack.h"
#include "screens/won_dlg.h"
#include "boardview/board_fixture.h"
#include "sudoku/custom_puzzle.h"
#include "sudoku/player_games.h"
#include "sudoku/saved_game_file.h"
#include "sudoku/player_deals.h"
#include "sudoku/sudoku_rules.h"
#include "test_support.h"

using namespace dialogtest;

namespace {

constexpr std::uint32_t kDt = 10;

// The sizes of the pictures as the manifest lists them.
std::map<std::string, Point> manifestSizes() {
    std::map<std::string, Point> sizes;
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tools/pictures/manifest.txt");
    std::string path, w, h;
    while (in >> path >> w >> h)
        if (path.rfind(".i/", 0) == 0 && w != "*") sizes[path] = Point(std::stoi(w), std::stoi(h));
    return sizes;
}

// Every game picture as a blank surface: the buttons at their own size,
// side by side as on screen, everything else small.
void fakeGamePictures() {
    static const std::map<std::string, Point> sizes = manifestSizes();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".i/game")) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().generic_string();
        const bool button = path.find("_up.png") != std::string::npos || path.find("_over.png") != std::string::npos ||
                            path.find("_down.png") != std::string::npos || path.find("_off.png") != std::string::npos;
        const auto size = sizes.find(path);
        if (button && size != sizes.end())
            fakePicture(path, size->second.x, size->second.y);
        else
            fakePicture(path, 16, 16);
    }
}

// The full grid with the top-left cell (column 0, row 0) left open.
std::string oneCellMissing() {
    std::string rows;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) rows += r == 0 && c == 0 ? '.' : char('0' + boardtest::solution(r, c));
    return rows;
}

// Only the top row given: plenty of open cells.
std::string topRowOnly() {
    std::string rows(81, '.');
    for (int c = 0; c < 9; ++c) rows[c] = char('0' + boardtest::solution(0, c));
    return rows;
}

// A library file of one puzzle in the format the board reads.
void writeLibrary(const std::string& path, const std::string& rows) {
    std::string bytes = {'\x3B', '\xF7', '\xCB', '\xC8', 0, 0, 0, 0, 0, 0, 0, 1};
    for (char c : rows) bytes += c == '.' ? char(0) : char(c - '0');
    testsupport::writeFile(path, bytes);
}

Point cellCentre(int column, int row) { return Point(29 + 72 * column + 35, 60 + 72 * row + 35); }

class PlayScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The background is freed and read again with every game, so it
        // comes from its file, which needs a video surface to convert to.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
        if (!SDL_GetVideoSurface()) SDL_SetVideoMode(64, 64, 32, SDL_SWSURFACE);
        fakeGamePictures();
        // The boards read their puzzles from "data/" of a folder of our own,
        // which borrows the pictures of the installation.
        home = std::filesystem::current_path();
        folder = testsupport::makeTempDir("play-screen");
        std::filesystem::create_directory(folder + "/data");
        std::filesystem::create_directory_symlink(home / ".i", folder + "/.i");
        for (int d = 0; d < kDifficultyCount; ++d) writeLibrary(libraryPath(d), topRowOnly());
        std::filesystem::current_path(folder);
        // No hall of fame, and no old table for it to start from.
        std::remove(HallOfFame::filePath().c_str());
        std::remove(HighScoreTable::filePath().c_str());
        statisticsFiles().reset(playerRoster().currentIndex());
        highScoresScreen().loadScores();
        std::srand(11);
        savedEffects = settings().effectsLevel;
        settings().effectsLevel = 0.0f;  // screen switches at once
        PlayerProfile& p = playerRoster().current();
        p.resetToDefaults();
        p.name = "Ada";
        p.isEmpty = false;
        playerGames().dropAll();
        screen.load(imageCache());
        startFrame();
    }
    void TearDown() override {
        std::filesystem::current_path(home);
        testsupport::removeTree(folder);
        clearScreens();
        playerGames().dropAll();
        playerRoster().current().resetToDefaults();
        settings().effectsLevel = savedEffects;
        startFrame();
    }

    PlayerProfile& player() { return playerRoster().current(); }
    SudokuRules& board() { return *screen.currentBoard(); }

    std::string libraryPath(int d) const { return folder + "/data/" + std::to_string(d) + ".dat"; }
    // A new game whose library holds just this puzzle.
    void newGameOn(const std::string& rows) {
        writeLibrary(libraryPath(player().difficulty), rows);
        screen.startNewGame();
    }
    void run(std::uint32_t ms) {
        for (std::uint32_t t = 0; t < ms; t += kDt) screen.tick(now += kDt, kDt);
    }
    bool send(const InputEvent& e) { return screen.handleEvent(e); }
    void typeAt(int column, int row, int digit) {
        const Point p = cellCentre(column, row);
        click(screen, p.x, p.y);
        send(key('0' + digit));
    }
    void clickButton(const ButtonSprite& b) { click(screen, b.x + 10, b.y + 10); }
    // Solves the one open cell with the clock at `clockMs`; the tick that
    // notices the solve then adds one frame to the clock and one to playTime.
    void solveWithClockAt(std::uint32_t clockMs) {
        newGameOn(oneCellMissing());
        screen.clock.setTime(clockMs);
        typeAt(0, 0, boardtest::solution(0, 0));
        run(kDt);
    }
    void closeDialog() {
        run(600);  // past the dialog's deaf time
        send(key(Key::Space));
    }
    // The right-hand column's buttons in their table's order.
    std::vector<ButtonSprite*> buttons() {
        std::vector<ButtonSprite*> all;
        for (ButtonSprite& b : screen.controls) all.push_back(&b);
        return all;
    }

    NoMissingPictures guard;
    PlayScreen screen;
    float savedEffects = 1.0f;
    std::uint32_t now = 1000;
    std::filesystem::path home;
    std::string folder;
};

HighScoreTable tableOnDisk() {
    HighScoreTable t;
    t.loadScores();
    return t;
}

}  // namespace

TEST(PlayScreenGrading, StarsByTime) {
    const struct {
        std::uint32_t ms;
        int stars;
    } cases[] = {{0, 5},       {359000, 5},  {360000, 5},  {360001, 4},  {600000, 4},          {600001, 3},
                 {900000, 3},  {900001, 2},  {1200000, 2}, {1200001, 1}, {1800000, 1},         {1800001, 0},
                 {3600000, 0}, {2147483647u, 0}};
    for (const auto& c : cases) EXPECT_EQ(starsForTime(c.ms), c.stars) << c.ms;
}

TEST(PlayScreenGrading, BackgroundCycleStartsPerDifficultyAndWrapsAt22) {
    EXPECT_EQ(backgroundNumber(0, 0), 0);
    EXPECT_EQ(backgroundNumber(1, 0), 5);
    EXPECT_EQ(backgroundNumber(2, 3), 13);
    EXPECT_EQ(backgroundNumber(3, 21), 14);
    EXPECT_EQ(backgroundNumber(3, 7), 0);
    EXPECT_EQ(backgroundPath(21), ".i/game/bg/bg21.jpg");
}

TEST_F(PlayScreenTest, NewGameStartsTheClockAtZeroWithUndoOffAndTheDifficultyName) {
    player().difficulty = kDifficult;
    player().playTime = 123456;
    screen.startNewGame();
    EXPECT_TRUE(player().inProgress);
    EXPECT_EQ(player().playTime, 0u);
    EXPECT_EQ(screen.clock.timeMs, 0u);
    EXPECT_EQ(screen.difficultyLabel.text, "Difficult");
    EXPECT_EQ(screen.background.image->path, backgroundPath(10));
    EXPECT_FALSE(screen.undoButton.isEnabled());
    for (ButtonSprite* b : {&screen.newPuzzleButton, &screen.clearButton, &screen.changeDifficultyButton,
                            &screen.mainMenuButton})
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(PlayScreenTest, ClockCountsIntoPlayTimeOneFrameAhead) {
    screen.startNewGame();
    run(1000);
    EXPECT_EQ(screen.clock.timeMs, 1000u);
    EXPECT_EQ(player().playTime, 1000u + kDt);
    EXPECT_EQ(screen.clock.text, "0:01");
}

TEST_F(PlayScreenTest, PlayTimeStopsCountingAtTheLargestSignedValue) {
    screen.startNewGame();
    screen.clock.setTime(PlayScreen::kMaxPlayTime);
    run(kDt);
    EXPECT_EQ(player().playTime, PlayScreen::kMaxPlayTime);  // the clock's value, not counted on
}

TEST_F(PlayScreenTest, UndoIsEnabledExactlyWhileThereIsHistory) {
    newGameOn(topRowOnly());
    run(kDt);
    EXPECT_FALSE(screen.undoButton.isEnabled());
    typeAt(0, 1, 4);
    typeAt(1, 1, 7);
    run(kDt);
    EXPECT_TRUE(screen.undoButton.isEnabled());
    clickButton(screen.undoButton);
    run(kDt);
    EXPECT_TRUE(screen.undoButton.isEnabled());
    EXPECT_EQ(board().cellAt(0, 1).shown(), 4);
    clickButton(screen.undoButton);
    run(kDt);
    EXPECT_FALSE(board().hasUndo());
    EXPECT_FALSE(screen.undoButton.isEnabled());
    EXPECT_EQ(board().cellAt(0, 1).shown(), 0);

    typeAt(2, 1, 5);
    run(kDt);
    EXPECT_TRUE(screen.undoButton.isEnabled());
    clickButton(screen.clearButton);
    run(kDt);
    EXPECT_EQ(board().cellAt(2, 1).shown(), 0);
    // Clear is a step of its own: Undo takes it back.
    EXPECT_TRUE(screen.undoButton.isEnabled());
    clickButton(screen.undoButton);
    EXPECT_EQ(board().cellAt(2, 1).shown(), 5);
}

TEST_F(PlayScreenTest, CtrlZUndoesCtrlYOrCtrlShiftZRedoAndMFillsTheMarks) {
    newGameOn(topRowOnly());
    typeAt(0, 1, 4);
    typeAt(1, 1, 7);
    auto ctrl = [&](int sym, int mod) {
        InputEvent e = key(sym);
        e.mods = static_cast<unsigned>(mod);
        send(e);
    };
    ctrl('z', Mod::Ctrl);
    ctrl('z', Mod::Ctrl);
    EXPECT_EQ(board().cellAt(0, 1).shown(), 0);
    EXPECT_EQ(board().cellAt(1, 1).shown(), 0);
    ctrl('y', Mod::Ctrl);
    EXPECT_EQ(board().cellAt(0, 1).shown(), 4);
    ctrl('z', Mod::Ctrl | Mod::Shift);
    EXPECT_EQ(board().cellAt(1, 1).shown(), 7);
    EXPECT_FALSE(board().hasRedo());
    // The redone board is the one kept for the player.
    const SavedGame* kept = playerGames().game(playerRoster().currentIndex());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->cells[9 + 1].digit, 7);
    // Without Ctrl, Z and Y are no keys of the board.
    send(key('z'));
    EXPECT_EQ(board().cellAt(1, 1).shown(), 7);
    // M fills in the marks, and Ctrl+Z takes them all back at once.
    send(key('m'));
    EXPECT_FALSE(board().cellAt(8, 8).markValues().empty());
    ctrl('z', Mod::Ctrl);
    EXPECT_TRUE(board().cellAt(8, 8).markValues().empty());
    EXPECT_EQ(board().cellAt(1, 1).shown(), 7);
}

// New Puzzle on a board with the player's entries asks first, Cancel
// focused: Escape, Return and Cancel keep the game as it was; only the
// question's own New puzzle gives it up. An untouched board changes at once.
TEST_F(PlayScreenTest, NewPuzzleAsksBeforeAGameWithEntriesIsLost) {
    enum class Answer { Escape, Return, Cancel, NewPuzzle, TabReturn };
    const struct {
        Answer answer;
        bool lost;
    } cases[] = {{Answer::Escape, false},
                 {Answer::Return, false},
                 {Answer::Cancel, false},
                 {Answer::NewPuzzle, true},
                 {Answer::TabReturn, true}};  // Tab moves the focus to New puzzle
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        newGameOn(topRowOnly());
        typeAt(0, 1, 4);
        run(5000);
        clickButton(screen.newPuzzleButton);
        ASSERT_TRUE(screen.newPuzzleQuestion().isOpen);
        const std::uint32_t asked = player().playTime;
        run(600);  // past the question's deaf time; the clock stands meanwhile
        EXPECT_EQ(player().playTime, asked);
        typeAt(1, 1, 7);  // the board under the question takes nothing
        EXPECT_EQ(board().cellAt(1, 1).shown(), 0);
        const NewPuzzleDialog& q = screen.newPuzzleQuestion();
        switch (c.answer) {
            case Answer::Escape: send(key(Key::Escape)); break;
            case Answer::Return: send(key(Key::Return)); break;
            case Answer::Cancel: clickButton(q.noButton); break;
            case Answer::NewPuzzle: clickButton(q.yesButton); break;
            case Answer::TabReturn:
                send(key(Key::Tab));
                send(key(Key::Return));
                break;
        }
        EXPECT_FALSE(q.isOpen);
        EXPECT_EQ(board().cellAt(0, 1).shown(), c.lost ? 0 : 4);
        EXPECT_EQ(board().hasUndo(), !c.lost);
        EXPECT_EQ(player().playTime == 0u, c.lost);
        EXPECT_TRUE(player().inProgress);
    }
    // Nothing entered: no question.
    clickButton(screen.newPuzzleButton);
    EXPECT_FALSE(screen.newPuzzleQuestion().isOpen);
    EXPECT_EQ(player().playTime, 0u);
}

// New Puzzle and the game dealt after a solve take the next puzzle of the
// player's own deal like any new game: no puzzle twice until the library is
// used up.
TEST_F(PlayScreenTest, NewGamesFollowThePlayersOwnDeal) {
    constexpr int kPuzzles = 6;
    std::string bytes = {'\x3B', '\xF7', '\xCB', '\xC8', 0, 0, 0, 0, 0, 0, 0, kPuzzles};
    for (int i = 0; i < kPuzzles; ++i) bytes += std::string(81, char(0));
    testsupport::writeFile(libraryPath(player().difficulty), bytes);
    std::remove(PlayerDeals::filePath(playerRoster().currentIndex()).c_str());
    std::set<int> met;
    screen.startNewGame();
    met.insert(board().game().puzzleIndex);
    clickButton(screen.newPuzzleButton);
    met.insert(board().game().puzzleIndex);
    screen.onPuzzleSolved();
    closeDialog();
    clickButton(screen.newPuzzleButton);  // the solved board: no question
    met.insert(board().game().puzzleIndex);
    for (int i = 3; i < kPuzzles; ++i) {
        screen.startNewGame();
        met.insert(board().game().puzzleIndex);
    }
    EXPECT_EQ(met.size(), std::size_t(kPuzzles));
}

TEST_F(PlayScreenTest, StarThresholdAndNewRank) {
    const struct {
        std::uint32_t clockMs;  // the solved time is this plus two frames
        int bestBefore, stars;
        bool newRank;
    } cases[] = {
        {360000 - 2 * kDt, 4, 5, true},   // exactly 6 minutes
        {360001 - 2 * kDt, 4, 4, false},  // a millisecond more
        {720000, 3, 3, false},            // 12 minutes with a best of 3
        {1800001, 0, 0, false},           // over half an hour
        {100000, 0, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clockMs);
        player().bestRank[kEasy] = c.bestBefore;
        solveWithClockAt(c.clockMs);
        ASSERT_NE(screen.solvedDialog(), nullptr);
        EXPECT_EQ(screen.solvedDialog()->stars, c.stars);
        EXPECT_EQ(screen.solvedDialog()->newRank, c.newRank);
        EXPECT_EQ(player().bestRank[kEasy], c.newRank ? c.stars : c.bestBefore);
        EXPECT_FALSE(player().inProgress);
        closeDialog();
        ASSERT_EQ(screen.solvedDialog(), nullptr);
    }
}

TEST_F(PlayScreenTest, ASolveIsSavedAtOnce) {
    player().bestRank[kEasy] = 1;
    player().backgroundIndex = 6;
    playerRoster().saveAll();
    solveWithClockAt(100000);
    ASSERT_NE(screen.solvedDialog(), nullptr);
    // What a crash now would leave: the files as they are.
    PlayerRoster onDisk;
    onDisk.loadAll();
    const PlayerProfile& saved = onDisk.profile(playerRoster().currentIndex());
    EXPECT_EQ(saved.name, "Ada");
    EXPECT_EQ(saved.bestRank[kEasy], 5);
    EXPECT_EQ(saved.backgroundIndex, 7);
    closeDialog();
}

TEST_F(PlayScreenTest, QualifyingTimeEntersItsDifficultysHallOfFameAtItsRow) {
    HallOfFame& hall = highScoresScreen().hall;
    hall.add(kMedium, "Bo", 200000, 20000);
    hall.add(kMedium, "Cy", 300000, 20001);
    hall.add(kEasy, "Di", 100000, 20002);
    player().difficulty = kMedium;
    const std::uint32_t solved = 250000 + 2 * kDt;
    const HighScoreTable sharedBefore = tableOnDisk();

    solveWithClockAt(250000);
    ASSERT_NE(screen.solvedDialog(), nullptr);
    EXPECT_TRUE(screen.solvedDialog()->hallOfFame);
    HallOfFame onDisk;
    onDisk.load();
    const HallRow& row = onDisk.rows(kMedium)[1];
    EXPECT_EQ(row.name, "Ada");
    EXPECT_EQ(row.elapsed, solved);
    EXPECT_EQ(row.day, today());
    EXPECT_EQ(onDisk.rows(kMedium)[2].name, "Cy");
    EXPECT_EQ(onDisk.rows(kEasy)[1].elapsed, 0u);  // the other tables untouched
    // The screen shows the table of the solve, with the row in it.
    EXPECT_EQ(highScoresScreen().shownDifficulty(), kMedium);
    EXPECT_EQ(highScoresScreen().nameColumn[1].text, "Ada");
    // The one table older copies read gets it too, as they would have entered it.
    int sharedRow = 0;
    while (sharedBefore.entry(sharedRow).elapsed != 0 && sharedBefore.entry(sharedRow).elapsed <= solved) ++sharedRow;
    EXPECT_EQ(tableOnDisk().entry(sharedRow).name, "Ada");
    EXPECT_EQ(tableOnDisk().entry(sharedRow).difficulty, kMedium);
}

TEST_F(PlayScreenTest, TimeThatDoesNotQualifyLeavesTheHallOfFameAlone) {
    for (int r = 0; r < HallOfFame::kRows; ++r) highScoresScreen().hall.add(kEasy, "Bo", 60000 + r, 20000);
    const std::string path = HallOfFame::filePath();
    const std::string before = testsupport::readFile(path);
    solveWithClockAt(3000000);  // 50 minutes: slower than any row
    ASSERT_NE(screen.solvedDialog(), nullptr);
    EXPECT_FALSE(screen.solvedDialog()->hallOfFame);
    EXPECT_EQ(testsupport::readFile(path), before);
}

// Each dealt game counts once when it is dealt, and once more when it ends:
// solved, or given up for another; a kept game that comes back is the same game.
TEST_F(PlayScreenTest, TheStatisticsFollowTheGamesOnDisk) {
    const int slot = playerRoster().currentIndex();
    const auto onDisk = [slot] { return StatisticsFiles().load(slot).byDifficulty[kEasy]; };
    newGameOn(topRowOnly());
    EXPECT_EQ(onDisk().started, 1u);
    // Back on the screen with the kept game, as after a restart: not a new game.
    screen.onPushed();
    musicCtl().clearJobs();
    EXPECT_EQ(onDisk().started, 1u);
    // Given up for a new puzzle after an entry.
    typeAt(0, 1, 4);
    clickButton(screen.newPuzzleButton);
    run(600);
    clickButton(screen.newPuzzleQuestion().yesButton);
    EXPECT_EQ(onDisk().abandoned, 1u);
    EXPECT_EQ(onDisk().started, 2u);
    // The game counted is the one on disk at once, not the one given up.
    std::FILE* in = std::fopen(PlayerGames::filePath(slot).c_str(), "rb");
    ASSERT_NE(in, nullptr);
    SavedGame kept;
    EXPECT_EQ(readSavedGame(in, kept), GameFileStatus::Ok);
    std::fclose(in);
    EXPECT_EQ(kept, *playerGames().game(slot));
    // Solved.
    solveWithClockAt(120000);
    const DifficultyStatistics s = onDisk();
    EXPECT_EQ(s.abandoned, 2u);  // the game replaced by the one solved, given up untouched
    EXPECT_EQ(s.started, 3u);
    EXPECT_EQ(s.solved, 1u);
    EXPECT_EQ(s.best, 120000u + 2 * kDt);
    EXPECT_EQ(StatisticsFiles().load(slot).byDifficulty[kMedium].started, 0u);
    // The next game is dealt as the dialog closes.
    closeDialog();
    EXPECT_EQ(onDisk().started, 3u);
    clickButton(screen.newPuzzleButton);
    EXPECT_EQ(onDisk().started, 4u);
    EXPECT_EQ(onDisk().abandoned, 2u);  // the solved game is not given up
}

TEST_F(PlayScreenTest, TheCelebrationSaysWhatTheSolveChanged) {
    solveWithClockAt(300000);
    ASSERT_NE(screen.solvedDialog(), nullptr);
    EXPECT_TRUE(screen.solvedDialog()->newsLines[0].text.empty());  // the first solve has nothing to beat
    closeDialog();
    solveWithClockAt(200000);
    ASSERT_NE(screen.solvedDialog(), nullptr);
    EXPECT_EQ(screen.solvedDialog()->newsLines[0].text, "New best for Easy");
    closeDialog();
    solveWithClockAt(250000);
    ASSERT_NE(screen.solvedDialog(), nullptr);
    EXPECT_TRUE(screen.solvedDialog()->newsLines[0].text.empty());
}

TEST_F(PlayScreenTest, WhileTheDialogIsShownTheClockStandsAndTheButtonsAreOff) {
    solveWithClockAt(700000);
    ASSERT_NE(screen.solvedDialog(), nullptr);
    const std::uint32_t clockAtSolve = screen.clock.timeMs;
    const std::uint32_t timeAtSolve = player().playTime;
    run(3000);
    EXPECT_EQ(screen.clock.timeMs, clockAtSolve);
    EXPECT_EQ(player().playTime, timeAtSolve);
    for (ButtonSprite* b : buttons()) EXPECT_FALSE(b->isEnabled());
    // A click on New Puzzle goes to the dialog, not the button.
    clickButton(screen.newPuzzleButton);
    EXPECT_NE(screen.solvedDialog(), nullptr);
}

// After the celebration the solved grid stays to be looked at: the clock
// stands, no key or click changes a digit, and New puzzle deals the next
// puzzle on the next background.
TEST_F(PlayScreenTest, ClosingTheDialogLeavesTheSolvedBoardInView) {
    player().backgroundIndex = 21;
    solveWithClockAt(700000);
    EXPECT_EQ(player().backgroundIndex, 0);
    ASSERT_NE(screen.solvedDialog(), nullptr);
    send(key(Key::Space));  // still deaf: nothing happens
    EXPECT_NE(screen.solvedDialog(), nullptr);
    closeDialog();
    EXPECT_EQ(screen.solvedDialog(), nullptr);
    EXPECT_TRUE(screen.isFinished());
    const SavedGame solved = board().game();
    const std::uint32_t clockAtSolve = screen.clock.timeMs;
    EXPECT_TRUE(board().isSolved());
    run(3000);
    EXPECT_EQ(screen.clock.timeMs, clockAtSolve);
    const Point cell = cellCentre(3, 4);
    click(screen, cell.x, cell.y);
    for (int k : {int('5'), Key::Backspace, int('m'), int('h'), int('p')}) send(key(k));
    send(inputtest::keyDown('z', Mod::Ctrl));
    EXPECT_EQ(board().game().cells, solved.cells);
    EXPECT_FALSE(screen.isPaused());
    EXPECT_FALSE(screen.clearButton.isEnabled());
    EXPECT_FALSE(screen.undoButton.isEnabled());
    for (ButtonSprite* b : {&screen.newPuzzleButton, &screen.changeDifficultyButton, &screen.mainMenuButton})
        EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(playerGames().has(0));  // a solved game is not kept

    clickButton(screen.newPuzzleButton);
    EXPECT_FALSE(screen.newPuzzleQuestion().isOpen);
    EXPECT_FALSE(screen.isFinished());
    EXPECT_TRUE(player().inProgress);
    EXPECT_EQ(player().playTime, 0u);
    EXPECT_FALSE(board().isSolved());
    EXPECT_EQ(screen.background.image->path, backgroundPath(0));
    EXPECT_TRUE(screen.clearButton.isEnabled());
    run(1000);
    EXPECT_EQ(screen.clock.timeMs, 1000u);
}

TEST_F(PlayScreenTest, After22SolvedPuzzlesTheFirstBackgroundReturns) {
    player().difficulty = kExpert;
    player().backgroundIndex = 4;
    screen.startNewGame();
    const std::string first = screen.background.image->path;
    std::set<std::string> seen;
    for (int i = 0; i < PlayerProfile::kBackgroundCount; ++i) {
        seen.insert(screen.background.image->path);
        screen.onPuzzleSolved();
        closeDialog();
        clickButton(screen.newPuzzleButton);
    }
    EXPECT_EQ(seen.size(), 22u);
    EXPECT_EQ(screen.background.image->path, first);
    EXPECT_EQ(player().backgroundIndex, 4);
}

TEST_F(PlayScreenTest, MusicFollowsTheScreenAndTheFocusAndTheClockStandsWhileAway) {
    using FadeOut = MusicCtl::FadeOutMusJob;
    const std::size_t playlist = kGameTrackCount * kGamePlaylistRounds + 1;  // and the job that starts it over
    pushScreen(&screen);
    ASSERT_EQ(musicCtl().jobCount(), 1 + playlist);
    EXPECT_NE(dynamic_cast<FadeOut*>(musicCtl().frontJob()), nullptr);

    screen.focusLost(nullptr);
    EXPECT_EQ(musicCtl().jobCount(), 1u);
    EXPECT_NE(dynamic_cast<FadeOut*>(musicCtl().frontJob()), nullptr);
    run(1000);
    EXPECT_EQ(screen.clock.timeMs, 0u);  // away from the window the time does not count
    EXPECT_EQ(player().playTime, 0u);

    screen.focusGained(nullptr);
    EXPECT_EQ(musicCtl().jobCount(), 1 + playlist);
    run(1000);
    EXPECT_EQ(screen.clock.timeMs, 1000u);
    // Minimised: stands still until the window is shown again, whatever the focus says.
    screen.deactivated(nullptr);
    run(500);
    EXPECT_EQ(screen.clock.timeMs, 1000u);
    screen.activated(nullptr);
    run(500);
    EXPECT_EQ(screen.clock.timeMs, 1500u);
    musicCtl().clearJobs();
}

TEST_F(PlayScreenTest, EscapeGoesToTheMainMenuKeepingTheGame) {
    pushScreen(&screen);
    newGameOn(topRowOnly());
    typeAt(0, 1, 4);
    run(2000);
    const SudokuRules* game = screen.currentBoard();
    const std::uint32_t played = player().playTime;
    EXPECT_TRUE(send(key(Key::Escape)));
    EXPECT_EQ(topScreen(), &mainMenuScreen());
    EXPECT_TRUE(player().inProgress);
    EXPECT_FALSE(testsupport::readFile(PlayerRoster::filePath(0)).empty());  // players saved

    const SavedGame left = game->capture();
    switchScreen(&screen);  // Play on the main menu
    EXPECT_EQ(topScreen(), &screen);
    EXPECT_EQ(board().capture(), left);
    EXPECT_EQ(board().cellAt(0, 1).shown(), 4);
    EXPECT_EQ(screen.clock.timeMs, played);
    EXPECT_TRUE(screen.undoButton.isEnabled());
}

// Change difficulty keeps the game: Escape and Back to game return to the
// board as it was, with its clock; Continue gives the game up only after
// the question.
TEST_F(PlayScreenTest, ChangeDifficultyKeepsTheGameUntilANewOneIsChosen) {
    player().showHowToPlay = false;
    pushScreen(&screen);
    newGameOn(topRowOnly());
    typeAt(0, 1, 4);
    run(2000);
    const std::uint32_t time = player().playTime;
    ChooseGameScreen& difficulty = chooseGameScreen();
    difficulty.load(imageCache());  // the question's buttons take clicks where their pictures are
    for (bool escape : {true, false}) {
        clickButton(screen.changeDifficultyButton);
        ASSERT_EQ(topScreen(), &difficulty);
        EXPECT_TRUE(playerGames().has(0));
        EXPECT_TRUE(std::filesystem::exists(PlayerGames::filePath(0)));  // kept on disk too
        if (escape) {
            difficulty.handleEvent(key(Key::Escape));
        } else {
            difficulty.buttonClicked(difficulty.backButton);
        }
        ASSERT_EQ(topScreen(), &screen);
        EXPECT_EQ(board().cellAt(0, 1).shown(), 4);
        EXPECT_TRUE(board().hasUndo());
        EXPECT_EQ(player().playTime, time);
        EXPECT_EQ(screen.clock.timeMs, time);
    }
    // Continue asks; Escape there keeps the game and the difficulty screen.
    clickButton(screen.changeDifficultyButton);
    difficulty.buttonClicked(difficulty.continueButton);
    ASSERT_TRUE(difficulty.question.isOpen);
    for (int i = 0; i < 60; ++i) difficulty.tick(now += kDt, kDt);
    difficulty.handleEvent(key(Key::Escape));
    EXPECT_FALSE(difficulty.question.isOpen);
    EXPECT_EQ(topScreen(), &difficulty);
    EXPECT_TRUE(playerGames().has(0));
    // Asked again and answered New puzzle: the game goes, a new one comes.
    // (Its deaf time over first, as for every question.)
    difficulty.buttonClicked(difficulty.continueButton);
    for (int i = 0; i < 60; ++i) difficulty.tick(now += kDt, kDt);
    const ButtonSprite& yes = difficulty.question.yesButton;
    click(difficulty, yes.x + 10, yes.y + 10);
    ASSERT_EQ(topScreen(), &screen);
    EXPECT_EQ(player().playTime, 0u);
    EXPECT_FALSE(board().hasUndo());
    EXPECT_EQ(board().cellAt(0, 1).shown(), 0);
    // Kept through the visits, the game counts as given up only now (after
    // the one dealt on entering, which the test's own game replaced).
    const DifficultyStatistics counted = StatisticsFiles().load(0).byDifficulty[kEasy];
    EXPECT_EQ(counted.abandoned, 2u);
    EXPECT_EQ(counted.started, 3u);
}

// A game without entries of the player's is given up without a question.
TEST_F(PlayScreenTest, ChangeDifficultyLeavesAnUntouchedGameWithoutAQuestion) {
    player().showHowToPlay = false;
    pushScreen(&screen);
    newGameOn(topRowOnly());
    clickButton(screen.changeDifficultyButton);
    ChooseGameScreen& difficulty = chooseGameScreen();
    ASSERT_EQ(topScreen(), &difficulty);
    difficulty.buttonClicked(difficulty.difficultyButton[2]);
    difficulty.buttonClicked(difficulty.continueButton);
    EXPECT_FALSE(difficulty.question.isOpen);
    ASSERT_EQ(topScreen(), &screen);
    EXPECT_EQ(player().difficulty, kDifficult);
    EXPECT_EQ(screen.difficultyLabel.text, "Difficult");
}

// The background fills the whole screen: nothing of the screen is drawn
// under it, and no band of it is left uncovered.
TEST_F(PlayScreenTest, DrawsBackgroundPanelButtonsBoardTextThenTheDialog) {
    solveWithClockAt(700000);
    startFrame();
    screen.draw();
    const std::vector<DisplayCmd> cmds = frameCommands();
    ASSERT_GT(cmds.size(), 8u);
    EXPECT_EQ(cmds[0].image, screen.background.image);
    EXPECT_EQ(Rect(cmds[0].x, cmds[0].y, cmds[0].w, cmds[0].h), Rect(0, 0, 1024, 768));
    EXPECT_EQ(cmds[1].image, screen.panel.image);
    std::size_t at = 2;
    // the panel's captions over it
    for (const auto& line : screen.panelWords.lines())
        EXPECT_EQ(cmds[at++].image, textRuns().run(*line->font, line->scale, line->text).image) << line->text;
    for (ButtonSprite* b : buttons()) {
        EXPECT_EQ(cmds[at++].image, b->image);
        if (!b->caption.text.empty()) ++at;  // its caption over it
    }
    // The solved board holds every digit nine times: each pad key has its check.
    for (const Sprite& check : screen.padChecks) EXPECT_EQ(cmds[at++].image, check.image);
    EXPECT_EQ(cmds[at++].image, screen.boardView()->gridSprite().image);
    // The dialog's dimmer comes after everything of the screen.
    bool dimmerSeen = false;
    for (std::size_t i = at; i < cmds.size(); ++i)
        if (cmds[i].kind == (kRect | kAlpha)) dimmerSeen = true;
    EXPECT_TRUE(dimmerSeen);
}

// ---------------------------------------------------------------- kept games

namespace {

// The roster as it was before a test that brings in more players.
class RosterSnapshot {
public:
    RosterSnapshot() : saved(playerRoster()) {}
    ~RosterSnapshot() {
        playerGames().dropAll();
        playerRoster() = saved;
    }

private:
    PlayerRoster saved;
};

void becomePlayer(int slot, const char* name) {
    playerRoster().select(slot);
    playerRoster().current().name = name;
}

}  // namespace

TEST_F(PlayScreenTest, EveryChangeToTheBoardIsKeptAtOnce) {
    pushScreen(&screen);
    newGameOn(topRowOnly());
    ASSERT_TRUE(playerGames().has(0));
    EXPECT_EQ(*playerGames().game(0), board().capture());
    typeAt(0, 1, 4);
    run(1500);
    typeAt(1, 1, 6);
    const SavedGame* kept = playerGames().game(0);
    ASSERT_NE(kept, nullptr);
    SavedGame now = board().capture();
    EXPECT_EQ(kept->cells, now.cells);
    EXPECT_EQ(kept->history, now.history);
    EXPECT_EQ(kept->cursor, now.cursor);
    EXPECT_EQ(kept->playTime, player().playTime);
    clickButton(screen.undoButton);
    EXPECT_EQ(playerGames().game(0)->history.undoable(), 1u);
    clickButton(screen.clearButton);
    EXPECT_EQ(playerGames().game(0)->history.undoable(), 2u);
    EXPECT_EQ(playerGames().game(0)->cells[9].digit, 0);
}

TEST_F(PlayScreenTest, EachPlayerComesBackToTheirOwnBoardAndClock) {
    RosterSnapshot snapshot;
    becomePlayer(0, "ann");
    pushScreen(&screen);
    newGameOn(topRowOnly());
    typeAt(0, 1, 4);
    run(3000);
    const std::uint32_t annTime = player().playTime;
    send(key(Key::Escape));

    becomePlayer(1, "bob");
    switchScreen(&screen);  // bob has no game: a new one
    EXPECT_EQ(player().playTime, 0u);
    EXPECT_EQ(board().cellAt(0, 1).shown(), 0);
    typeAt(0, 2, 5);
    run(1000);
    const std::uint32_t bobTime = player().playTime;
    send(key(Key::Escape));

    becomePlayer(0, "ann");
    switchScreen(&screen);
    EXPECT_EQ(board().cellAt(0, 1).shown(), 4);
    EXPECT_EQ(board().cellAt(0, 2).shown(), 0);
    EXPECT_EQ(screen.clock.timeMs, annTime);
    EXPECT_TRUE(screen.undoButton.isEnabled());
    run(500);
    send(key(Key::Escape));

    becomePlayer(1, "bob");
    switchScreen(&screen);
    EXPECT_EQ(board().cellAt(0, 2).shown(), 5);
    EXPECT_EQ(board().cellAt(0, 1).shown(), 0);
    EXPECT_EQ(screen.clock.timeMs, bobTime);
    // A solve here is bob's: ann's game stays as it was.
    EXPECT_EQ(playerGames().game(0)->cells[9].digit, 4);
    // Her clock ran only while she played (a resumed clock starts one frame ahead).
    EXPECT_GE(playerRoster().profile(0).playTime, annTime + 500);
    EXPECT_LE(playerRoster().profile(0).playTime, annTime + 500 + kDt);
}

TEST_F(PlayScreenTest, ASolvedGameIsNotKeptAndTheNextPuzzleIs) {
    pushScreen(&screen);
    solveWithClockAt(60000);
    ASSERT_NE(screen.solvedDialog(), nullptr);
    EXPECT_FALSE(playerGames().has(0));
    EXPECT_FALSE(player().inProgress);
    playerRoster().saveAll();
    EXPECT_FALSE(std::filesystem::exists(PlayerGames::filePath(0)));
    closeDialog();
    EXPECT_FALSE(playerGames().has(0));
    clickButton(screen.newPuzzleButton);
    ASSERT_TRUE(playerGames().has(0));
    EXPECT_EQ(*playerGames().game(0), board().capture());
}

// Saved between the last digit and the grading (a quit, say), the game is
// written as it was before that digit: a solved game is never kept.
TEST_F(PlayScreenTest, TheLastDigitOfASolveIsNotWrittenBeforeItIsGraded) {
    pushScreen(&screen);
    newGameOn(oneCellMissing());
    typeAt(0, 0, boardtest::solution(0, 0));  // solved, graded on the next tick
    playerRoster().saveAll();
    std::FILE* in = std::fopen(PlayerGames::filePath(0).c_str(), "rb");
    ASSERT_NE(in, nullptr);
    SavedGame onDisk;
    const GameFileStatus status = readSavedGame(in, onDisk);
    std::fclose(in);
    ASSERT_EQ(status, GameFileStatus::Ok);
    EXPECT_EQ(onDisk.cells[0].digit, 0);
}

TEST_F(PlayScreenTest, LeavingForTheMainMenuWritesTheGameFile) {
    pushScreen(&screen);
    newGameOn(topRowOnly());
    typeAt(0, 1, 4);
    run(2000);
    send(key(Key::Escape));
    std::FILE* in = std::fopen(PlayerGames::filePath(0).c_str(), "rb");
    ASSERT_NE(in, nullptr);
    SavedGame onDisk;
    const GameFileStatus status = readSavedGame(in, onDisk);
    std::fclose(in);
    ASSERT_EQ(status, GameFileStatus::Ok);
    EXPECT_EQ(onDisk, *playerGames().game(0));
    EXPECT_EQ(onDisk.playTime, player().playTime);
    EXPECT_EQ(onDisk.cells[9].digit, 4);
}

// A puzzle from the command line replaces the player's game on the next entry,
// is named "custom" with its technique, and its solve earns stars only.
TEST_F(PlayScreenTest, ACustomPuzzleIsPlayedAndEarnsStarsButNoRankOrHallOfFame) {
    const std::string rows = oneCellMissing();
    CustomPuzzle puzzle;
    std::string error;
    ASSERT_TRUE(readCustomPuzzle(rows, puzzle, error)) << error;
    newGameOn(topRowOnly());  // the player's own game, waiting under the custom one
    screen.offerCustomGame(customGame(puzzle), "Custom: Naked single");
    ASSERT_TRUE(screen.hasCustomOffer());
    screen.onPushed();
    musicCtl().clearJobs();
    EXPECT_FALSE(screen.hasCustomOffer());
    EXPECT_EQ(screen.difficultyLabel.text, "Custom: Naked single");
    for (int k = 0; k < 81; ++k)
        EXPECT_EQ(board().cellAt(k % 9, k / 9).shown(), rows[k] == '.' ? 0 : rows[k] - '0') << k;
    EXPECT_EQ(player().playTime, 0u);

    const std::string scores = testsupport::readFile(HighScoreTable::filePath());
    const std::string halls = testsupport::readFile(HallOfFame::filePath());
    const std::string statistics = testsupport::readFile(StatisticsFiles::filePath(playerRoster().currentIndex()));
    typeAt(0, 0, boardtest::solution(0, 0));
    EXPECT_TRUE(playerGames().isCustom(playerRoster().currentIndex()));  // kept as custom while played
    run(kDt);
    ASSERT_NE(screen.solvedDialog(), nullptr);
    EXPECT_EQ(screen.solvedDialog()->stars, 5);
    EXPECT_FALSE(screen.solvedDialog()->newRank);
    EXPECT_FALSE(screen.solvedDialog()->hallOfFame);
    EXPECT_EQ(player().bestRank[player().difficulty], 0);
    EXPECT_EQ(testsupport::readFile(HighScoreTable::filePath()), scores);
    EXPECT_EQ(testsupport::readFile(HallOfFame::filePath()), halls);
    // Nor does it count in the statistics, solved or not.
    EXPECT_EQ(testsupport::readFile(StatisticsFiles::filePath(playerRoster().currentIndex())), statistics);
    closeDialog();
    // The next game is dealt again and named by its difficulty.
    EXPECT_EQ(screen.difficultyLabel.text, difficultyName(player().difficulty));
}

// However a puzzle from the command line ends, the player's own game comes
// back with its moves and time, and its file never changes meanwhile.
TEST_F(PlayScreenTest, ACustomPuzzleNeverCostsThePlayersOwnGame) {
    CustomPuzzle puzzle;
    std::string error;
    ASSERT_TRUE(readCustomPuzzle(oneCellMissing(), puzzle, error)) << error;
    const struct {
        const char* end;
        std::function<void()> act;
    } cases[] = {
        {"solved", [this] {
             typeAt(0, 0, boardtest::solution(0, 0));
             run(kDt);
             ASSERT_NE(screen.solvedDialog(), nullptr);
             closeDialog();
             // The solved puzzle stays in view; New puzzle brings the player's own game back.
             ASSERT_TRUE(screen.isFinished());
             screen.askForNewPuzzle();
             EXPECT_FALSE(screen.isFinished());
             EXPECT_EQ(board().cellAt(0, 1).shown(), 4);
         }},
        {"new puzzle", [this] { screen.startNewGame(); }},
        {"change difficulty", [this] {
             pushScreen(&screen);
             screen.buttonClicked(screen.changeDifficultyButton);
             clearScreens();
             screen.onPushed();  // a difficulty chosen, back on the board
         }},
        {"saved while played", [] { playerRoster().saveAll(); }},
    };
    const int slot = playerRoster().currentIndex();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        newGameOn(topRowOnly());
        typeAt(0, 1, 4);
        run(2000);
        playerRoster().saveAll();
        const std::string kept = testsupport::readFile(PlayerGames::filePath(slot));
        ASSERT_FALSE(kept.empty());
        const std::uint32_t keptTime = player().playTime;
        const std::string counted = testsupport::readFile(StatisticsFiles::filePath(slot));

        screen.offerCustomGame(customGame(puzzle), "Custom: Naked single");
        screen.onPushed();
        run(1000);
        c.act();
        musicCtl().clearJobs();
        playerRoster().saveAll();
        EXPECT_EQ(testsupport::readFile(PlayerGames::filePath(slot)), kept);
        // Neither the custom game nor the dealt one under it counted again.
        EXPECT_EQ(testsupport::readFile(StatisticsFiles::filePath(slot)), counted);
        if (playerGames().isCustom(slot)) playerGames().drop(slot);  // the run ends here
        ASSERT_NE(playerGames().game(slot), nullptr);
        EXPECT_EQ(playerGames().game(slot)->cells[9].digit, 4);
        EXPECT_EQ(player().playTime, keptTime);
        playerGames().dropAll();
    }
}

// Paused by P or by the window, no time counts and the paused picture stands
// where the board was; P or a click on the picture goes on.
TEST_F(PlayScreenTest, PausedTheClockStandsAndTheBoardIsHidden) {
    newGameOn(topRowOnly());
    auto drawn = [this](const Image* image) {
        startFrame();
        screen.draw();
        for (const DisplayCmd& c : frameCommands())
            if (c.image == image) return true;
        return false;
    };
    const Image* grid = screen.boardView()->gridSprite().image;
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(screen.pausedPicture.image, nullptr);
    const Point middle = cellCentre(4, 4);
    click(screen, middle.x, middle.y);  // the cursor waits there
    run(1000);
    EXPECT_TRUE(drawn(grid));
    EXPECT_FALSE(drawn(screen.pausedPicture.image));

    send(key('p'));
    EXPECT_TRUE(screen.isPaused());
    const std::uint32_t clockAtPause = screen.clock.timeMs, timeAtPause = player().playTime;
    run(5000);
    EXPECT_EQ(screen.clock.timeMs, clockAtPause);
    EXPECT_EQ(player().playTime, timeAtPause);
    EXPECT_FALSE(drawn(grid));
    EXPECT_TRUE(drawn(screen.pausedPicture.image));
    send(key('5'));  // the hidden board takes no digits
    EXPECT_EQ(board().cellAt(4, 4).shown(), 0);

    send(key('p'));
    EXPECT_FALSE(screen.isPaused());
    run(500);
    EXPECT_EQ(player().playTime, timeAtPause + 500);
    EXPECT_TRUE(drawn(grid));

    // Away from the window: paused until it is back.
    screen.focusLost(nullptr);
    EXPECT_TRUE(screen.isPaused());
    EXPECT_FALSE(drawn(grid));
    run(700);
    screen.focusGained(nullptr);
    screen.deactivated(nullptr);
    EXPECT_FALSE(drawn(grid));
    run(700);
    screen.activated(nullptr);
    EXPECT_FALSE(screen.isPaused());
    EXPECT_TRUE(drawn(grid));
    EXPECT_EQ(player().playTime, timeAtPause + 500);
    musicCtl().clearJobs();

    // A click on the picture ends a pause too, and enters nothing.
    send(key('p'));
    click(screen, middle.x, middle.y);
    EXPECT_FALSE(screen.isPaused());
    send(key('5'));
    EXPECT_EQ(board().cellAt(4, 4).shown(), 5);
    EXPECT_EQ(board().undoCount(), 1u);
    // A new puzzle is never dealt paused.
    send(key('p'));
    screen.startNewGame();
    EXPECT_FALSE(screen.isPaused());
}

// Tab walks the buttons in the order they stand on screen, top to bottom
// and left to right (Redo is skipped while off), Return presses the focused
// one; a key for the board takes the focus away again, so Space switches the
// pencil mode as before.
TEST_F(PlayScreenTest, TabAndReturnPressTheButtonsAndBoardKeysTakeTheFocusBack) {
    newGameOn(topRowOnly());
    typeAt(4, 4, 5);
    const ButtonSprite& pad1 = screen.controls[kPadFirst];
    const ButtonSprite& pad2 = screen.controls[kPadFirst + 1];
    send(key(Key::Tab));
    EXPECT_EQ(pad1.state, ButtonState::Over);
    send(key(Key::Tab));
    EXPECT_EQ(pad2.state, ButtonState::Over);
    EXPECT_EQ(pad1.state, ButtonState::Up);
    send(key(Key::Return));  // the pad's 2 into the cursor's cell
    EXPECT_EQ(board().cellAt(4, 4).shown(), 2);
    // The arrows stay with the board's cursor.
    send(key(Key::Right));
    ASSERT_EQ(board().cursor(), 4 * 9 + 5);
    EXPECT_EQ(pad2.state, ButtonState::Up);
    send(key(Key::Space));  // no focus: the pencil mode
    EXPECT_TRUE(board().pencilCursor());
    run(kDt);  // Undo comes on with the history

    std::vector<ButtonSprite*> onScreen = buttons();
    std::stable_sort(onScreen.begin(), onScreen.end(),
                     [](const ButtonSprite* a, const ButtonSprite* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
    onScreen.erase(std::find(onScreen.begin(), onScreen.end(), &screen.redoButton));
    for (const ButtonSprite* expected : onScreen) {
        send(key(Key::Tab));
        for (const ButtonSprite* b : buttons())
            EXPECT_EQ(b->state == ButtonState::Over, b == expected) << "button at " << b->x << "," << b->y;
    }
}

// ---------------------------------------------------------------- Hints

namespace {

// From the hint table: the first step places a 2 in row 1, column 5 ...
const char* const kHiddenSingleRows =
    ".917.8.43.24.5..87..39.....35.2....64..685..99....1.52.....62..26..1.53.14.5.276.";
// ... and here it removes the 4 from row 9, column 3 (locked candidates in box 9).
const char* const kLockedRows =
    "521369847387451692.9.728135..28..3...58913.2...3..2..8879234561.1..9728323.18..7.";

class PlayScreenHintTest : public PlayScreenTest {
protected:
    void hint() { send(key('h')); }
    void undoKey() {
        InputEvent e = key('z');
        e.mods = Mod::Ctrl;
        send(e);
    }
    CellView::Light light(int column, int row) { return screen.boardView()->cellView(column, row).light(); }
    const SavedGame* kept() { return playerGames().game(playerRoster().currentIndex()); }
};

}  // namespace

TEST_F(PlayScreenHintTest, FourPressesNameProveShowAndPlaceTheDigitForOneMinute) {
    newGameOn(kHiddenSingleRows);
    run(2000);
    const std::uint32_t before = player().playTime;
    hint();
    // The minute is on the clock at once, and counted once.
    EXPECT_EQ(player().playTime, before + PlayScreen::kHintCostMs);
    EXPECT_EQ(screen.clock.timeMs, before + PlayScreen::kHintCostMs);
    EXPECT_EQ(screen.clock.text, formatClock(before + PlayScreen::kHintCostMs));
    EXPECT_EQ(board().hintsUsed(), 1u);
    EXPECT_EQ(screen.hintWords(), "Look at row 1: one cell can hold a 2.");
    // Row 1 is lit as the words name it.
    for (int column = 0; column < 9; ++column) EXPECT_EQ(light(column, 0), CellView::Light::Area) << column;
    EXPECT_EQ(light(4, 1), CellView::Light::None);
    hint();
    EXPECT_EQ(screen.hintWords(),
              "The other empty cells of row 1 each see a 2 in their column or box, so only row 1, column 5 can hold it.");
    // Too long for one line: the rest stands on the next.
    EXPECT_EQ(screen.hintText.text + " " + screen.hintMore[0].text, screen.hintWords());
    EXPECT_GT(screen.hintMore[0].y, screen.hintText.y);
    for (int cell : screen.hint().hint().step.proof) EXPECT_EQ(light(cell % 9, cell / 9), CellView::Light::Proof) << cell;
    hint();
    EXPECT_EQ(screen.hintWords(), "So the 2 goes in row 1, column 5. This is called a hidden single.");
    EXPECT_EQ(light(4, 0), CellView::Light::Target);
    EXPECT_EQ(board().cellAt(4, 0).shown(), 0);
    hint();
    EXPECT_EQ(board().cellAt(4, 0).shown(), 2);
    EXPECT_FALSE((board().cellAt(4, 0).given > 0));
    EXPECT_TRUE(screen.hintWords().empty());
    EXPECT_EQ(light(4, 0), CellView::Light::SameDigit);  // the cursor's lights are back
    EXPECT_EQ(board().hintsUsed(), 1u);
    EXPECT_EQ(player().playTime, before + PlayScreen::kHintCostMs);
    ASSERT_NE(kept(), nullptr);
    EXPECT_EQ(kept()->cells[4].digit, 2);
    // The placement is the player's entry: undo takes it back.
    undoKey();
    EXPECT_EQ(board().cellAt(4, 0).shown(), 0);
}

TEST_F(PlayScreenHintTest, AWrongDigitIsNamedFirstAndTheNextPressTakesItAway) {
    newGameOn(kHiddenSingleRows);
    typeAt(4, 0, 8);  // the solution has a 2 there
    hint();
    EXPECT_EQ(screen.hintWords(), "The 8 in row 1, column 5 is wrong: press H again to take it out.");
    EXPECT_EQ(light(4, 0), CellView::Light::Wrong);
    EXPECT_EQ(board().hintsUsed(), 1u);
    hint();
    EXPECT_EQ(board().cellAt(4, 0).shown(), 0);
    // The cell shows the 8 going, under words that say what went.
    EXPECT_EQ(screen.hintWords(), "Removed the 8 in row 1, column 5. Undo puts it back.");
    EXPECT_EQ(light(4, 0), CellView::Light::Wrong);
    EXPECT_TRUE(screen.boardView()->hintCandidates().hasGhost());
    EXPECT_EQ(screen.boardView()->restTime(), 0u);
    run(HintCandidates::kGoingMs + kDt);
    // One move: undo puts the 8 back and the hint is over.
    undoKey();
    EXPECT_EQ(board().cellAt(4, 0).shown(), 8);
    EXPECT_TRUE(screen.hintWords().empty());
    EXPECT_FALSE(screen.boardView()->hintCandidates().hasGhost());
    EXPECT_EQ(board().hintsUsed(), 1u);
}

TEST_F(PlayScreenHintTest, AnyChangeToTheBoardDropsTheHintInProgress) {
    newGameOn(kHiddenSingleRows);
    hint();
    hint();
    const std::uint32_t charged = player().playTime;
    // The cursor moving is no change; a pencil mark is.
    const Point p = cellCentre(8, 8);
    click(screen, p.x, p.y);
    EXPECT_FALSE(screen.hintWords().empty());
    send(key(Key::Space));
    send(key('3'));
    EXPECT_TRUE(screen.hintWords().empty());
    for (int cell : {0, 13, 80}) EXPECT_NE(light(cell % 9, cell / 9), CellView::Light::Proof);
    // The next press is a new hint, with its own minute.
    hint();
    EXPECT_EQ(board().hintsUsed(), 2u);
    EXPECT_EQ(player().playTime, charged + PlayScreen::kHintCostMs);
    EXPECT_EQ(screen.hintWords(), "Look at row 1: one cell can hold a 2.");
}

TEST_F(PlayScreenHintTest, MadeEliminationsLeaveTheMarksAndTheNextHintMovesOn) {
    newGameOn(kLockedRows);
    board().select(screen.boardView()->cellUnder(cellCentre(2, 8).x, cellCentre(2, 8).y), true);
    screen.boardView()->follow(board());
    send(key('4'));
    send(key('6'));
    for (int i = 0; i < 3; ++i) hint();
    EXPECT_EQ(screen.hintWords(), "So remove the 4 from row 9, column 3. This is called locked candidates.");
    EXPECT_EQ(screen.boardView()->cellView(2, 8).markLight(4), boardImages().removedMarkLight);
    hint();
    EXPECT_EQ(board().cellAt(2, 8).markValues(), std::vector<int>{6});
    EXPECT_EQ(board().ruledOut()[74], 0x08);
    ASSERT_NE(kept(), nullptr);
    EXPECT_EQ(kept()->ruledOut[74], 0x08);
    hint();
    EXPECT_EQ(board().hintsUsed(), 2u);
}

// On a board without marks the hint draws the candidates it speaks of,
// faintly; the fourth press shows the removed one going, and M keeps the
// rest as the player's own marks, in one move undo takes back.
TEST_F(PlayScreenHintTest, AnEliminationDrawsItsCandidatesWhereThePlayerHasNone) {
    newGameOn(kLockedRows);
    const HintCandidates& drawn = screen.boardView()->hintCandidates();
    hint();
    EXPECT_EQ(screen.hintWords(), "Look at the 4s of box 9.");
    for (int cell : {74, 78, 80}) EXPECT_EQ(drawn.digitsAt(cell), std::vector<int>{4}) << cell;
    EXPECT_EQ(drawn.alphaOf(78, 4), HintCandidates::kFaintAlpha);
    EXPECT_TRUE(drawn.digitsAt(0).empty());
    EXPECT_EQ(light(8, 8), CellView::Light::Area);
    EXPECT_EQ(drawn.ringCount(), 0);
    hint();
    hint();
    EXPECT_EQ(drawn.ringCount(), 1);  // the 4 it removes
    hint();
    EXPECT_EQ(screen.hintWords(), "Removed the 4 from row 9, column 3. Press M to keep the faint marks.");
    EXPECT_EQ(drawn.digitsAt(74), std::vector<int>{4});  // still there, going
    run(HintCandidates::kGoingMs / 2);
    const std::uint8_t half = drawn.alphaOf(74, 4);
    EXPECT_GT(half, 0);
    EXPECT_LT(half, HintCandidates::kFaintAlpha);
    run(HintCandidates::kGoingMs);
    EXPECT_EQ(drawn.alphaOf(74, 4), 0);
    EXPECT_EQ(drawn.alphaOf(78, 4), HintCandidates::kFaintAlpha);
    send(key('m'));
    EXPECT_EQ(board().cellAt(6, 8).markValues(), std::vector<int>{4});
    EXPECT_EQ(board().cellAt(8, 8).markValues(), std::vector<int>{4});
    EXPECT_TRUE(board().cellAt(2, 8).markValues().empty());
    EXPECT_TRUE(board().cellAt(0, 2).markValues().empty());  // not the whole board
    EXPECT_TRUE(screen.hintWords().empty());
    EXPECT_TRUE(drawn.digitsAt(78).empty());
    undoKey();
    EXPECT_TRUE(board().cellAt(6, 8).markValues().empty());
}

// Without M the drawn candidates go with the hint; M then fills the board as ever.
TEST_F(PlayScreenHintTest, TheDrawnCandidatesGoWithTheHint) {
    newGameOn(kLockedRows);
    for (int i = 0; i < 4; ++i) hint();
    const Point p = cellCentre(0, 2);
    click(screen, p.x, p.y);
    send(key('4'));
    EXPECT_TRUE(screen.boardView()->hintCandidates().digitsAt(78).empty());
    send(key('m'));
    EXPECT_FALSE(board().cellAt(1, 3).markValues().empty());
}

TEST_F(PlayScreenHintTest, TheHintsUsedAndRuledOutStayWithTheKeptGame) {
    newGameOn(kLockedRows);
    for (int i = 0; i < 5; ++i) hint();
    ASSERT_NE(kept(), nullptr);
    const SavedGame game = *kept();
    EXPECT_EQ(game.hintsUsed, 2u);
    EXPECT_EQ(game.playTime, player().playTime);
    screen.startNewGame();
    EXPECT_EQ(board().hintsUsed(), 0u);
    screen.resumeGame(game);
    EXPECT_EQ(board().hintsUsed(), 2u);
    EXPECT_EQ(board().ruledOut()[74], 0x08);
    // The hint shown before is gone with the board it was on.
    EXPECT_TRUE(screen.hintWords().empty());
}

TEST_F(PlayScreenHintTest, TheCelebrationSaysHowManyHintsWereUsed) {
    newGameOn(oneCellMissing());
    for (int i = 0; i < 4; ++i) hint();
    EXPECT_EQ(board().cellAt(0, 0).shown(), boardtest::solution(0, 0));
    run(kDt);
    ASSERT_NE(screen.solvedDialog(), nullptr);
    EXPECT_EQ(screen.solvedDialog()->hintsLine.text, "Solved with 1 hint");
    // Solved without hints, the line says nothing.
    closeDialog();
    solveWithClockAt(1000);
    ASSERT_NE(screen.solvedDialog(), nullptr);
    EXPECT_TRUE(screen.solvedDialog()->hintsLine.text.empty());
}

TEST_F(PlayScreenHintTest, NoHintWhilePaused) {
    newGameOn(kHiddenSingleRows);
    send(key('p'));
    hint();
    EXPECT_EQ(board().hintsUsed(), 0u);
    EXPECT_TRUE(screen.hintWords().empty());
}

// ---------------------------------------------------------------- The column's buttons

namespace {

// A board's digits and marks, to compare two games cell by cell.
std::string cellsOf(const SudokuRules& b) {
    std::string out;
    for (int k = 0; k < 81; ++k) {
        out += char('0' + b.cell(k).shown());
        for (int m : b.cell(k).markValues()) out += char('a' + m - 1);
        out += ' ';
    }
    return out;
}

}  // namespace

// The pad enters into the cursor's cell: a digit, or in pencil mode a mark;
// Erase takes the entry out; every entry is a move, kept for the player.
TEST_F(PlayScreenTest, ThePadEntersDigitsAndMarksIntoTheCursorsCell) {
    const struct {
        const char* name;
        std::vector<int> presses;  // PlayControlIndex, in order
        int digit;
        std::vector<int> marks;
    } cases[] = {
        {"a digit", {kPadFirst + 3}, 4, {}},
        {"a digit over another", {kPadFirst + 3, kPadFirst + 6}, 7, {}},
        {"a digit erased", {kPadFirst + 3, kPadErase}, 0, {}},
        {"marks in pencil mode", {kPencilToggle, kPadFirst + 3, kPadFirst + 6}, 0, {4, 7}},
        {"a mark taken away again", {kPencilToggle, kPadFirst + 3, kPadFirst + 6, kPadFirst + 3}, 0, {7}},
        {"the marks erased", {kPencilToggle, kPadFirst + 3, kPadFirst + 6, kPadErase}, 0, {}},
        {"pencil mode off again", {kPencilToggle, kPencilToggle, kPadFirst + 1}, 2, {}},
    };
    for (const auto& c : cases) {
        newGameOn(topRowOnly());
        const Point cell = cellCentre(2, 3);
        click(screen, cell.x, cell.y);
        for (int k : c.presses) clickButton(screen.controls[k]);
        EXPECT_EQ(board().cursor(), 3 * 9 + 2) << c.name << ": the pad leaves the cursor where it is";
        EXPECT_EQ(board().cellAt(2, 3).shown(), c.digit) << c.name;
        EXPECT_EQ(board().cellAt(2, 3).markValues(), c.marks) << c.name;
        const SavedGame* kept = playerGames().game(playerRoster().currentIndex());
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->cells[3 * 9 + 2].digit, c.digit) << c.name;
    }
}

// The toggle shows the mode the board is in, however it was switched.
TEST_F(PlayScreenTest, ThePencilToggleIsLitInPencilMode) {
    newGameOn(topRowOnly());
    const Point cell = cellCentre(2, 3);
    click(screen, cell.x, cell.y);
    const Image* plain = screen.pencilButton.image;
    clickButton(screen.pencilButton);
    ASSERT_TRUE(board().pencilCursor());
    EXPECT_NE(screen.pencilButton.image, plain);
    EXPECT_EQ(screen.pencilButton.image->path, buttonPicturePath(kPencilOnStem, screen.pencilButton.state));
    send(key(Key::Space));
    ASSERT_FALSE(board().pencilCursor());
    EXPECT_EQ(screen.pencilButton.image->path,
              buttonPicturePath(playControls()[kPencilToggle].stem, screen.pencilButton.state));
    send(inputtest::press(cell.x, cell.y, Button::Right));  // a right click: a pencil cursor
    EXPECT_EQ(screen.pencilButton.image->path, buttonPicturePath(kPencilOnStem, screen.pencilButton.state));
}

// A pad key has its check while its digit stands nine times on the board,
// givens and the player's alike, and loses it when one is taken away.
TEST_F(PlayScreenTest, ThePadChecksTheDigitsThatAreComplete) {
    const int missing = boardtest::solution(0, 0);
    const int wrong = missing % 9 + 1;
    auto allBut = [](std::vector<int> left) {
        std::vector<int> out;
        for (int d = 1; d <= 9; ++d)
            if (std::find(left.begin(), left.end(), d) == left.end()) out.push_back(d);
        return out;
    };
    const struct {
        const char* name;
        std::string rows;
        int typed;  // into the top-left cell, 0 for none
        std::vector<int> complete;
    } cases[] = {
        {"only the top row", topRowOnly(), 0, {}},
        {"all but one cell", oneCellMissing(), 0, allBut({missing})},
        {"a wrong digit in the last cell: ten of it", oneCellMissing(), wrong, allBut({missing, wrong})},
    };
    for (const auto& c : cases) {
        newGameOn(c.rows);
        if (c.typed) typeAt(0, 0, c.typed);
        std::vector<int> checked;
        for (int d = 1; d <= 9; ++d)
            if (screen.padCheckShown[d - 1]) checked.push_back(d);
        EXPECT_EQ(checked, c.complete) << c.name;
    }
}

// Each button that stands for a key does on the board what the key does.
TEST_F(PlayScreenTest, EachButtonDoesWhatItsKeyDoes) {
    const struct {
        const char* name;
        int control;
        int sym;
        unsigned mods;
    } cases[] = {
        {"pad 5", kPadFirst + 4, '5', 0u},        {"erase", kPadErase, Key::Delete, 0u},
        {"pencil", kPencilToggle, Key::Space, 0u}, {"undo", kUndoControl, 'z', unsigned(Mod::Ctrl)},
        {"redo", kRedoControl, 'y', unsigned(Mod::Ctrl)}, {"marks", kMarksControl, 'm', 0u},
        {"hint", kHintControl, 'h', 0u},           {"pause", kPauseControl, 'p', 0u},
    };
    struct Outcome {
        std::string cells;
        bool pencil, paused;
        std::uint32_t hints;
        std::string hintText;
    };
    auto play = [&](const std::function<void()>& act) {
        newGameOn(topRowOnly());
        typeAt(0, 1, 4);
        typeAt(1, 1, 7);
        InputEvent undo = key('z');
        undo.mods = Mod::Ctrl;
        send(undo);  // something to redo
        const Point cell = cellCentre(0, 1);
        click(screen, cell.x, cell.y);
        run(kDt);
        act();
        return Outcome{cellsOf(board()), board().pencilCursor(), screen.isPaused(), board().hintsUsed(),
                       screen.hintText.text};
    };
    for (const auto& c : cases) {
        const Outcome byKey = play([&] {
            InputEvent e = key(c.sym);
            e.mods = c.mods;
            send(e);
        });
        const Outcome byButton = play([&] { clickButton(screen.controls[c.control]); });
        EXPECT_EQ(byButton.cells, byKey.cells) << c.name;
        EXPECT_EQ(byButton.pencil, byKey.pencil) << c.name;
        EXPECT_EQ(byButton.paused, byKey.paused) << c.name;
        EXPECT_EQ(byButton.hints, byKey.hints) << c.name;
        EXPECT_EQ(byButton.hintText, byKey.hintText) << c.name;
    }
}
