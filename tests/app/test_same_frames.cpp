// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures on screen must not change when the way they are computed does
// (the compositor's tile lookup, how pictures are held, which blit draws
// them). A recorded journey through every screen, played headless with the
// real pictures and a fixed clock, hashes the redrawn rectangles of every
// frame; the hashes must equal those in frame_hashes.txt, which were taken
// from the game before those changes. Each size also runs a different blit
// path: 32-bit unscaled, 32-bit stretched (800x600), 16-bit (full screen).
//
// VELMORA_RECORD_FRAMES=FILE writes the hashes of this build to FILE instead.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "app/program.h"
#include "platform/os.h"
#include "audio/sound.h"
#include "audio/sound_table.h"
#include "playerdata/player_roster.h"
#include "render/display_list.h"
#include "render/image_cache.h"
#include "render/screen_map.h"
#include "render/video_mode.h"
#include "screens/choose_game_screen.h"
#include "screens/high_scores_screen.h"
#include "screens/statistics_screen.h"
#include "screens/how_to_play_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/options_screen.h"
#include "screens/play_screen.h"
#include "screens/screen_stack.h"
#include "screens/splash_screen.h"
#include "screens/title_screen.h"
#include "screens/won_dlg.h"
#include "sprites/pointer_sprite.h"
#include "sudoku/grid.h"
#include "sudoku/player_deals.h"
#include "sudoku/solver.h"
#include "sudoku/sudoku_rules.h"

namespace {

std::uint32_t gClock = 1000;  // the journey's clock, also the difficulty screen's

// FNV-1a over the colour bits of every pixel of the rectangles redrawn this
// frame, and over the rectangles themselves.
struct FrameHash {
    std::uint64_t h = 1469598103934665603ull;
    void add(std::uint32_t v) {
        for (int i = 0; i < 4; ++i, v >>= 8) h = (h ^ (v & 255)) * 1099511628211ull;
    }
};

std::uint64_t hashRects(SDL_Surface* s, const SDL_Rect* rects, int count) {
    FrameHash f;
    const Uint32 colour = s->format->Rmask | s->format->Gmask | s->format->Bmask;
    const int bpp = s->format->BytesPerPixel;
    SDL_LockSurface(s);
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = rects[i];
        f.add(static_cast<std::uint32_t>(r.x) << 16 | r.y);
        f.add(static_cast<std::uint32_t>(r.w) << 16 | r.h);
        for (int y = r.y; y < r.y + r.h && y < s->h; ++y) {
            const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            for (int x = r.x; x < r.x + r.w && x < s->w; ++x) {
                Uint32 v = 0;
                std::memcpy(&v, row + x * bpp, bpp);
                f.add(v & colour);
            }
        }
    }
    SDL_UnlockSurface(s);
    return f.h;
}

struct Size {
    int w, h, depth;

    std::string name() const { return std::to_string(w) + "x" + std::to_string(h) + "x" + std::to_string(depth); }
};

// How GoogleTest prints the parameter in a test's listing.
void PrintTo(const Size& size, std::ostream* out) { *out << size.name(); }

class Journey {
public:
    explicit Journey(std::vector<std::string>& out) : lines(out) {}

    // One main-loop pass with a fixed step: update, frame, the hash of what
    // was redrawn (frames that redraw nothing leave no line).
    void frame(std::uint32_t dt = 10) {
        gClock += dt;
        updateAll(gClock, dt);
        SDL_Surface* screen = SDL_GetVideoSurface();
        if (TDE* top = topScreen()) top->draw();
        if (pointerSprite().shown) pointerSprite().draw();
        DisplayList& list = displayList();
        list.recalc();
        list.exec(screen);
        SDL_Rect* rects = nullptr;
        const int count = list.updateRects(&rects);
        if (count > 0) {
            char line[64];
            std::snprintf(line, sizeof line, "%d %016llx", frames,
                          static_cast<unsigned long long>(hashRects(screen, rects, count)));
            lines.push_back(line);
        }
        list.endFrame();
        ++frames;
    }
    void run(int n, std::uint32_t dt = 10) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    template <typename Done>
    bool runUntil(Done done, std::uint32_t dt = 10) {
        for (int i = 0; i < 3000; ++i) {
            if (done()) return true;
            frame(dt);
        }
        return done();
    }
    // Fades and stages pass in steps of 40 ms, which keeps the journey short.
    bool reach(TDE* screen) {
        return runUntil([screen] { return topScreen() == screen; }, 40);
    }

