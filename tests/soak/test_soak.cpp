// SPDX-License-Identifier: GPL-3.0-or-later
// The long soak: a thousand games played through the real screens with the
// real pictures, the real compositor and hand-made events, from the splash
// through the title, the main menu, the difficulty selection and the
// how-to-play page to the play screen, solving puzzle after puzzle. After a
// warm-up the small-block pool must take nothing more from the heap and the
// resident memory must stay within a small bound.
//
// The pool keeps its high-water mark, and particle lifetimes are random, so
// the warm-up is played harder than the rest: two cells typed per frame
// (twice the sparkles at once) and now and then every mark and three wrong
// digits in every open cell (more undo entries, marks and draw commands than
// any later game can reach). Any growth after it is a leak, not a new peak.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/main_loop.h"
#include "app/program.h"
#include "audio/sound_table.h"
#include "core/tde.h"
#include "memory/small_block_pool.h"
#include "particles/particle_images.h"
#include "playerdata/player_roster.h"
#include "sudoku/grid.h"
#include "sudoku/solver.h"
#include "render/display_list.h"
#include "render/text_style.h"
#include "render/image_cache.h"
#include "render/screen_map.h"
#include "render/video_mode.h"
#include "screens/choose_game_screen.h"
#include "screens/choose_player_screen.h"
#include "screens/enter_name_dialog.h"
#include "screens/high_scores_screen.h"
#include "screens/how_to_play_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/new_player_screen.h"
#include "screens/play_screen.h"
#include "screens/screen_stack.h"
#include "screens/splash_screen.h"
#include "screens/title_screen.h"
#include "screens/won_dlg.h"
#include "sprites/pointer_sprite.h"
#include "sudoku/sudoku_rules.h"

namespace {

constexpr int kGames = 1000;
// SOAK_GAMES=N plays N games instead (the normal build's short soak, or
// fewer while debugging).
const int kGamesRun = std::getenv("SOAK_GAMES") ? std::atoi(std::getenv("SOAK_GAMES")) : kGames;
// The first hundred games warm up; a shorter run warms up for half its games
// so that the other half is still checked.
const int kWarmUpGames = std::min(100, kGamesRun / 2);
constexpr long kRssSlackKiB = 2048;
// AddressSanitizer holds freed memory back in its quarantine, so the resident
// size grows by design; the pool is still checked. (g++ says so with
// __SANITIZE_ADDRESS__, clang through __has_feature.)
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCheckResident = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCheckResident = false;
#else
constexpr bool kCheckResident = true;
#endif
#else
constexpr bool kCheckResident = true;
#endif
constexpr std::uint32_t kStep = 10;        // the main loop's update step
constexpr std::uint32_t kTypingStep = 40;  // one frame after each cell typed
constexpr std::uint32_t kDialogStep = 50;  // frames while the celebration runs
constexpr int kFrameLimit = 2000;          // frames any one wait may take

// VmRSS of this process in KiB, 0 when unreadable.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

std::uint32_t gNow = 1000;  // the simulated clock, also the difficulty screen's

// Plays the game as a person would, one hand-made event at a time, with
// the main loop's update and frame between them.
class Player {
public:
    // One pass of the main loop: update, then a frame through the compositor.
    void frame(std::uint32_t dt = kStep) {
        gNow += dt;
        updateAll(gNow, dt);
        drawFrame();
        ++frames;
    }
    // Frames until `done` holds; false when it never does.
    template <typename Done>
    bool runUntil(Done done, std::uint32_t dt = kStep) {
        for (int i = 0; i < kFrameLimit; ++i) {
            if (done()) return true;
            frame(dt);
        }
        return done();
    }
    bool runUntilTop(TDE* screen) {
        return runUntil([screen] { return topScreen() == screen; });
    }

