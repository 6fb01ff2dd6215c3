// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/high_scores_screen.h"

#include "playerdata/difficulty.h"
#include "render/text_style.h"
#include "render/image_cache.h"
#include "screens/dialog_support.h"
#include "screens/main_menu_screen.h"
#include "screens/screen_stack.h"
#include "screens/text_boxes.h"
#include "sprites/button_pictures.h"
#include "sprites/clock_sprite.h"

namespace {

constexpr int kNameX = 185;
constexpr int kTimeX = 502;

void placeText(TextSprite& text, int x, int y, std::int32_t alignment) {
    text.font = &menuFont();
    text.setPosition(x, y);
    text.alignment = alignment;
}

}  // namespace

HighScoresScreen::HighScoresScreen() {
    children.add({&background, &words, &back});
    back.addListener(this);
    focus.setButtons({&back});
    for (int r = 0; r < kRows; ++r)
        for (TDE* column : {&nameColumn[r], &timeColumn[r], &difficultyColumn[r]}) children.add(column);
}

void HighScoresScreen::load(ImageCache& cache) {
    loadScores();
    background.image = cache.getLazy(".i/menu/highscores_bg.jpg");
    background.setPosition(0, 0);
    setUpButton(back, cache, kMainMenuPictures, Point(313, 670));
    for (int r = 0; r < kRows; ++r) {
        const int y = kFirstRowY + kRowHeight * r;
        placeText(nameColumn[r], kNameX, y, TextSprite::kAlignLeft);
        placeText(timeColumn[r], kTimeX, y, TextSprite::kAlignLeft);
        placeText(difficultyColumn[r], kDifficultyColumnRight, y, TextSprite::kAlignRight);
    }
}

void HighScoresScreen::refreshRows() {
    for (int r = 0; r < kRows; ++r) {
        const HighScoreEntry& row = scores.entry(r);
        nameColumn[r].text = row.name;
        timeColumn[r].text = formatClock(row.elapsed);
        difficultyColumn[r].text = difficultyName(row.difficulty);
    }
}

bool HighScoresScreen::handleEvent(const InputEvent& event) {
    if (event.isKeyDown(Key::Escape)) return buttonClicked(back);
    if (focus.handleEvent(event)) return true;
    return children.handleEvent(event);
}

void HighScoresScreen::onPushed() {
    background.loadImage();
    refreshRows();
}

void HighScoresScreen::onPopped() { background.unloadImage(); }

void HighScoresScreen::settleAt(const Point& pointer) {
    MenuTDE::settleAt(pointer);
    focus.open(0);
}

bool HighScoresScreen::buttonClicked(ButtonSprite& button) {
    if (&button != &back) return false;
    switchScreen(&mainMenuScreen());
    return true;
}

void HighScoresScreen::loadScores() {
    scores.loadScores();
    refreshRows();
}

void HighScoresScreen::saveScores() { scores.saveScores(); }

bool HighScoresScreen::qualifies(std::uint32_t elapsedMs) const { return scores.qualifies(elapsedMs); }

int HighScoresScreen::addScore(const std::string& name, std::uint32_t elapsedMs, std::int32_t difficulty) {
    const int row = scores.addScore(name, elapsedMs, difficulty);
    refreshRows();
    return row;
}

HighScoresScreen& highScoresScreen() {
    static HighScoresScreen* screen = new HighScoresScreen();  // lives until exit
    return *screen;
}