    void send(const InputEvent& e) {
        if (TDE* top = topScreen()) top->handleEvent(e);
    }
    void moveTo(int x, int y) { send(pointerMovedEvent(x, y)); }
    void click(int x, int y, int which = Button::Left) {
        moveTo(x, y);
        frame();
        send(buttonEvent(EventKind::ButtonDown, x, y, which));
        frame();
        send(buttonEvent(EventKind::ButtonUp, x, y, which));
        frame();
    }
    void press(int key) {
        send(keyDownEvent(key));
        send(keyUpEvent(key));
        frame();
    }
    // Hovers a button for a while (glows, sprays), then clicks its middle.
    void clickButton(const ButtonSprite& b, int hoverFrames = 30) {
        int w = 20, h = 20;
        for (const Image* image : b.images)
            if (image && image->isLoaded()) {
                w = image->width();
                h = image->height();
                break;
            }
        moveTo(b.x + w / 2, b.y + h / 2);
        run(hoverFrames);
        click(b.x + w / 2, b.y + h / 2);
    }
    void clickCell(int column, int row, int which = Button::Left) {
        click(29 + 72 * column + 35, 60 + 72 * row + 35, which);
    }

    int frames = 0;

private:
    std::vector<std::string>& lines;
};

bool solve(const SudokuRules& board, sudoku::Grid& solution) {
    sudoku::Grid givens{};
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) givens[r * 9 + c] = board.cellAt(c, r).given;
    return sudoku::countSolutions(givens, 2, &solution) == 1;
}

// Splash, title, every menu with its buttons hovered, a game with digits,
// pencil marks, a wrong digit and an undo, the celebration to its end, and
// the quit question.
void playJourney(Journey& j) {
    pushScreen(&splashScreen());
    ASSERT_TRUE(j.reach(&titleScreen()));
    j.run(110, 40);  // the fade-in and a whole pulse of click-to-begin
    j.click(512, 384);
    ASSERT_TRUE(j.reach(&mainMenuScreen()));
    j.run(20, 40);
    MainMenuScreen& menu = mainMenuScreen();
    for (const ParticleButton* b : {&menu.options, &menu.help, &menu.highScores, &menu.statistics, &menu.quit}) {
        j.moveTo(b->x + 100, b->y + 40);
        j.run(40);
    }
    j.clickButton(menu.options);
    ASSERT_TRUE(j.reach(&optionsScreen()));
    j.run(60);
    j.clickButton(optionsScreen().back);
    ASSERT_TRUE(j.reach(&mainMenuScreen()));
    j.clickButton(menu.highScores);
    ASSERT_TRUE(j.reach(&highScoresScreen()));
    j.run(60);
    j.clickButton(highScoresScreen().tabs[kDifficult]);
    j.run(20);
    j.clickButton(highScoresScreen().toStatistics);
    ASSERT_TRUE(j.reach(&statisticsScreen()));
    j.run(60);
    j.clickButton(statisticsScreen().back);
    ASSERT_TRUE(j.reach(&mainMenuScreen()));
    j.clickButton(menu.help);
    ASSERT_TRUE(j.reach(&howToPlayScreen()));
    j.run(60);
    j.clickButton(howToPlayScreen().nextButton);
    j.run(30);
    j.clickButton(howToPlayScreen().leaveButton);
    ASSERT_TRUE(j.reach(&mainMenuScreen()));
    j.clickButton(menu.play);
    for (int step = 0; step < 6 && topScreen() != &playScreen(); ++step) {
        j.runUntil([] {
            return topScreen() == &chooseGameScreen() || topScreen() == &howToPlayScreen() ||
                   topScreen() == &playScreen();
        });
        if (topScreen() == &chooseGameScreen()) {
            ChooseGameScreen& s = chooseGameScreen();
            j.click(s.difficultyButton[0].x + 80, s.difficultyButton[0].y + 60);
            j.run(20);
            if (topScreen() == &s) j.clickButton(s.continueButton);
        } else if (topScreen() == &howToPlayScreen()) {
            j.clickButton(howToPlayScreen().leaveButton);
        }
    }
    ASSERT_TRUE(j.reach(&playScreen()));
    j.run(60);
    SudokuRules* board = playScreen().currentBoard();
    ASSERT_NE(board, nullptr);
    sudoku::Grid solution;
    ASSERT_TRUE(solve(*board, solution));
    bool first = true;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            if (board->cellAt(c, r).given > 0) continue;
            const int digit = solution[r * 9 + c];
            if (first) {
                j.clickCell(c, r, Button::Right);  // two pencil marks, then both erased
                j.press('0' + digit % 9 + 1);
                j.press('0' + (digit + 3) % 9 + 1);
                j.press(Key::Backspace);
                j.clickCell(c, r);
                j.press('0' + digit % 9 + 1);  // wrong, taken back
                j.run(20);
                j.clickButton(playScreen().undoButton, 5);
                first = false;
            }
            j.clickCell(c, r);
            j.press('0' + digit);
        }
    ASSERT_TRUE(j.runUntil([] {
        const WonDlg* d = playScreen().solvedDialog();
        return d && d->isOpen && d->stage == 4;
    }, 40));
    j.run(100, 20);  // butterflies over the dimmed board
    j.press(Key::Return);
    j.run(30);
    j.press(Key::Escape);
    ASSERT_TRUE(j.reach(&mainMenuScreen()));
    j.run(30);
    j.press(Key::Escape);  // the quit question
    j.run(60);
}

