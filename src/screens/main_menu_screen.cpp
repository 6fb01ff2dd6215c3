// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/main_menu_screen.h"

#include <algorithm>

#include "core/translate.h"
#include "playerdata/player_roster.h"
#include "render/text_style.h"
#include "render/image_cache.h"
#include "screens/choose_game_screen.h"
#include "screens/choose_player_screen.h"
#include "screens/dialog_support.h"
#include "screens/high_scores_screen.h"
#include "screens/how_to_play_screen.h"
#include "screens/options_screen.h"
#include "screens/play_screen.h"
#include "screens/screen_stack.h"
#include "screens/statistics_screen.h"
#include "screens/text_boxes.h"
#include "sprites/button_pictures.h"
#include "sprites/pointer_sprite.h"

namespace {

// The button is a pointer to member, so the table needs no screen object to exist; load applies
// each row to its own screen.
struct ButtonSetting {
    ParticleButton MainMenuScreen::*button;
    int x, y;
    ButtonPictures pictures;
    // Instead of the stem's pictures: one picture shown only while lit.
    const char* litOnly;
};

// The menu's buttons, one under the other from kFirstButtonY.
constexpr int kButtonX = 313;
constexpr int kFirstButtonY = 148;
constexpr int kButtonStep = 84;
// Row 0 stands at 148 and row 5 at 148 + 84 * 5 = 568.
constexpr int buttonY(int row) { return kFirstButtonY + kButtonStep * row; }

// The place on the screen comes from the row number, not from the position in this table: help is
// listed third but stands in row 4, at 484.
const ButtonSetting kButtons[] = {
    {&MainMenuScreen::play, kButtonX, buttonY(0), {".i/menu/play", false, kMenuGlowShort}, nullptr},
    {&MainMenuScreen::options, kButtonX, buttonY(1), {".i/menu/options", false, kMenuGlowShort}, nullptr},
    {&MainMenuScreen::help, kButtonX, buttonY(4), {".i/menu/help", false, kMenuGlowShort}, nullptr},
    {&MainMenuScreen::highScores, kButtonX, buttonY(2), {".i/menu/highscores", false, kMenuGlowShort}, nullptr},
    {&MainMenuScreen::statistics, kButtonX, buttonY(3), {".i/menu/statistics", false, kMenuGlowShort}, nullptr},
    {&MainMenuScreen::quit, kButtonX, buttonY(5), {".i/menu/quit", false, kMenuGlowShort}, nullptr},
    // An invisible hot spot over the welcome line; no glow, so no hover sound.
    {&MainMenuScreen::changePlayer, 0, 688, {}, ".i/menu/changeplayer_over.png"},
};

}  // namespace

// Children are drawn in the order they are added, so the background goes first and the welcome
// line last. The same loop fills the event list, which leaves out the background and the welcome
// line.
MainMenuScreen::MainMenuScreen() {
    children.add(&background);
    for (ParticleButton* button : order) {
        button->addListener(this);
        children.add(button);
        eventOrder.add(button);
    }
    children.add(&welcome);
    changePlayer.sprays = false;  // the words of the welcome line stay clear
    // Top to bottom as the screen shows them.
    focus.setButtons({&play, &options, &highScores, &statistics, &help, &quit, &changePlayer});
}

void MainMenuScreen::settleAt(const Point& pointer) {
    // The base settles the buttons under the pointer first; the focus is opened on Play
    // afterwards.
    MenuTDE::settleAt(pointer);
    focus.open(0);  // Play
}

void MainMenuScreen::load(ImageCache& cache) {
    background.image = cache.getLoaded(".i/menu/mainmenu_bg.jpg");
    background.setPosition(0, 0);
    for (const ButtonSetting& s : kButtons) {
        ParticleButton& button = this->*s.button;
        setUpButton(button, cache, s.pictures, Point(s.x, s.y));
        // Only the lit states get the picture. The row's own pictures are empty, so nothing shows
        // until the pointer or a press lights the spot.
        if (s.litOnly) setSharedPicture(button, cache.getPreloaded(s.litOnly), {ButtonState::Over, ButtonState::Down});
    }
    // The dialog is not among the children, so load, tick, draw and handleEvent each have to pass
    // the call on to it.
    quitDialog.load(cache);
    welcome.font = &menuFont();
    welcome.setPosition(kWelcomeX, kWelcomeY);
    welcome.alignment = TextSprite::kAlignCentre;
    welcome.setEditable(false);
}