    void send(const InputEvent& e) {
        if (TDE* top = topScreen()) top->handleEvent(e);
    }
    void moveTo(int x, int y) {
        InputEvent e = pointerMovedEvent(x, y);
        e.dx = x - mouseX;
        e.dy = y - mouseY;
        mouseX = x;
        mouseY = y;
        send(e);
    }
    void click(int x, int y, int button = Button::Left) {
        moveTo(x, y);
        send(buttonEvent(EventKind::ButtonDown, x, y, button));
        send(buttonEvent(EventKind::ButtonUp, x, y, button));
    }
    void press(int key) {
        send(keyDownEvent(key));
        send(keyUpEvent(key));
    }
    // A click in the middle of a button's picture, then a frame.
    void clickButton(const ButtonSprite& b) {
        int w = 20, h = 20;
        for (const Image* image : b.images)
            if (image && image->isLoaded()) {
                w = image->width();
                h = image->height();
                break;
            }
        click(b.x + w / 2, b.y + h / 2);
        frame();
    }
    void clickCell(int column, int row, int button = Button::Left) {
        click(29 + 72 * column + 35, 60 + 72 * row + 35, button);
    }

    long frames = 0;

private:
    int mouseX = 0, mouseY = 0;
};

// The solution of the board's givens, row-major as the solver has it.
bool solveBoard(const SudokuRules& board, sudoku::Grid& solution) {
    sudoku::Grid givens{};
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) givens[r * 9 + c] = board.cellAt(c, r).given;
    return sudoku::countSolutions(givens, 2, &solution) == 1;
}

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 1024);  // silence is fine too
        VideoMode request;
        request.width = 1024;
        request.height = 768;
        request.depth = 32;  // the dummy driver's own default is a palette
        request.fullScreen = false;
        ASSERT_TRUE(setVideoMode(request, currentVideoMode()));
        SDL_Surface* screen = SDL_GetVideoSurface();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->w, 1024);
        ASSERT_EQ(screen->h, 768);
        ASSERT_EQ(screen->format->BitsPerPixel, 32);
        screenMap().setPhysicalSize(screen->w, screen->h);
        std::srand(1000);
        PlayerRoster& roster = playerRoster();
        roster.select(0);
        roster.current().resetToDefaults();
        roster.current().name = "Soak";
        roster.current().isEmpty = false;
        highScoresScreen().loadScores();
        registerResources();
        displayList().init(screen->w, screen->h, 8);
        chooseGameScreen().ticks = [] { return gNow; };
    }
    void TearDown() override {
        clearScreens();
        imageCache().unloadAll();
        Mix_CloseAudio();
        SDL_Quit();
    }

    PlayerProfile& profile() { return playerRoster().current(); }
    SudokuRules* board() { return playScreen().currentBoard(); }
    bool onPlayScreen() { return topScreen() == &playScreen() && board(); }

    // From the splash, through the title's loading, to the main menu.
    void startUp() {
        pushScreen(&splashScreen());
        ASSERT_TRUE(p.runUntil([] { return topScreen() == &titleScreen() && titleScreen().loadingFinished(); }));
        p.frame();
        p.click(512, 384);
        ASSERT_TRUE(p.runUntilTop(&mainMenuScreen()));
    }

    // From whichever menu is on top to the play screen, choosing `difficulty`
    // where the difficulty selection shows.
    void goToPlay(int difficulty) {
        for (int step = 0; step < 8 && !onPlayScreen(); ++step) {
            TDE* top = topScreen();
            if (top == &mainMenuScreen()) {
                // The pointer comes from elsewhere: Play, lit since the last
                // visit, drops its frozen spray, then sprays while hovered.
                p.moveTo(700, 60);
                p.frame();
                const ButtonSprite& play = mainMenuScreen().play;
                p.moveTo(play.x + 200, play.y + 48);
                for (int i = 0; i < 5; ++i) p.frame();
                p.clickButton(play);
            } else if (top == &chooseGameScreen()) {
                ChooseGameScreen& s = chooseGameScreen();
                p.click(s.difficultyButton[difficulty].x + 80, s.difficultyButton[difficulty].y + 60);
                p.frame();
                if (topScreen() == &s) p.clickButton(s.continueButton);
            } else if (top == &howToPlayScreen()) {
                p.clickButton(howToPlayScreen().leaveButton);
            } else {
                p.frame();
                continue;
            }
            p.runUntil([] { return topScreen() == &mainMenuScreen() || topScreen() == &chooseGameScreen() ||
                                   topScreen() == &howToPlayScreen() || topScreen() == &playScreen(); });
        }
        ASSERT_TRUE(onPlayScreen());
        p.frame();
    }

    // Leaves the game for the main menu (button or Escape) and comes back:
    // Play resumes the game in progress.
    void roundTripThroughMainMenu(bool escape) {
        const SavedGame before = board()->capture();
        if (escape)
            p.press(Key::Escape);
        else
            p.clickButton(playScreen().mainMenuButton);
        ASSERT_TRUE(p.runUntilTop(&mainMenuScreen()));
        p.frame();
        ASSERT_NO_FATAL_FAILURE(goToPlay(profile().difficulty));
        SavedGame after = board()->capture();
        after.playTime = before.playTime;  // the clock runs on as the screen comes back
        ASSERT_TRUE(after == before) << "the game in progress was not resumed";
    }

    // Change Difficulty, then a new difficulty and Continue.
    void roundTripThroughDifficulty(int difficulty) {
        p.clickButton(playScreen().changeDifficultyButton);
        ASSERT_TRUE(p.runUntilTop(&chooseGameScreen()));
        p.frame();
        ASSERT_NO_FATAL_FAILURE(goToPlay(difficulty));
        ASSERT_EQ(profile().difficulty, difficulty);
    }

    void typeCell(int c, int r, int digit) {
        p.clickCell(c, r);
        p.press('0' + digit);
        if (!hurry || ++typed % 2 == 0) p.frame(kTypingStep);
    }

    // Every mark 1..9 in every open cell, then three wrong digits over them,
    // one cell per frame.
    void scribbleEverywhere(const int (*open)[2], int openCount, const sudoku::Grid& solution) {
        for (int i = 0; i < openCount; ++i) {
            const int c = open[i][0], r = open[i][1];
            p.clickCell(c, r, Button::Right);
            for (int d = 1; d <= 9; ++d) p.press('0' + d);
            p.frame(kTypingStep);
            p.clickCell(c, r);
            for (int k = 0; k < 3; ++k) p.press('0' + (solution[r * 9 + c] + k) % 9 + 1);
            p.frame(kTypingStep);
        }
    }

    // Some pencil work on an open cell: marks in pencil mode (Space and the
    // right button), one erased, then the digit over them.
    void pencilCell(int c, int r, int digit) {
        p.clickCell(c, r, Button::Right);
        p.press('0' + (digit % 9) + 1);
        p.press('0' + ((digit + 3) % 9) + 1);
        p.press(Key::Backspace);
        p.frame(kTypingStep);
        p.clickCell(c, r);
        p.press(Key::Space);
        p.press('0' + ((digit + 5) % 9) + 1);
        p.press(Key::Space);
        p.press('0' + digit);
        p.frame(kTypingStep);
    }

    // A wrong digit taken back with Undo, then the right one.
    void wrongThenUndo(int c, int r, int digit) {
        typeCell(c, r, digit % 9 + 1);
        p.clickButton(playScreen().undoButton);
        typeCell(c, r, digit);
    }

    // Plays game `g` to the end, closes the celebration with Return and
    // deals the next puzzle with New puzzle.
    void playGame(int g) {
        ASSERT_TRUE(onPlayScreen());
        sudoku::Grid solution;
        ASSERT_TRUE(solveBoard(*board(), solution)) << "game " << g;
        int open[81][2];
        int openCount = 0;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (board()->cellAt(c, r).given == 0) {
                    open[openCount][0] = c;
                    open[openCount][1] = r;
                    ++openCount;
                }
        ASSERT_GT(openCount, 0);
        if (g % 10 == 5 && g < kWarmUpGames) scribbleEverywhere(open, openCount, solution);
        const bool clearHalfway = g % 11 == 6;
        for (int pass = 0; pass < (clearHalfway ? 2 : 1); ++pass) {
            for (int i = 0; i < openCount; ++i) {
                const int c = open[i][0], r = open[i][1];
                const int digit = solution[r * 9 + c];
                if (pass == 0 && clearHalfway && i == openCount / 2) {
                    p.clickButton(playScreen().clearButton);
                    break;
                }
                if (i == 3 && g % 25 == 10) {
                    ASSERT_NO_FATAL_FAILURE(roundTripThroughMainMenu(g % 50 == 10));
                }
                if (i % 9 == 4 && g % 3 == 1)
                    pencilCell(c, r, digit);
                else if (i % 8 == 2 && g % 4 == 2)
                    wrongThenUndo(c, r, digit);
                else
                    typeCell(c, r, digit);
                if (i % 10 == 7 && g % 5 == 0) p.press(Key::Right);
            }
        }
        ASSERT_TRUE(p.runUntil(
            [] {
                const WonDlg* d = playScreen().solvedDialog();
                return d && d->isOpen && d->stage == 4;
            },
            kDialogStep))
            << "game " << g << " never showed the last stage of the solved dialog";
        p.frame(kDialogStep);
        p.press(Key::Return);
        p.frame();
        ASSERT_EQ(playScreen().solvedDialog(), nullptr) << "game " << g;
        ASSERT_TRUE(onPlayScreen());
        // The solved board stays until New puzzle deals the next one.
        ASSERT_TRUE(playScreen().isFinished()) << "game " << g;
        p.clickButton(playScreen().newPuzzleButton);
        p.frame();
        ASSERT_FALSE(playScreen().isFinished()) << "game " << g;
    }

    Player p;
    bool hurry = false;  // two cells per frame
    int typed = 0;
};

