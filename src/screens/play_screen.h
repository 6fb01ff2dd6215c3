// The screen a puzzle is played on: background picture, the board, five
// buttons, the clock and the difficulty name. It starts and resumes games,
// counts the playing time into the current player's profile, grades a solved
// puzzle, offers it to the hall of fame and shows the puzzle-solved dialog,
// whose closing deals the next puzzle. There is one play screen for the whole
// run. The games belong to the players (playerGames()): every change to the
// board is kept as the current player's game at once, and entering the screen
// puts that player's own game back on a fresh board.
#pragma once

#include <cstdint>
#include <string>

#include "core/tde.h"
#include "particles/particle_engine.h"
#include "sprites/button_sprite.h"
#include "sprites/clock_sprite.h"
#include "sprites/player_clock.h"
#include "sprites/sprite.h"
#include "sprites/text_sprite.h"

class SudokuRules;
class WonDlg;
struct SavedGame;

class PlayScreen : public TDE, public ButtonSprite::Listener, public ClockListener {
public:
    static constexpr std::uint32_t kMaxPlayTime = 2147483647u;  // playTime stops counting here

    PlayScreen();
    ~PlayScreen() override;
    PlayScreen(const PlayScreen&) = delete;
    PlayScreen& operator=(const PlayScreen&) = delete;

    // Once at start-up: pictures, positions, listeners, the board's pictures,
    // and the solved dialog's pictures (through a dialog made and dropped).
    void load(ImageCache& cache) override;
    // Resumes the current player's game or deals a new one, then the game music.
    void onPushed() override;
    // Losing the input focus or being minimised stops the clock (and the
    // focus the music) until the window is back.
    void focusLost(AppState* state) override;
    void focusGained(AppState* state) override;
    void deactivated(AppState* state) override;
    void activated(AppState* state) override;
    void tick(std::uint32_t now, std::uint32_t dt) override;
    void draw(SDL_Surface* target) override;
    // Every event counts as used.
    bool handleEvent(const SDL_Event* event) override;
    // The five buttons and an open solved dialog.
    void settleAt(const Point& pointer) override;

    bool buttonClicked(ButtonSprite& button) override;
    // The clock's changes need no reaction here.
    void clockChanged(ClockSprite& clock) override;

    // A new board for the current player's difficulty, kept as their game;
    // the time starts at 0.
    void startNewGame();
    // A fresh board holding the saved game, with the player's time.
    void resumeGame(const SavedGame& game);
    // Shows the board in memory with the player's background, time and buttons.
    void refreshView();
    // All buttons off while the dialog is shown; else on, Undo only with history.
    void updateButtons();
    // Grades the time, raises the best rank, enters the hall of fame, opens the dialog.
    void onPuzzleSolved();

    // ---- for inspection by the tests ----
    SudokuRules* currentBoard() const { return board; }
    WonDlg* solvedDialog() const { return wonDlg; }

    Sprite background;
    Sprite panel;
    ButtonSprite newPuzzleButton;
    ButtonSprite clearButton;
    ButtonSprite undoButton;
    ButtonSprite changeDifficultyButton;
    ButtonSprite mainMenuButton;
    PlayerClock clock;
    TextSprite difficultyLabel;

private:
    void loadButton(ButtonSprite& button, const char* stem, int y, ImageCache& cache);
    void showBackground();
    void tickWidgets(std::uint32_t now, std::uint32_t dt);
    bool handleDialogEvent(const SDL_Event* event);
    // Escape, the buttons, then the board.
    void handleGameEvent(const SDL_Event* event);
    void handleBoardEvent(const SDL_Event* event);
    void leaveForMainMenu();
    void leaveForDifficulty();
    // Replaces the current player's kept game by the board, unless the game
    // was given up or solved meanwhile.
    void keepGame();

    // The buttons from top to bottom, the order they are drawn and offered events in.
    ButtonSprite* const buttons[5] = {&newPuzzleButton, &clearButton, &undoButton, &changeDifficultyButton,
                                      &mainMenuButton};
    SudokuRules* board = nullptr;  // owned; replaced at every new game
    WonDlg* wonDlg = nullptr;      // owned; exists only while shown
    bool unfocused = false;        // the window has lost the input focus
    bool minimised = false;        // the window is iconified
};

// The one screen, built on first use and kept until exit.
PlayScreen& playScreen();

// Particles of the game as a whole: the play screen updates them with its
// widgets and draws them over the board.
E2::ParticleEngine& gameParticles();

// The stars (0..5) earned by solving in `ms`: up to 6 minutes 5, up to 10
// minutes 4, up to 15 3, up to 20 2, up to 30 1, longer 0.
int starsForTime(std::uint32_t ms);
// The background picture number (0..21) of a difficulty and cycle position.
int backgroundNumber(int difficulty, int backgroundIndex);
// ".i/game/bg/bg" + n + ".jpg".
std::string backgroundPath(int n);
