// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/choose_game_screen.h"

#include "playerdata/player_roster.h"
#include "render/image_cache.h"
#include "screens/dialog_support.h"
#include "screens/how_to_play_screen.h"
#include "screens/play_screen.h"
#include "screens/screen_stack.h"
#include "sprites/button_pictures.h"

namespace {

constexpr int kContinueX = 313, kContinueY = 670;
const char* const kHotSpot = ".i/game/choosegame_glow.png";
const Point kHotSpotAt[ChooseGameScreen::kDifficulties] = {{185, 161}, {350, 161}, {515, 161}, {680, 161}};
const Point kStarsAt[ChooseGameScreen::kDifficulties] = {{211, 311}, {375, 311}, {540, 311}, {705, 311}};

}  // namespace

std::string ChooseGameScreen::starPicture(std::int32_t rank) {
    if (rank < 1) return "";
    return ".i/game/star_rank" + std::to_string(rank - 1) + ".png";
}

template <typename Get>
void ChooseGameScreen::setStars(Get get) {
    const PlayerProfile& player = playerRoster().current();
    for (int k = 0; k < kDifficulties; ++k) {
        const std::string path = starPicture(player.bestRank[k]);
        stars[k].image = path.empty() ? nullptr : get(path);
    }
}

// Listeners are set once here, so a second load cannot double them.
ChooseGameScreen::ChooseGameScreen() {
    children.add({&background, &continueButton});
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
    focus.setButtons({&difficultyButton[0], &difficultyButton[1], &difficultyButton[2], &difficultyButton[3],
                      &continueButton});
}

void ChooseGameScreen::load(ImageCache& cache) {
    background.image = cache.getLazy(".i/game/choosedifficulty_bg.jpg");
    background.setPosition(0, 0);
    setUpButton(continueButton, cache, kContinuePictures, Point(kContinueX, kContinueY));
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
    const Point mark = markPosition(playerRoster().current().difficulty);
    selectedMark.setPosition(mark.x, mark.y);
    setStars([](const std::string& path) { return imageCache().getLoaded(path); });
}

void ChooseGameScreen::onPushed() {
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

bool ChooseGameScreen::handleEvent(const InputEvent& event) {
    if (event.isKeyDown(Key::Escape)) return buttonClicked(continueButton);
    if (focus.handleEvent(event)) return true;
    return eventOrder.offerInTurn(event);
}

bool ChooseGameScreen::buttonClicked(ButtonSprite& button) {
    if (&button == &continueButton) {
        startGame();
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

void ChooseGameScreen::startGame() {
    if (playerRoster().current().showHowToPlay) {
        howToPlayScreen().setNextScreen(&playScreen());
        switchScreen(&howToPlayScreen());
    } else {
        // No game is in progress, so the play screen deals a new one.
        switchScreen(&playScreen());
    }
}

ChooseGameScreen& chooseGameScreen() {
    static ChooseGameScreen* screen = new ChooseGameScreen();  // lives until exit
    return *screen;
}
