// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/choose_game_screen.h"

#include <algorithm>

#include "playerdata/player_roster.h"
#include "render/image_cache.h"
#include "screens/dialog_support.h"
#include "screens/how_to_play_screen.h"
#include "screens/play_screen.h"
#include "screens/screen_stack.h"
#include "sprites/button_pictures.h"
#include "sudoku/player_games.h"

namespace {

constexpr int kContinueX = 313, kContinueY = 670;
// Side by side while a game waits: Back to game on the left, Continue on the right.
constexpr int kBackX = 100, kContinueBesideX = 526;
constexpr ButtonPictures kBackToGamePictures = {".i/menu/backtogame", false, kMenuGlow};
const char* const kHotSpot = ".i/game/choosegame_glow.png";
const Point kHotSpotAt[ChooseGameScreen::kDifficulties] = {{185, 161}, {350, 161}, {515, 161}, {680, 161}};
const Point kStarsAt[ChooseGameScreen::kDifficulties] = {{211, 311}, {375, 311}, {540, 311}, {705, 311}};
// Continue's place in the focus order, after the difficulties and Back to game.
constexpr int kContinueFocus = ChooseGameScreen::kDifficulties + 1;

}  // namespace

std::string ChooseGameScreen::starPicture(std::int32_t rank) {
    if (rank < 1) return "";
    // File names count from 0, so a best rank of 1 uses star_rank0.png.
    return ".i/game/star_rank" + std::to_string(rank - 1) + ".png";
}

template <typename Get>
void ChooseGameScreen::setStars(Get get) {
    const PlayerProfile& player = playerRoster().current();
    for (int k = 0; k < kDifficulties; ++k) {
        // Every row is assigned, with null for a rank below 1, so the stars of a previously shown
        // player do not linger.
        const std::string path = starPicture(player.bestRank[k]);
        stars[k].image = path.empty() ? nullptr : get(path);
    }
}

// Listeners are set once here, so a second load cannot double them.
ChooseGameScreen::ChooseGameScreen() {
    children.add({&background, &words, &continueButton});
    continueButton.addListener(this);
    for (int k = 0; k < kDifficulties; ++k) {
        difficultyButton[k].addListener(this);
        children.add(&difficultyButton[k]);
        children.add(&stars[k]);
        eventOrder.add(&difficultyButton[k]);
    }
    children.add(&selectedMark);
    // The stars, which take no input, are left out.
    eventOrder.add(&continueButton);
    eventOrder.add(&background);
    backButton.addListener(this);
    // As the screen shows them: the difficulties left to right, then Back
    // to game (only while a game waits) left of Continue.
    focus.setButtons({&difficultyButton[0], &difficultyButton[1], &difficultyButton[2], &difficultyButton[3],
                      &backButton, &continueButton});
}

void ChooseGameScreen::load(ImageCache& cache) {
    background.image = cache.getLazy(".i/game/choosedifficulty_bg.jpg");
    background.setPosition(0, 0);
    setUpButton(continueButton, cache, kContinuePictures, Point(kContinueX, kContinueY));
    setUpButton(backButton, cache, kBackToGamePictures, Point(kBackX, kContinueY));
    question.load(cache);
    for (int k = 0; k < kDifficulties; ++k) {
        // Only the lit look exists: without the pointer the hot spot shows
        // nothing, and without a glow it plays no hover sound.
        ButtonSprite& b = difficultyButton[k];
        setSharedPicture(b, cache.getLazy(kHotSpot), {ButtonState::Over, ButtonState::Down});
        b.setPosition(kHotSpotAt[k].x, kHotSpotAt[k].y);
        b.setState(ButtonState::Up);
        stars[k].setPosition(kStarsAt[k].x, kStarsAt[k].y);
    }
    setStars([&cache](const std::string& path) { return cache.getPreloaded(path); });
    selectedMark.image = cache.getLazy(".i/menu/checkbox.png");
}

void ChooseGameScreen::refresh() {
    // Difficulty 2, for instance, puts the mark at x 246 + 330 = 576.
    const Point mark = markPosition(playerRoster().current().difficulty);
    selectedMark.setPosition(mark.x, mark.y);
    setStars([](const std::string& path) { return imageCache().getLoaded(path); });
}

