// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/already_open.h"
#include "app/auto_save.h"
#include "app/command_line.h"
#include "app/end_signals.h"
#include "app/environment.h"
#include "app/main_loop.h"
#include "app/startup_mode.h"
#include "app/translation_setup.h"
#include "audio/audio_device.h"
#include "audio/sound_table.h"
#include "core/settings.h"
#include "particles/particle_images.h"
#include "platform/os.h"
#include "playerdata/hall_of_fame.h"
#include "playerdata/high_score_table.h"
#include "playerdata/options_file.h"
#include "playerdata/player_roster.h"
#include "playerdata/player_statistics.h"
#include "playerdata/safe_file.h"
#include "playerdata/window_size_file.h"
#include "render/display_list.h"
#include "render/text_style.h"
#include "render/image_cache.h"
#include "render/picture_sets.h"
#include "render/screen_map.h"
#include "render/video_mode.h"
#include "screens/button_captions.h"
#include "screens/choose_game_screen.h"
#include "screens/choose_player_screen.h"
#include "screens/enter_name_dialog.h"
#include "screens/high_scores_screen.h"
#include "screens/statistics_screen.h"
#include "screens/how_to_play_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/new_player_screen.h"
#include "screens/options_screen.h"
#include "screens/play_screen.h"
#include "screens/screen_stack.h"
#include "screens/splash_screen.h"
#include "screens/title_screen.h"
#include "sprites/pointer_sprite.h"
#include "sudoku/custom_puzzle.h"
#include "sudoku/player_deals.h"
#include "sudoku/player_games.h"

namespace {

const char* const kCaption = "Velmora Sudoku";

void desktopSize(int& width, int& height) {
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    width = info ? info->current_w : 0;
    height = info ? info->current_h : 0;
}

// SDL's video on the player's desktop, before anything of the user's folder
// is touched. False, said in one line, without a display.
bool openDisplay() {
    pinVideoDriver(E2::os());
    SDL_Init(SDL_INIT_VIDEO);
    // An X server whose last client leaves resets itself, and SDL's probe of
    // the display is such a client when nothing else is connected: the
    // connection right after it can be reset. One more try keeps the game
    // from ending for it.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    std::fprintf(stderr, "velmora-sudoku: %s\n", displayFailure(std::getenv("DISPLAY"), SDL_GetError()).c_str());
    SDL_Quit();
    return false;
}

// The mixer and the window, on the display opened. False when no video
// mode could be set.
bool openWindow() {
    if (!settings().soundDisabled) SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!settings().soundDisabled) {
        // Without a mixer the game simply runs silently.
        audioDevice().open();
    }
    int w = 0, h = 0;
    desktopSize(w, h);
    const WindowSize kept = loadWindowSize();
    StartupModeChoice choice = chooseStartupMode(w, h, optionsScreen().fullScreen, kept.width, kept.height);
    DisplayShape& shape = displayShape();
    shape.desktopWidth = w;
    shape.desktopHeight = h;
    shape.windowWidth = choice.windowWidth;
    shape.windowHeight = choice.windowHeight;
    SDL_WM_SetCaption(kCaption, nullptr);
    E2::os().setWindowIcon("IDI_ICON1", 102);
    bool opened = setVideoMode(choice.request, currentVideoMode()) && SDL_GetVideoSurface();
    if (!opened && choice.request.fullScreen) {
        // A display that refuses full screen still gets the game, in a window.
        std::fprintf(stderr, "velmora-sudoku: no full screen (%s); a window instead\n", SDL_GetError());
        choice.request.fullScreen = false;
        choice.request.width = static_cast<std::uint16_t>(choice.windowWidth);
        choice.request.height = static_cast<std::uint16_t>(choice.windowHeight);
        opened = setVideoMode(choice.request, currentVideoMode()) && SDL_GetVideoSurface();
    }
    if (!opened) {
        std::fprintf(stderr, "velmora-sudoku: cannot set a %dx%d video mode: %s\n", choice.request.width,
                     choice.request.height, SDL_GetError());
        return false;
    }
    adoptVideoSurface();
    // X11 sometimes loses a caption set before the window was mapped (seen
    // with full screen under a busy X server); naming it again costs nothing.
    SDL_WM_SetCaption(kCaption, nullptr);
    SDL_ShowCursor(SDL_DISABLE);
    // Key events then carry the character typed (capitals, shifted keys,
    // the keyboard's layout), which the text fields take.
    SDL_EnableUNICODE(1);
    return true;
}

void saveAll() { playerRoster().saveAll(); }

void shutdown() {
    clearScreens();
    saveAll();
    doneSaving();
    const DisplayShape& shape = displayShape();
    if (shape.resized) saveWindowSize(WindowSize{shape.windowWidth, shape.windowHeight});
    imageCache().unloadAll();
    audioDevice().close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_Quit();
}

}  // namespace

