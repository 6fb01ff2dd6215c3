// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame screen: the ten fastest solved puzzles with the player's
// name, the time and the difficulty. It also holds the table itself, which
// the play screen consults when a puzzle is solved.
#pragma once

#include <cstdint>
#include <string>

#include "core/child_list.h"
#include "core/tde.h"
#include "playerdata/high_score_table.h"
#include "screens/menu_music.h"
#include "screens/picture_words.h"
#include "sprites/button_sprite.h"
#include "sprites/focus_ring.h"
#include "sprites/sprite.h"
#include "sprites/text_sprite.h"

class HighScoresScreen : public MenuTDE, public ButtonSprite::Listener {
public:
    static constexpr int kRows = HighScoreTable::kRows;
    static constexpr int kFirstRowY = 247;
    static constexpr int kRowHeight = 38;

    // Listens to its button from construction on and lists its widgets.
    HighScoresScreen();

    // Reads the table, then sets up the pictures, the button and the columns.
    void load(ImageCache& cache) override;
    // Escape acts as the back button.
    bool handleEvent(const InputEvent& event) override;
    // Loads the background and shows the rows as they are now.
    void onPushed() override;
    void onPopped() override;
    // The button takes the pointer's look, then the focus.
    void settleAt(const Point& pointer) override;
    bool buttonClicked(ButtonSprite& button) override;

    // Reads "highscores.dat" (defaults for a missing or foreign file), then shows it.
    void loadScores();
    void saveScores();
    // Whether a solving time would enter the table; never for 0.
    bool qualifies(std::uint32_t elapsedMs) const;
    // Inserts below any equal time, saves and shows it; the row taken, or -1.
    int addScore(const std::string& name, std::uint32_t elapsedMs, std::int32_t difficulty);

    // Puts every row of the table into the three text columns.
    void refreshRows();

    const HighScoreTable& table() const { return scores; }

    Sprite background;
    PictureWords words{".i/menu/highscores_bg.jpg"};  // the background's title and captions
    ButtonSprite back;
    FocusRing focus;  // Tab, arrows, Return and Space over the buttons
    HighScoreTable scores;
    TextSprite nameColumn[kRows];
    TextSprite timeColumn[kRows];
    TextSprite difficultyColumn[kRows];

private:
};

// The one screen, built on first use and kept until exit.
HighScoresScreen& highScoresScreen();