void MainMenuScreen::tick(std::uint32_t now, std::uint32_t dt) {
    if (quitDialog.isOpen) quitDialog.tick(now, dt);
    // The children keep ticking behind the open question, although only the background is drawn
    // then.
    children.tick(now, dt);
}

std::uint32_t MainMenuScreen::restTime() const {
    // The shorter of the two wins, so neither the dialog nor the children are updated late.
    return std::min(quitDialog.restTime(), children.restTime());
}

void MainMenuScreen::draw() {
    if (quitDialog.isOpen) {
        background.draw();
        quitDialog.draw();
    } else {
        children.draw();
    }
}

bool MainMenuScreen::handleEvent(const InputEvent& event) {
    if (quitDialog.isOpen) {
        // The event itself may close the dialog, so isOpen is read again afterwards, and the
        // result counts only once it is closed.
        const bool used = quitDialog.handleEvent(event);
        if (!quitDialog.isOpen && quitDialog.result) {
            // Saving comes before the pop, while the program is still running normally.
            playerRoster().saveAll();
            // The menu is the only screen on the stack: popping it ends the program.
            popScreen();
        } else if (!quitDialog.isOpen) {
            // The question was answered with no. The buttons saw no events while it was open, so
            // they take their look from where the pointer is now. Only the children are settled,
            // which leaves the focus where it was instead of moving it back to Play.
            children.settleAt(pointerSprite().getPosition());
        }
        return used;
    }
    // Escape takes the same path as a click on Quit, so both open the question.
    if (event.isKeyDown(Key::Escape)) return buttonClicked(quit);
    if (focus.handleEvent(event)) return true;
    // The background and the welcome line take no input.
    return eventOrder.offerInTurn(event);
}

// Buttons are told apart by address, so only this screen's own members match.
bool MainMenuScreen::buttonClicked(ButtonSprite& button) {
    if (&button == &play) {
        // The play screen resumes a game in progress when it is pushed.
        if (playerRoster().current().inProgress)
            switchScreen(&playScreen());
        else
            switchScreen(&chooseGameScreen());
    } else if (&button == &options) {
        switchScreen(&optionsScreen());
    } else if (&button == &highScores) {
        switchScreen(&highScoresScreen());
    } else if (&button == &statistics) {
        switchScreen(&statisticsScreen());
    } else if (&button == &help) {
        // Page and next screen are set before the switch, because the how-to-play screen picks its
        // leave button's look from the next screen when it is pushed. Here that is this menu, so
        // the button reads "main menu".
        howToPlayScreen().showPage(0);
        howToPlayScreen().setNextScreen(this);
        switchScreen(&howToPlayScreen());
    } else if (&button == &changePlayer) {
        // The list is refreshed before its screen is shown.
        choosePlayerScreen().refresh();
        switchScreen(&choosePlayerScreen());
    } else if (&button == &quit) {
        // Nothing is saved or closed yet; handleEvent does that once the answer is yes.
        quitDialog.open();
    } else {
        return false;
    }
    return true;
}

void refreshWelcome() {
    // TRANSLATORS: {1} is the player's name.
    mainMenuScreen().welcome.text =
        formatText(tr("Welcome, {1}! If this is not you, click here."), {playerRoster().current().name});
    // Fitting follows the new text, since the width depends on the length of the player's name and
    // on the translation.
    fitText(mainMenuScreen().welcome, kWelcomeWidth);
}

MainMenuScreen& mainMenuScreen() {
    static MainMenuScreen* screen = new MainMenuScreen();  // lives until exit
    return *screen;
}