void ChooseGameScreen::onPushed() {
    question.close(false);
    placeButtons();
    background.loadImage();
    imageCache().load(difficultyButton[0].images[static_cast<int>(ButtonState::Over)]);
    selectedMark.loadImage();
    refresh();
}

void ChooseGameScreen::onPopped() {
    background.unloadImage();
    Image* hotSpot = difficultyButton[0].images[static_cast<int>(ButtonState::Over)];
    if (hotSpot) imageCache().unload(hotSpot);
}

bool ChooseGameScreen::gameWaits() const {
    return wayBack != nullptr && playerGames().has(playerRoster().currentIndex());
}

void ChooseGameScreen::placeButtons() {
    const bool waits = gameWaits();
    continueButton.setPosition(waits ? kContinueBesideX : kContinueX, kContinueY);
    backButton.setEnabled(waits);
}

bool ChooseGameScreen::handleEvent(const InputEvent& event) {
    if (question.isOpen) {
        question.handleEvent(event);
        if (!question.isOpen && question.result) startGame();
        return true;
    }
    if (event.isKeyDown(Key::Escape)) return buttonClicked(gameWaits() ? backButton : continueButton);
    if (focus.handleEvent(event)) return true;
    if (gameWaits() && backButton.handleEvent(event)) return true;
    return eventOrder.offerInTurn(event);
}

// Back to game is one of the screen's widgets only while a game waits.
void ChooseGameScreen::tick(std::uint32_t now, std::uint32_t dt) {
    MenuTDE::tick(now, dt);
    if (gameWaits()) backButton.tick(now, dt);
    question.tick(now, dt);
}

std::uint32_t ChooseGameScreen::restTime() const {
    std::uint32_t rest = std::min(MenuTDE::restTime(), question.restTime());
    return gameWaits() ? std::min(rest, backButton.restTime()) : rest;
}

void ChooseGameScreen::draw() {
    MenuTDE::draw();
    if (gameWaits()) backButton.draw();
    question.draw();
}

void ChooseGameScreen::settleAt(const Point& pointer) {
    MenuTDE::settleAt(pointer);
    if (gameWaits()) backButton.settleAt(pointer);
    question.settleAt(pointer);
    if (!question.isOpen) focus.open(kContinueFocus);
}

bool ChooseGameScreen::buttonClicked(ButtonSprite& button) {
    if (&button == &continueButton) {
        continueToGame();
        return true;
    }
    if (&button == &backButton) {
        if (gameWaits()) backToGame();
        return true;
    }
    for (int k = 0; k < kDifficulties; ++k) {
        if (&button != &difficultyButton[k]) continue;
        const std::uint32_t now = ticks();
        if (k == lastClickIndex && now < lastClickTime + kDoubleClickTime) {
            // Forgotten at once, so a third click does not start again.
            lastClickTime = 0;
            lastClickIndex = -1;
            return buttonClicked(continueButton);
        }
        lastClickTime = now;
        lastClickIndex = k;
        const Point mark = markPosition(k);
        selectedMark.setPosition(mark.x, mark.y);
        playerRoster().current().difficulty = k;
        return true;
    }
    return false;
}

void ChooseGameScreen::continueToGame() {
    const SavedGame* waiting = playerGames().game(playerRoster().currentIndex());
    if (waiting && hasEntries(waiting->cells)) {
        question.open();
    } else {
        startGame();
    }
}

// The game's own difficulty comes back with it (a click here may have
// changed the player's choice).
void ChooseGameScreen::backToGame() { switchScreen(leave()); }

TDE* ChooseGameScreen::leave() {
    TDE* next = wayBack ? wayBack : &playScreen();
    wayBack = nullptr;
    return next;
}

void ChooseGameScreen::startGame() {
    // The waiting game, if any, is given up now.
    if (gameWaits()) {
        countAbandonedGame(playerRoster().currentIndex());
        playerGames().drop(playerRoster().currentIndex());
        playerRoster().saveAll();
    }
    TDE* play = leave();
    if (playerRoster().current().showHowToPlay) {
        howToPlayScreen().setNextScreen(play);
        switchScreen(&howToPlayScreen());
    } else {
        // No game is in progress, so the play screen deals a new one.
        switchScreen(play);
    }
}

ChooseGameScreen& chooseGameScreen() {
    static ChooseGameScreen* screen = new ChooseGameScreen();  // lives until exit
    return *screen;
}
