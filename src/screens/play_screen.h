// SPDX-License-Identifier: GPL-3.0-or-later
// The screen a puzzle is played on: background picture, the board, and
// beside it the clock and the difficulty name over the column of buttons
// (play_controls.h): the digit pad, the pencil toggle, the small buttons
// that stand for keys and the four game buttons. It starts and resumes games,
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
#include "screens/picture_words.h"
#include "screens/new_puzzle_dialog.h"
#include "screens/play_controls.h"
#include "sprites/button_sprite.h"
#include "sprites/clock_sprite.h"
#include "sprites/focus_ring.h"
#include "sprites/player_clock.h"
#include "sprites/sprite.h"
#include "sprites/text_sprite.h"
#include "sudoku/hint_session.h"

class BoardView;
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
    // Losing the input focus or being minimised pauses the game (and the
    // focus stops the music) until the window is back.
    void focusLost(AppState* state) override;
    void focusGained(AppState* state) override;
    void deactivated(AppState* state) override;
    void activated(AppState* state) override;
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // The clock's next second, the board's and the widgets' own; 0 while
    // the solved dialog celebrates.
    std::uint32_t restTime() const override;
    void draw() override;
    // Every event counts as used.
    bool handleEvent(const InputEvent& event) override;
    // The column's buttons and an open solved dialog.
    void settleAt(const Point& pointer) override;

    bool buttonClicked(ButtonSprite& button) override;
    // The clock's changes need no reaction here.
    void clockChanged(ClockSprite& clock) override;

    // A new board for the current player's difficulty, kept as their game;
    // the time starts at 0.
    void startNewGame();
    // A fresh board holding the saved game, with the player's time.
    void resumeGame(const SavedGame& game);
    // The next time the screen is entered, `game` (a puzzle from outside the
    // libraries, called `name`) replaces the current player's game.
    void offerCustomGame(const SavedGame& game, const std::string& name);
    bool hasCustomOffer() const { return customOffer != nullptr; }
    // Shows the board in memory with the player's background, time and buttons.
    void refreshView();
    // All buttons off while the dialog is shown; else on, Undo and Redo only
    // with history, only the ways on for a solved board; then the column's looks.
    void updateButtons();
    // The pencil toggle lit in the pencil mode, the checks on the complete digits.
    void showControlLooks();
    // Grades the time, raises the best rank, enters the hall of fame, opens the dialog.
    void onPuzzleSolved();

    // P pauses and goes on again (so does a click on the paused picture).
    // While paused, by P or by the window, the clock stands and the board is
    // hidden behind the paused picture.
    void setPaused(bool on);
    bool isPaused() const { return pausedByPlayer || unfocused || minimised; }

    // H: one press of the hint key (see HintSession). A new hint counts in
    // the game's hintsUsed and adds kHintCostMs to its time at once.
    void askHint();
    static constexpr std::uint32_t kHintCostMs = 60000;
    const sudoku::HintSession& hint() const { return hints; }
    // All the hint in progress says, over its lines.
    const std::string& hintWords() const { return hintSaid; }

    // New puzzle: at once on a board without the player's entries (or a
    // solved one), else after the question.
    void askForNewPuzzle();
    // The solved board stays after the celebration: clock stopped, no entry
    // changes it, New puzzle and Main menu lead on.
    bool isFinished() const { return finished; }

    // ---- for inspection by the tests ----
    SudokuRules* currentBoard() const { return board; }
    const NewPuzzleDialog& newPuzzleQuestion() const { return question; }
    BoardView* boardView() const { return view; }
    WonDlg* solvedDialog() const { return wonDlg; }

    Sprite background;
    Sprite panel;
    PictureWords panelWords{&panel};  // "Time" and "Difficulty" above their texts
    Sprite pausedPicture;  // over the board while paused
    PictureWords pausedWords{&pausedPicture};
    // The right-hand column's buttons, indexed by PlayControlIndex.
    ButtonSprite controls[kPlayControlCount];
    ButtonSprite& newPuzzleButton = controls[kNewPuzzleControl];
    ButtonSprite& clearButton = controls[kClearControl];
    ButtonSprite& undoButton = controls[kUndoControl];
    ButtonSprite& redoButton = controls[kRedoControl];
    ButtonSprite& pencilButton = controls[kPencilToggle];
    ButtonSprite& changeDifficultyButton = controls[kChangeDifficultyControl];
    ButtonSprite& mainMenuButton = controls[kMainMenuControl];
    Sprite padChecks[9];  // on the pad's keys of the complete digits
    bool padCheckShown[9] = {};
    PlayerClock clock;
    TextSprite difficultyLabel;
    TextSprite hintText;     // under the board: the first line of what the hint in progress says
    TextSprite hintMore[2];  // its further lines

private:
    void loadControls(ImageCache& cache);
    // A column button's key press, taken as the key itself would be.
    void pressKey(const InputEvent& key);
    bool gameButtonClicked(int index);
    void showBackground();
    void tickWidgets(std::uint32_t now, std::uint32_t dt);
    bool handleDialogEvent(const InputEvent& event);
    // Escape, the buttons, then the board.
    // Ctrl+Z undoes as the Undo button does; Ctrl+Y and Ctrl+Shift+Z redo;
    // M fills in the marks (or, after an elimination, keeps the marks the
    // hint drew); H asks for a hint.
    bool handleCommandKey(const InputEvent& key);
    void handleGameEvent(const InputEvent& event);
    // The new-puzzle question takes every event while it is open.
    bool handleQuestionEvent(const InputEvent& event);
    // Not while paused, celebrating, asking or looking at a solved board.
    bool clockRuns() const;
    void handleBoardEvent(const InputEvent& event);
    // P, and the click that ends a pause; true when the event was one of them.
    bool handlePauseEvent(const InputEvent& event);
    void leaveForMainMenu();
    void leaveForDifficulty();
    // A fresh board and view on the difficulty's library, with no game yet.
    void newBoard(int difficulty);
    // The board's pictures and the hint follow the board: the hint is
    // dropped when the board changed, else its text and marks are shown.
    void syncHint();
    void dropHint();
    // The hint's words on as many lines under the board as they need.
    void showHintWords(const std::string& words);
    // M after an elimination: the candidates the hint drew and did not
    // remove become the player's marks; false when it drew none.
    bool keepHintMarks();
    // One more hint on the clock and in the game.
    void chargeHint();

    Image* pencilLooks[2][ButtonSprite::kStateCount] = {};  // off, on
    LetteredCaption pencilCaptions[2];                        // off, on
    // Tab, Return and Space over the buttons; the arrows stay with the board's cursor.
    FocusRing focus;
    sudoku::HintSession hints;  // the hint in progress on the board
    std::string hintSaid;       // what it says, before the lines are cut
    SudokuRules* board = nullptr;  // owned; replaced at every new game
    BoardView* view = nullptr;     // owned; the board's pictures, replaced with it
    WonDlg* wonDlg = nullptr;      // owned; exists only while shown
    SavedGame* customOffer = nullptr;  // owned; waits for the next entry
    std::string customOfferName;
    bool pausedByPlayer = false;   // P was pressed
    bool unfocused = false;        // the window has lost the input focus
    bool minimised = false;        // the window is iconified
    bool finished = false;         // the solved board after its celebration
    NewPuzzleDialog question;      // "Start a new puzzle?"
};

// The slot's dealt game in progress, if any, ends unsolved: it counts as
// abandoned in the player's statistics (a custom game counts nowhere).
// Called before the game is dropped or replaced.
void countAbandonedGame(int slot);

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