class SameFrames : public testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        VideoMode request;
        request.width = GetParam().w;
        request.height = GetParam().h;
        request.depth = GetParam().depth;
        request.fullScreen = false;
        ASSERT_TRUE(setVideoMode(request, currentVideoMode()));
        SDL_Surface* screen = SDL_GetVideoSurface();
        ASSERT_EQ(screen->format->BitsPerPixel, GetParam().depth);
        screenMap().setPhysicalSize(screen->w, screen->h);
        std::srand(2026);
        playerDeals().setSeedSource([] { return std::uint64_t{2026}; });  // the same puzzle every run
        PlayerRoster& roster = playerRoster();
        roster.select(0);
        roster.current().resetToDefaults();
        roster.current().name = "Frames";
        roster.current().isEmpty = false;
        highScoresScreen().loadScores();
        registerResources();
        // Everything is loaded before the journey (pictures and sounds), so
        // the title screen's loading pass finds nothing to do, wherever that
        // pass runs.
        ImageCache& cache = imageCache();
        while (cache.pendingCount() > 0) cache.preloadNext();
        while (pendingSoundCount() > 0) loadPendingSound();
        displayList().init(screen->w, screen->h, 8);
        chooseGameScreen().ticks = [] { return gClock; };
    }
    void TearDown() override {
        clearScreens();
        pointerSprite().shown = false;
        imageCache().unloadAll();
        screenMap().setPhysicalSize(1024, 768);
        SDL_Quit();
    }
    std::string label() const {
        return GetParam().name();
    }
};

std::vector<std::string> expectedFor(const std::string& label) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/app/frame_hashes.txt");
    std::vector<std::string> lines;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (line.rfind("size ", 0) == 0)
            inSection = line == "size " + label;
        else if (inSection && !line.empty())
            lines.push_back(line);
    }
    return lines;
}

}  // namespace

// Every file the journey left in the user folder is one start-up knows of
// (none is written without a home folder; their killed saves are cleared).
void expectOnlyDataFilesWritten() {
    const std::vector<std::string> known = dataFiles();
    const std::string folder = E2::os().userDataFolder(E2::kUserDataFolder);
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string path = entry.path().string();
        if (entry.path().filename() == "lock") continue;
        EXPECT_NE(std::find(known.begin(), known.end(), path), known.end()) << path;
        ++seen;
    }
    EXPECT_GE(seen, 5);  // profile, game, deal, statistics, halls of fame
}

TEST_P(SameFrames, EveryRedrawnRectangleHasTheRecordedPixels) {
    std::vector<std::string> got;
    Journey journey(got);
    ASSERT_NO_FATAL_FAILURE(playJourney(journey));
    expectOnlyDataFilesWritten();
    if (const char* record = std::getenv("VELMORA_RECORD_FRAMES")) {
        std::ofstream out(record, std::ios::app);
        out << "size " << label() << "\n";
        for (const std::string& l : got) out << l << "\n";
        return;
    }
    const std::vector<std::string> expected = expectedFor(label());
    ASSERT_FALSE(expected.empty()) << "no recorded frames for " << label();
    for (std::size_t i = 0; i < expected.size() && i < got.size(); ++i)
        ASSERT_EQ(expected[i], got[i]) << "first different redraw (frame, hash) at line " << i;
    EXPECT_EQ(expected.size(), got.size());
}

INSTANTIATE_TEST_SUITE_P(Sizes, SameFrames,
                         testing::Values(Size{1024, 768, 32}, Size{800, 600, 32}, Size{1024, 768, 16}),
                         [](const testing::TestParamInfo<Size>& info) { return info.param.name(); });