// Every screen sets itself up with the image cache and the rest of
// the program registers its pictures and sounds, in this order:
//   the splash screen's load;
//   the twelve particle images;
//   load of the options, high-score, title, how-to-play, main-menu, play,
//   player-selection screens, the name-entry dialog, the difficulty
//   selection and the new-player screen;
//   the menu glyphs; the pointer's images; the sound and music table.
void registerResources() {
    ImageCache& cache = imageCache();
    PictureSets& sets = pictureSets();
    // Each screen's pictures form its set, held only while it is on view; a
    // dialog's pictures join the set of the screen it opens over.
    const auto loadScreen = [&](auto& screen, const void* owner = nullptr) {
        sets.record(owner ? owner : &screen);
        screen.load(cache);
        sets.stopRecording();
    };
    loadScreen(splashScreen());
    E2::registerParticleImages(cache);
    loadScreen(optionsScreen());
    loadScreen(highScoresScreen());
    loadScreen(statisticsScreen());
    loadScreen(titleScreen());
    loadScreen(howToPlayScreen());
    loadScreen(mainMenuScreen());
    loadScreen(playScreen());
    loadScreen(choosePlayerScreen());
    loadScreen(enterNameDialog(), &choosePlayerScreen());
    loadScreen(chooseGameScreen());
    loadScreen(newPlayerScreen());
    pointerSprite().loadImage();
    registerSoundTable();
}

TDE* firstScreen() { return &splashScreen(); }

void giveFreedPicturesBack() {
#ifdef __GLIBC__
    // glibc raises its threshold for mapping a block of its own to the size
    // of every mapped block freed, up to 32 MiB, so after the first picture
    // is freed the next ones would come from the heap, whose holes it keeps.
    // A fixed threshold keeps every picture in a mapping of its own, handed
    // back to the system as the picture is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

namespace {

// Answers --help, --version and a bad command line; reads the puzzle.
// Returns -1 when the game is to run, else the exit status.
int readCommandLine(int argc, const char* const* argv, CustomPuzzle& puzzle, bool& custom) {
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Help:
            std::fputs(usageText().c_str(), stdout);
            return 0;
        case CommandLine::Version:
            std::fputs(versionText().c_str(), stdout);
            return 0;
        case CommandLine::Fail:
            std::fprintf(stderr, "velmora-sudoku: %s\n%s", line.error.c_str(), usageText().c_str());
            return 2;
        case CommandLine::Play:
            break;
    }
    custom = !line.puzzle.empty();
    if (!custom) return -1;
    std::string error;
    // The launcher starts the game in its data folder and names the folder it
    // was called from, where a relative puzzle file is read.
    const char* caller = std::getenv("VELMORA_CALLER_DIR");
    if (!readCustomPuzzle(line.puzzle, puzzle, error, caller ? caller : "")) {
        std::fprintf(stderr, "velmora-sudoku: %s\n", error.c_str());
        return 2;
    }
    return -1;
}

std::string customName(const CustomPuzzle& puzzle) {
    return puzzle.hardest.empty() ? std::string("Custom") : "Custom: " + puzzle.hardest;
}

}  // namespace

std::vector<std::string> dataFiles() {
    std::vector<std::string> files = {HighScoreTable::filePath(), HallOfFame::filePath(), optionsFilePath(),
                                      windowSizeFilePath()};
    for (int i = 0; i < PlayerRoster::kSlotCount; ++i)
        for (const std::string& f : {PlayerRoster::filePath(i), PlayerGames::filePath(i), PlayerDeals::filePath(i),
                                     StatisticsFiles::filePath(i)})
            files.push_back(f);
    return files;
}

int runProgram(int argc, const char* const* argv) {
    giveFreedPicturesBack();
    CustomPuzzle puzzle;
    bool custom = false;
    const int status = readCommandLine(argc, argv, puzzle, custom);
    if (status >= 0) return status;
    startTranslation(argc > 0 ? argv[0] : "");
    letterButtonsFromCaptions();
    E2::os().setEnv("SDL_VIDEO_CENTERED", "1");
    if (!openDisplay()) return 1;
    if (takeUserFolder(E2::os(), dataFiles()) == UserFolder::HeldElsewhere) {
        showAlreadyOpen();
        SDL_Quit();
        return 1;
    }
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // The settings come first: the mode chosen below depends on fullScreen.
    loadOptions();
    // The games are the roster's companion: they load, save and reset with it.
    playerGames();
    playerRoster().loadAll();
    if (!openWindow()) {
        SDL_Quit();
        return 1;
    }
    catchEndSignals();
    saveAtUnplannedExit(saveAll);
    autoSave().save = saveAll;
    // The splash's time starts once its window is open: setting up the
    // screens below (a tenth of a second of decoding pictures) counts towards
    // its three seconds instead of delaying the title screen.
    LoopState state;
    state.lastTick = SDL_GetTicks();
    registerResources();
    if (custom) playScreen().offerCustomGame(customGame(puzzle), customName(puzzle));
    adoptVideoSurface();
    pushScreen(firstScreen());
    state.appState = readAppState();
    state.woken = false;
    runMainLoop(state);
    shutdown();
    return 0;
}