TEST_F(SoakTest, ThousandGamesThroughTheRealScreensKeepMemorySteady) {
    const auto started = std::chrono::steady_clock::now();
    auto elapsed = [started] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(goToPlay(0));

    std::size_t warmBlocks = 0;
    long warmRss = 0, peakRss = 0;
    for (int g = 0; g < kGamesRun; ++g) {
        hurry = g < kWarmUpGames;
        ASSERT_NO_FATAL_FAILURE(playGame(g)) << "game " << g;
        if (g % 25 == 20) {
            ASSERT_NO_FATAL_FAILURE(roundTripThroughDifficulty((g / 25) % kDifficultyCount));
        }
        if ((g + 1) % 100 == 0)
            std::fprintf(stderr, "soak: %d games, %.1f s, pool heap blocks %zu, VmRSS %ld KiB\n", g + 1, elapsed(),
                         smallBlockPool().heapBlocks(), residentKiB());
        if (g + 1 == kWarmUpGames) {
            warmBlocks = smallBlockPool().heapBlocks();
            warmRss = peakRss = residentKiB();
        } else if (g + 1 > kWarmUpGames) {
            const long rss = residentKiB();
            if (rss > peakRss) peakRss = rss;
            ASSERT_EQ(smallBlockPool().heapBlocks(), warmBlocks) << "the pool grew in game " << g;
            if (kCheckResident) {
                ASSERT_LE(rss, warmRss + kRssSlackKiB) << "resident memory grew by game " << g;
            }
        }
    }
    const double seconds = elapsed();
    std::printf("soak: %d games, %ld frames in %.1f s; pool heap blocks %zu after %d games, %zu at the end; "
                "VmRSS %ld KiB after warm-up, peak %ld KiB, %ld KiB at the end\n",
                kGamesRun, p.frames, seconds, warmBlocks, kWarmUpGames, smallBlockPool().heapBlocks(), warmRss,
                peakRss, residentKiB());
    RecordProperty("pool_heap_blocks", static_cast<int>(smallBlockPool().heapBlocks()));
    RecordProperty("rss_growth_kib", static_cast<int>(peakRss - warmRss));
}

}  // namespace
