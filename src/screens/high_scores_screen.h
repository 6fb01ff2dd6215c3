// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame screen: a table of the ten fastest solves for each
// difficulty, one shown at a time under four tabs, each row with the
// player's name, the time and the day of the solve; empty rows stay empty.
// It holds the tables, which the play screen consults when a puzzle is
// solved, and leads back to the main menu or on to the statistics.
#pragma once

#include <cstdint>
#include <string>

#include "core/child_list.h"
#include "core/tde.h"
#include "playerdata/difficulty.h"
#include "playerdata/hall_of_fame.h"
#include "playerdata/high_score_table.h"
#include "screens/menu_music.h"
#include "screens/picture_words.h"
#include "sprites/button_sprite.h"
#include "sprites/focus_ring.h"
#include "sprites/sprite.h"
#include "sprites/text_sprite.h"

class HighScoresScreen : public MenuTDE, public ButtonSprite::Listener {
public:
    static constexpr int kRows = HallOfFame::kRows;
    static constexpr int kFirstRowY = 238;
    static constexpr int kRowHeight = 38;

    // Listens to its buttons from construction on and lists its widgets.
    HighScoresScreen();

    // Reads the tables, then sets up the pictures, the tabs, the buttons and the columns.
    void load(ImageCache& cache) override;
    // Escape acts as the back button; Left and Right (and Page Up and Down) turn the tabs.
    bool handleEvent(const InputEvent& event) override;
    // Loads the background and shows the current player's difficulty.
    void onPushed() override;
    void onPopped() override;
    // The buttons take the pointer's look, then Main menu the focus.
    void settleAt(const Point& pointer) override;
    bool buttonClicked(ButtonSprite& button) override;

    // Reads "halloffame.dat" (or, before there is one, the rows of
    // "highscores.dat"), then shows it.
    void loadScores();
    // Whether a solving time would enter the difficulty's table; never for 0.
    bool qualifies(std::int32_t difficulty, std::uint32_t elapsedMs) const;
    // Enters a solve into its difficulty's table (below any equal time) and
    // into the shared table older copies of the game read, saves both and
    // shows the difficulty; the difficulty table's row taken, or -1.
    int addScore(std::int32_t difficulty, const std::string& name, std::uint32_t elapsedMs, std::uint32_t day);

    // Shows the table of `difficulty` (0..3) with its tab lit as chosen.
    void showDifficulty(std::int32_t difficulty);
    std::int32_t shownDifficulty() const { return shown; }
    // Puts every row of the shown table into the three text columns.
    void refreshRows();

    const HallOfFame& halls() const { return hall; }

    Sprite background;
    PictureWords words{".i/menu/highscores_bg.jpg"};  // the background's title and column headings
    ButtonSprite tabs[kDifficultyCount];
    ButtonSprite back;
    ButtonSprite toStatistics;
    FocusRing focus;  // Tab, Return and Space over the tabs and buttons
    HallOfFame hall;
    HighScoreTable shared;  // the one table of older copies, still written for them
    TextSprite nameColumn[kRows];
    TextSprite timeColumn[kRows];
    TextSprite dateColumn[kRows];

private:
    void lightTabs();
    // Shows the next (+1) or previous (-1) table.
    bool turnTabs(int step);

    std::int32_t shown = kEasy;
};

// The one screen, built on first use and kept until exit.
HighScoresScreen& highScoresScreen();
