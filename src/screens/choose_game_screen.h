// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulty selection screen. The four difficulty pictures and their
// captions are part of the background; invisible hot spots over them select
// a difficulty, a row of stars shows the player's best rank for each, and
// Continue (or a double click on a difficulty) starts the game, through the
// how-to-play screen while the player wants instructions first. With a game
// in progress (Change difficulty on the play screen), Back to game and
// Escape return to it untouched, and Continue gives it up only after the
// new-puzzle question when the player has entered anything.
#pragma once

#include <cstdint>
#include <string>

#include "core/child_list.h"
#include "core/tde.h"
#include "platform/clock.h"
#include "playerdata/difficulty.h"
#include "screens/menu_music.h"
#include "screens/picture_words.h"
#include "screens/new_puzzle_dialog.h"
#include "sprites/button_sprite.h"
#include "sprites/focus_ring.h"
#include "sprites/sprite.h"

class ChooseGameScreen : public MenuTDE, public ButtonSprite::Listener {
public:
    static constexpr int kDifficulties = kDifficultyCount;
    // A second click on the same difficulty within this many ms starts the game.
    static constexpr std::uint32_t kDoubleClickTime = 400;

    // Where the check mark stands for difficulty d.
    static Point markPosition(int d) { return Point(246 + 165 * d, 334); }
    // The star picture for a best rank of r stars; empty for none.
    static std::string starPicture(std::int32_t rank);

    // Listens to every button and lists the widgets.
    ChooseGameScreen();

    // Pictures and places; the current player's stars are preloaded.
    void load(ImageCache& cache) override;
    // Loads the background, the hot spots' picture and the mark, then refresh.
    void onPushed() override;
    // Frees the background and the hot spots' picture.
    void onPopped() override;
    // An open question takes every event; Escape goes back to the game in
    // progress, or acts as Continue without one; then the hot spots, the buttons.
    bool handleEvent(const InputEvent& event) override;
    void tick(std::uint32_t now, std::uint32_t dt) override;
    std::uint32_t restTime() const override;
    void draw() override;
    // The buttons take the pointer's look, then Continue the focus.
    void settleAt(const Point& pointer) override;
    // The mark and the stars from the current player.
    void refresh() override;

    bool buttonClicked(ButtonSprite& button) override;

    // Entered from `screen`, which plays the current player's game in
    // progress: Back to game returns there, and so does Continue once the
    // game is given up. Forgotten when the screen is left.
    void comeBackTo(TDE* screen) { wayBack = screen; }
    // There is a game in progress to go back to.
    bool gameWaits() const;

    Sprite background;
    PictureWords words{".i/game/choosedifficulty_bg.jpg"};  // the background's title and captions
    ButtonSprite continueButton;
    ButtonSprite backButton;  // "Back to game", shown only while a game waits
    NewPuzzleDialog question;
    ButtonSprite difficultyButton[kDifficulties];
    Sprite stars[kDifficulties];
    Sprite selectedMark;
    // The last click on a difficulty: tick count and which one (-1: none).
    // Kept while the screen is away, cleared by a double click.
    std::uint32_t lastClickTime = 0;
    int lastClickIndex = -1;
    // The clock read at each click (E2::ticks; tests replace it).
    std::uint32_t (*ticks)() = E2::ticks;

private:
    // Sets each star sprite's picture through `get` (lazy or loaded at once).
    template <typename Get>
    void setStars(Get get);
    // Continue: a waiting game with entries asks first; then the game goes
    // and the how-to-play screen comes first when the player wants it, else
    // the play screen deals the new puzzle.
    void continueToGame();
    void startGame();
    void backToGame();
    // The screen to go on to (the one that sent the player here, else the
    // play screen), forgetting the way back.
    TDE* leave();
    // Continue in the middle alone, or beside Back to game while a game waits.
    void placeButtons();

    // Events go to the hot spots from left to right, then to Continue: the
    // first widget that takes a motion event ends the walk, so when the
    // pointer jumps from one hot spot to the next only the first of them in
    // this order changes its look on that event.
    ChildList eventOrder;
    FocusRing focus;  // Tab, arrows, Return and Space over the buttons
    TDE* wayBack = nullptr;  // the play screen that sent the player here, or none
};

// The one screen, built on first use and kept until exit.
ChooseGameScreen& chooseGameScreen();
